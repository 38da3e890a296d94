// The teacher password's hash for the page: the file "<program>-teacher-password" beside the
// page on the server, put where the program looks for the administrator's settings. Runs inside
// the emscripten module (--pre-js). No file: the program's own password holds.
(function () {
  "use strict";
  const P = window.Panekit;
  const FOLDER = "/etc/panekit-tutors";
  // A hash line and a comment or two; anything larger is no file of ours.
  const kLargest = 4096;

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    if (!window.fetch || location.protocol === "file:") return;
    addRunDependency("teacher-password");
    const name = P.program + "-teacher-password";
    fetch(name, {cache: "no-store"})
      .then(function (response) {
        return response.ok ? response.arrayBuffer() : null;
      })
      .then(function (buffer) {
        if (!buffer) return;
        // Written as the administrator's: only then does the program believe it. A file that is
        // too large is passed on empty, so it locks teacher mode instead of being ignored.
        const bytes = buffer.byteLength <= kLargest ? new Uint8Array(buffer) : new Uint8Array(0);
        FS.mkdirTree(FOLDER);
        FS.chmod(FOLDER, 0o755);
        FS.writeFile(FOLDER + "/" + name, bytes);
        FS.chmod(FOLDER + "/" + name, 0o644);
      })
      .catch(function () {})
      .then(function () {
        removeRunDependency("teacher-password");
      });
  });
})();
