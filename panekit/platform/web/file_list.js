// The teacher's files this browser keeps, listed under the picture: each with its date and a
// download link, and a backup with "Przywróć", which puts it back in its file's place.
// Runs inside the emscripten module (--pre-js), after page_files.js.
(function () {
  "use strict";
  const P = window.Panekit;
  if (!P.storage) return;
  const canvas = document.getElementById("screen");
  const box = document.createElement("details");
  box.id = "files";
  box.innerHTML = "<summary>Pliki zachowane w tej przeglądarce</summary><table></table>";
  box.hidden = true;
  document.getElementById("bar").appendChild(box);
  const table = box.querySelector("table");
  let links = [];
  let drawing = Promise.resolve();

  function cell(row, content) {
    const td = document.createElement("td");
    if (typeof content === "string") td.textContent = content;
    else if (content) td.appendChild(content);
    row.appendChild(td);
  }

  function dateOf(ms) {
    return new Date(ms).toLocaleString("pl-PL", { dateStyle: "short", timeStyle: "medium" });
  }

  function draw(records) {
    links.forEach(function (url) { URL.revokeObjectURL(url); });
    links = [];
    table.textContent = "";
    records.forEach(function (record) {
      const row = document.createElement("tr");
      row.dataset.name = record.name;
      cell(row, record.name);
      cell(row, dateOf(record.modified));
      const link = document.createElement("a");
      link.textContent = "Pobierz";
      link.download = record.name;
      link.href = URL.createObjectURL(new Blob([record.bytes], { type: "application/octet-stream" }));
      links.push(link.href);
      cell(row, link);
      let restore = null;
      if (P.backupOf(record.name)) {
        restore = document.createElement("button");
        restore.type = "button";
        restore.textContent = "Przywróć";
        restore.title = "Przywróć jako " + P.backupOf(record.name) +
                        " (obecny plik zostanie zachowany jako kopia)";
        restore.addEventListener("click", function () {
          P.restoreBackup(record.name).then(function (note) {
            P.showNote(note);
            canvas.focus();
          });
        });
      }
      cell(row, restore);
      table.appendChild(row);
    });
    box.hidden = records.length === 0;
    // The bar may have changed its height: the picture takes the scale that fits.
    dispatchEvent(new Event("resize"));
  }

  // One drawing at a time, each from the storage as it is then.
  function refresh() {
    drawing = drawing.then(function () {
      return P.keptFiles().then(draw, function (error) { console.error("file list:", error); });
    });
    return drawing;
  }
  P.fileListeners.push(refresh);
  P.refreshFileList = refresh;
})();
