// The program's run folder (/run, its working folder, with the files the page preloads) and the
// browser storage (IndexedDB) that keeps what the program writes there: a file written once
// stays for the next visit. Runs inside the emscripten module (--pre-js), beside FS.
(function () {
  "use strict";
  const P = window.Panekit;
  const RUN = "/run";
  const SAVED = "/saved-" + P.storage;
  const kLargestTeacherFile = 1 << 20;
  let syncing = false;
  let syncAgain = false;

  function exists(path) {
    try {
      FS.stat(path);
      return true;
    } catch (e) {
      return false;
    }
  }

  function sameBytes(a, b) {
    if (a.length !== b.length) return false;
    for (let i = 0; i < a.length; ++i) if (a[i] !== b[i]) return false;
    return true;
  }

  // The files of the run folder that are the program's or the teacher's, not the page's.
  function keptNames() {
    return FS.readdir(RUN).filter(function (name) {
      return name !== "." && name !== ".." && P.fixedFiles.indexOf(name) < 0 &&
             FS.isFile(FS.stat(RUN + "/" + name).mode);
    });
  }

  // One write to IndexedDB at a time; writes asked for meanwhile follow in one more.
  function sync() {
    if (syncing) {
      syncAgain = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, function (error) {
      syncing = false;
      if (error) P.showNote("Nie mogę zapisać plików w pamięci przeglądarki.");
      if (syncAgain) {
        syncAgain = false;
        sync();
      }
    });
  }

  P.saveFiles = function () {
    if (!P.storage) return;
    let changed = false;
    keptNames().forEach(function (name) {
      const bytes = FS.readFile(RUN + "/" + name);
      const saved = SAVED + "/" + name;
      if (exists(saved) && sameBytes(FS.readFile(saved), bytes)) return;
      FS.writeFile(saved, bytes);
      changed = true;
    });
    if (changed) sync();
  };

  // The program's own backup names: NAME.BAK, then NAME.B01 ... NAME.B99.
  function freeBackupName(name) {
    const base = name.slice(0, name.lastIndexOf("."));
    for (let n = 0; n <= 99; ++n) {
      const candidate = base + "." + (n === 0 ? "BAK" : "B" + String(n).padStart(2, "0"));
      if (!exists(RUN + "/" + candidate)) return candidate;
    }
    return "";
  }

  // A teacher's own file from disk takes the place of the program's, which is kept as a backup.
  P.loadTeacherFile = function (name, bytes) {
    const target = P.teacherFiles.find(function (n) {
      return n.toLowerCase() === name.toLowerCase();
    });
    if (!target) return "To nie jest plik programu: wybierz " + P.teacherFiles.join(" albo ") + ".";
    if (bytes.length > kLargestTeacherFile) return "Plik " + name + " jest za duży.";
    const path = RUN + "/" + target;
    let backup = "";
    if (exists(path)) {
      const old = FS.readFile(path);
      if (sameBytes(old, bytes)) return "Plik " + target + " jest już taki sam.";
      backup = freeBackupName(target);
      if (!backup) return "Brak wolnej nazwy kopii pliku " + target + ": plik nie został wczytany.";
      FS.writeFile(RUN + "/" + backup, old);
    }
    FS.writeFile(path + ".new", bytes);
    FS.rename(path + ".new", path);
    P.saveFiles();
    return "Wczytano plik " + target + (backup ? " (poprzedni zachowano jako " + backup + ")." : ".");
  };

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    if (!exists(RUN)) FS.mkdir(RUN);
    FS.chdir(RUN);
    if (!P.storage) return;
    FS.mkdir(SAVED);
    FS.mount(IDBFS, {}, SAVED);
    addRunDependency("saved-files");
    FS.syncfs(true, function (error) {
      if (error) P.showNote("Pamięć przeglądarki jest niedostępna: pliki nie zostaną zachowane.");
      removeRunDependency("saved-files");
    });
  });

  // Every dependency is in (the preloaded files too): the kept files take the shipped ones' place.
  const started = Module.onRuntimeInitialized;
  Module.onRuntimeInitialized = function () {
    if (P.storage) {
      FS.readdir(SAVED).forEach(function (name) {
        const saved = SAVED + "/" + name;
        if (name === "." || name === ".." || !FS.isFile(FS.stat(saved).mode)) return;
        FS.writeFile(RUN + "/" + name, FS.readFile(saved));
      });
    }
    if (started) started();
  };
})();
