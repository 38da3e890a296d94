// The program's run folder (/run, its working folder, with the files the page preloads), the
// class files a school puts in pliki/ beside the page, and the files kept in the browser's
// storage (file_store.js): each file the program finishes is kept before it takes its place, and
// what another tab keeps comes into this tab's folder. Runs inside the emscripten module
// (--pre-js), beside FS.
(function () {
  "use strict";
  const P = window.Panekit;
  const RUN = "/run";
  const CLASS_FOLDER = "pliki/";
  const kLargestTeacherFile = 1 << 20;
  const kLastBackupNumber = 99;
  // dos::WriteFailure and platform::FileChange, as the backend passes them.
  const kWritten = 0, kNoSpace = 1, kNoPermission = 2, kExists = 3, kOther = 5;
  const kCreated = 0, kReplaced = 1, kAppended = 2;
  const kReasons = {
    space: "pamięć przeglądarki jest pełna",
    permission: "przeglądarka nie pozwala zapisywać plików",
    other: "błąd pamięci przeglądarki",
  };
  const kFailures = { space: kNoSpace, permission: kNoPermission, other: kOther };

  const store = P.store;
  let storageProblem = ""; // set when the storage could not be opened at the start
  let keptAtStart = [];
  const classFiles = {}; // name: bytes, from the server's pliki/ folder
  // What this tab's folder holds of each kept name: the record's stamp and length, or "class".
  const known = {};

  P.fileListeners = [];
  function filesChanged() {
    P.fileListeners.forEach(function (listener) { listener(); });
  }

  function exists(path) {
    try {
      FS.stat(path);
      return true;
    } catch (e) {
      return false;
    }
  }

  function sameBytes(a, b) {
    if (!a || !b || a.length !== b.length) return false;
    for (let i = 0; i < a.length; ++i) if (a[i] !== b[i]) return false;
    return true;
  }

  function runBytes(name) {
    const path = RUN + "/" + name;
    return exists(path) ? FS.readFile(path) : null;
  }

  // Into the folder whole: a file the program has open keeps what it had.
  function putInRun(name, bytes) {
    const path = RUN + "/" + name;
    FS.writeFile(path + ".page", bytes);
    FS.rename(path + ".page", path);
  }

  function teacherName(name) {
    return P.teacherFiles.find(function (n) { return n.toLowerCase() === name.toLowerCase(); });
  }

  // A file of the run folder itself that the page does not ship: the name it is kept under.
  function keptName(path) {
    const name = (path.startsWith(RUN + "/") ? path.slice(RUN.length + 1) : path)
      .replace(/^(\.\/)+/, "");
    if (!name || name.indexOf("/") >= 0 || P.fixedFiles.indexOf(name) >= 0) return "";
    return name;
  }

  function takeIn(record) {
    // A class file stands for the school's copy unless this browser loaded its own.
    if (classFiles[record.name] && record.origin !== "loaded") return;
    putInRun(record.name, record.bytes);
    known[record.name] = { stamp: record.stamp, length: record.bytes.length };
  }

  function concat(a, b) {
    const out = new Uint8Array(a.length + b.length);
    out.set(a, 0);
    out.set(b, a.length);
    return out;
  }

  // The program's own backup names: NAME.BAK, then NAME.B01 ... NAME.B99, free here and kept.
  function freeBackupName(name, records) {
    const base = name.slice(0, name.lastIndexOf("."));
    const taken = new Set(records.map(function (r) { return r.name; }));
    for (let n = 0; n <= kLastBackupNumber; ++n) {
      const candidate = base + "." + (n === 0 ? "BAK" : "B" + String(n).padStart(2, "0"));
      if (!taken.has(candidate) && !exists(RUN + "/" + candidate)) return candidate;
    }
    return "";
  }

  // Backups, as records, of whatever of `contents` (the kept file, this tab's copy) would be
  // lost when `name` takes `bytes`: a content that no other kept file holds. Looked at inside
  // the storage's change, so a file another tab kept just before is seen whatever this tab's
  // folder has heard of it. Null when no backup name is free.
  function backupsBefore(name, bytes, contents, records) {
    const backups = [];
    for (const content of contents) {
      if (!content || sameBytes(content, bytes)) continue;
      const kept = records.concat(backups).some(function (r) {
        return r.name !== name && sameBytes(r.bytes, content);
      });
      if (kept) continue;
      const backup = freeBackupName(name, records.concat(backups));
      if (!backup) return null;
      backups.push(newRecord(backup, content, "program"));
    }
    return backups;
  }

  function newRecord(name, bytes, origin) {
    return { name: name, bytes: bytes, modified: Date.now(), stamp: store.newStamp(),
             origin: origin };
  }

  function notWritten(name, reason) {
    P.showNote("Nie mogę zapisać pliku " + name + ": " + (kReasons[reason] || kReasons.other) + ".");
  }

  function noteKept(writes) {
    writes.forEach(function (w) { known[w.name] = { stamp: w.stamp, length: w.bytes.length }; });
    store.announce(writes.map(function (w) { return w.name; }));
    filesChanged();
  }

  // The keeper of the program's writes. As one change of the storage: a new name that another
  // tab took is refused (and its file comes in); a file that another tab changed since this one
  // read it is kept as a backup before it is replaced; an append goes after what another tab
  // appended.
  P.keepFile = function (path, contentPath, change) {
    const name = keptName(path);
    if (!store || !name) return Promise.resolve(kWritten);
    if (storageProblem) {
      notWritten(name, storageProblem);
      return Promise.resolve(kFailures[storageProblem]);
    }
    const written = FS.readFile(contentPath);
    return store.change(function (records) {
      const record = records.find(function (r) { return r.name === name; });
      const mine = known[name];
      const changedElsewhere = record && !(mine && mine.stamp === record.stamp);
      if (change === kCreated && record) return { writes: [], value: { taken: record } };
      let writes = [];
      if (change === kReplaced) {
        writes = backupsBefore(name, written, [record && record.bytes, runBytes(name)], records);
        if (!writes) return { writes: [], value: { full: true } };
      }
      let bytes = written;
      if (change === kAppended && changedElsewhere)
        bytes = concat(record.bytes, written.subarray(mine ? mine.length : 0));
      writes.push(newRecord(name, bytes, "program"));
      return { writes: writes, value: { writes: writes } };
    }).then(function (outcome) {
      if (outcome.taken) {
        takeIn(outcome.taken);
        return kExists;
      }
      if (outcome.full) return kExists;
      outcome.writes.forEach(function (w) {
        // The program puts its own file in place; a backup and a merged log come from here.
        if (w.name !== name || change === kAppended) putInRun(w.name, w.bytes);
      });
      noteKept(outcome.writes);
      return kWritten;
    }, function (reason) {
      notWritten(name, reason);
      return kFailures[reason] || kOther;
    });
  };

  // A teacher's file takes the place of the current one, which is kept as the next backup.
  // Resolves to the end of the note to show (" (...)." or "."), or a whole note of its own.
  function replaceTeacherFile(target, bytes, what) {
    const refused = function (reason) {
      return "Nie mogę zapisać pliku " + target + ": " + (kReasons[reason] || kReasons.other) + ".";
    };
    if (!store) return Promise.resolve("Pliki nie są tu zachowywane.");
    if (storageProblem) return Promise.resolve(refused(storageProblem));
    return store.change(function (records) {
      const record = records.find(function (r) { return r.name === target; });
      const here = runBytes(target);
      // The file in use: the kept one, unless a class file stands in for the program's.
      const inUse = record && !(classFiles[target] && record.origin !== "loaded")
        ? record.bytes : here;
      if (sameBytes(inUse, bytes)) return { writes: [], value: { same: true, record: record } };
      const writes = backupsBefore(target, bytes, [inUse, record && record.bytes, here], records);
      if (!writes) return { writes: [], value: { full: true, record: record } };
      const backup = writes.length > 0 && sameBytes(writes[0].bytes, inUse) ? writes[0].name : "";
      writes.push(newRecord(target, bytes, "loaded"));
      return { writes: writes, value: { writes: writes, backup: backup } };
    }).then(function (outcome) {
      if (outcome.same || outcome.full) {
        if (outcome.record) takeIn(outcome.record);
        return outcome.same ? "Plik " + target + " jest już taki sam."
                            : "Brak wolnej nazwy kopii pliku " + target + ": plik nie został " +
                              what + ".";
      }
      outcome.writes.forEach(function (w) { putInRun(w.name, w.bytes); });
      noteKept(outcome.writes);
      return outcome.backup ? " (poprzedni zachowano jako " + outcome.backup + ")." : ".";
    }, refused);
  }

  // A teacher's own file from disk takes the place of the program's.
  P.loadTeacherFile = function (name, bytes) {
    const target = teacherName(name);
    if (!target) return Promise.resolve(
      "To nie jest plik programu: wybierz " + P.teacherFiles.join(" albo ") + ".");
    if (bytes.length > kLargestTeacherFile) return Promise.resolve("Plik " + name + " jest za duży.");
    return replaceTeacherFile(target, bytes, "wczytany").then(function (end) {
      return end.charAt(0) === "." || end.charAt(0) === " " ? "Wczytano plik " + target + end : end;
    });
  };

  // NAME.BAK or NAME.Bnn of a teacher's file: the file it is a backup of ("" when none).
  P.backupOf = function (name) {
    const match = /^(.+)\.(BAK|B\d\d)$/.exec(name);
    if (!match) return "";
    return P.teacherFiles.find(function (n) {
      return n.slice(0, n.lastIndexOf(".")).toLowerCase() === match[1].toLowerCase();
    }) || "";
  };

  // A kept backup put back in its file's place; the current file becomes the next backup.
  P.restoreBackup = function (name) {
    const target = P.backupOf(name);
    if (!target || !store) return Promise.resolve("To nie jest kopia pliku nauczyciela.");
    return store.read(name).then(function (record) {
      if (!record) return "Brak kopii " + name + ".";
      return replaceTeacherFile(target, record.bytes, "przywrócony").then(function (end) {
        return end.charAt(0) === "." || end.charAt(0) === " "
          ? "Przywrócono plik " + target + " z kopii " + name + end : end;
      });
    }, function (reason) {
      return "Pamięć przeglądarki jest niedostępna (" + (kReasons[reason] || reason) + ").";
    });
  };

  // The kept files for the list under the picture: name, bytes, modified, a backup's file.
  P.keptFiles = function () {
    if (!store || storageProblem) return Promise.resolve([]);
    return store.readAll().then(function (records) {
      return records.sort(function (a, b) { return a.name < b.name ? -1 : a.name > b.name ? 1 : 0; });
    });
  };

  // What another tab kept comes into this tab's folder.
  if (store) {
    store.onAnnounce(function (names) {
      Promise.all(names.map(function (name) { return store.read(name); })).then(function (records) {
        records.forEach(function (record) {
          if (record && !(known[record.name] && known[record.name].stamp === record.stamp))
            takeIn(record);
        });
        filesChanged();
      }).catch(function (error) { console.error("a kept file did not come in:", error); });
    });
  }

  // The school's copies of the teacher's files, when the server has them (absent is normal).
  function fetchClassFiles() {
    return Promise.all(P.teacherFiles.map(function (name) {
      return fetch(CLASS_FOLDER + name, { cache: "no-cache" }).then(function (response) {
        if (!response.ok) return;
        return response.arrayBuffer().then(function (buffer) {
          if (buffer.byteLength > 0 && buffer.byteLength <= kLargestTeacherFile)
            classFiles[name] = new Uint8Array(buffer);
        });
      }).catch(function () {});
    }));
  }

  function openStore() {
    if (!store) return Promise.resolve();
    // Whatever fails (a throw too) leaves the program to run without kept files, never hung.
    return Promise.resolve().then(store.takeOverOldFiles).then(store.readAll).then(function (records) {
      keptAtStart = records;
    }, function (error) {
      console.error("browser storage:", error);
      storageProblem = "permission";
      P.showNote("Pamięć przeglądarki jest niedostępna: pliki nie zostaną zachowane.");
    });
  }

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    if (!exists(RUN)) FS.mkdir(RUN);
    FS.chdir(RUN);
    addRunDependency("kept-files");
    Promise.all([openStore(), fetchClassFiles()]).then(function () {
      removeRunDependency("kept-files");
    });
  });

  // Every dependency is in (the preloaded files too): the class files, then the kept ones take
  // the shipped ones' place.
  const started = Module.onRuntimeInitialized;
  Module.onRuntimeInitialized = function () {
    Object.keys(classFiles).forEach(function (name) {
      putInRun(name, classFiles[name]);
      known[name] = { stamp: "class", length: classFiles[name].length };
    });
    keptAtStart.forEach(function (record) {
      if (keptName(record.name)) takeIn(record);
    });
    keptAtStart = [];
    filesChanged();
    if (started) started();
  };
})();
