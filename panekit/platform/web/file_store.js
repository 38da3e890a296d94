// The browser's storage of a page's files: one IndexedDB record per file, each change made whole
// while no other tab of the site changes them, with word to the other tabs.
// Runs inside the emscripten module (--pre-js); page_files.js uses it.
(function () {
  "use strict";
  const P = window.Panekit;
  if (!P.storage) return;
  const kDatabase = "panekit-files-" + P.storage;
  const kRecords = "files";
  const kLock = "panekit-files-" + P.storage;
  // The storage layer of earlier pages: one snapshot of the folder, kept by emscripten's IDBFS.
  const kOldDatabase = "/saved-" + P.storage;
  let database = null;

  // A refusal's reason as the program's write failures name them.
  function refusalOf(error) {
    const name = error && error.name;
    if (name === "QuotaExceededError") return "space";
    if (name === "SecurityError" || name === "InvalidStateError" || name === "NotAllowedError")
      return "permission";
    return "other";
  }

  function request(req) {
    return new Promise(function (resolve, reject) {
      req.onsuccess = function () { resolve(req.result); };
      req.onerror = function () { reject(req.error); };
    });
  }

  // Resolves when the transaction is on the disk, rejects when the browser refused it.
  function finished(transaction) {
    return new Promise(function (resolve, reject) {
      transaction.oncomplete = function () { resolve(); };
      transaction.onerror = function () { reject(transaction.error); };
      transaction.onabort = function () {
        reject(transaction.error || new DOMException("aborted", "AbortError"));
      };
    });
  }

  function open() {
    if (database) return Promise.resolve(database);
    if (!window.indexedDB) return Promise.reject(new DOMException("no storage", "SecurityError"));
    const req = indexedDB.open(kDatabase, 1);
    req.onupgradeneeded = function () {
      req.result.createObjectStore(kRecords, { keyPath: "name" });
    };
    return request(req).then(function (db) {
      // Another tab's newer page may want to change the layout: this one steps aside.
      db.onversionchange = function () {
        db.close();
        database = null;
      };
      database = db;
      return db;
    });
  }

  const store = {};

  // Every record: { name, bytes (Uint8Array), modified (ms since 1970), stamp, origin }.
  store.readAll = function () {
    return open().then(function (db) {
      return request(db.transaction(kRecords, "readonly").objectStore(kRecords).getAll());
    });
  };

  store.read = function (name) {
    return open().then(function (db) {
      return request(db.transaction(kRecords, "readonly").objectStore(kRecords).get(name));
    });
  };

  // One change of the kept files, all or none, while no other tab changes them: decide(records)
  // looks at every record as it is now and returns { writes: [records to put], value }; the
  // promise resolves to value once the writes are on the disk, or rejects with the refusal
  // ("space", "permission", "other"). The readwrite transaction holds off every other tab's
  // (and works where the Web Locks API does not, on a plain http:// site); where that API is
  // there, its lock is taken around it too.
  function changeNow(decide) {
    return open().then(function (db) {
      return new Promise(function (resolve, reject) {
        const transaction = db.transaction(kRecords, "readwrite", { durability: "strict" });
        const objects = transaction.objectStore(kRecords);
        let value;
        const all = objects.getAll();
        all.onsuccess = function () {
          let decided;
          try {
            decided = decide(all.result);
          } catch (error) {
            transaction.abort();
            reject(error);
            return;
          }
          value = decided.value;
          decided.writes.forEach(function (record) { objects.put(record); });
        };
        finished(transaction).then(function () { resolve(value); }, reject);
      });
    });
  }

  store.change = function (decide) {
    const run = function () { return changeNow(decide); };
    const locked = navigator.locks
      ? function () { return navigator.locks.request(kLock, run); }
      : run;
    return locked().catch(function (error) {
      if (typeof error === "string") throw error;
      console.error("browser storage refused a write:", error);
      throw refusalOf(error);
    });
  };

  store.newStamp = function () {
    return Date.now().toString(36) + "-" + Math.random().toString(36).slice(2, 10);
  };

  // Word of a changed record, to the other tabs of the site.
  const channel = window.BroadcastChannel ? new BroadcastChannel(kLock) : null;
  store.announce = function (names) {
    if (channel) channel.postMessage({ names: names });
  };
  store.onAnnounce = function (handler) {
    if (channel) channel.onmessage = function (event) { handler(event.data.names || []); };
  };

  // The files an earlier page kept, taken over once; the old snapshot itself stays as it was.
  function oldEntries() {
    return request(indexedDB.open(kOldDatabase)).then(function (old) {
      if (!old.objectStoreNames.contains("FILE_DATA")) {
        old.close();
        return [];
      }
      const objects = old.transaction("FILE_DATA", "readonly").objectStore("FILE_DATA");
      return Promise.all([request(objects.getAllKeys()), request(objects.getAll())])
        .then(function (both) {
          old.close();
          return both[0].map(function (path, i) { return { path: String(path), entry: both[1][i] }; });
        });
    });
  }

  store.takeOverOldFiles = function () {
    if (!window.indexedDB || !indexedDB.databases) return Promise.resolve();
    return indexedDB.databases().then(function (list) {
      if (!list.some(function (d) { return d.name === kOldDatabase; })) return;
      return oldEntries().then(function (entries) {
        return store.change(function (records) {
          const have = new Set(records.map(function (r) { return r.name; }));
          const taken = [];
          entries.forEach(function (old) {
            const name = old.path.slice(old.path.lastIndexOf("/") + 1);
            if (!name || have.has(name) || !old.entry || !old.entry.contents) return;
            taken.push({ name: name, bytes: new Uint8Array(old.entry.contents),
                         modified: +old.entry.timestamp || Date.now(), stamp: store.newStamp(),
                         origin: "program" });
          });
          return { writes: taken };
        });
      });
    }).catch(function (error) {
      console.error("the files of the earlier page were not taken over:", error);
    });
  };

  P.store = store;
})();
