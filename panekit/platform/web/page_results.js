// The results log of the pages: the same CSV lines as the programs' results file, kept in the
// browser's local storage (one log for both programs of a site), with a link under the picture
// to download them and one to clear them. Runs inside the emscripten module (--pre-js).
(function () {
  "use strict";
  const P = window.Panekit;
  const kKey = "panekit-wyniki";
  let links = null;

  function stored() {
    try {
      return localStorage.getItem(kKey) || "";
    } catch (e) {
      return "";
    }
  }

  P.resultsCsv = stored;

  function showLinks() {
    if (links) links.hidden = stored() === "";
  }

  P.keepResult = function (header, line) {
    const text = stored();
    try {
      localStorage.setItem(kKey, (text === "" ? header : text) + line);
    } catch (e) {
      P.showNote("Nie mogę zapisać wyniku w pamięci przeglądarki.");
    }
    showLinks();
  };

  P.clearResults = function () {
    if (!confirm("Usunąć wszystkie wyniki zapisane w tej przeglądarce?")) return false;
    try {
      localStorage.removeItem(kKey);
    } catch (e) {
      // Storage that cannot be read holds nothing to clear.
    }
    showLinks();
    return true;
  };

  function link(text, action) {
    const a = document.createElement("a");
    a.href = "#";
    a.textContent = text;
    a.style.color = "#5ff";
    a.style.marginLeft = "1em";
    a.addEventListener("click", function (e) {
      e.preventDefault();
      action(a);
    });
    return a;
  }

  links = document.createElement("span");
  links.id = "results";
  links.appendChild(link("Pobierz wyniki (CSV)", function () {
    const url = URL.createObjectURL(new Blob([stored()], { type: "text/csv;charset=utf-8" }));
    const save = document.createElement("a");
    save.href = url;
    save.download = "wyniki.csv";
    document.body.appendChild(save);
    save.click();
    save.remove();
    setTimeout(function () { URL.revokeObjectURL(url); }, 1000);
  }));
  links.appendChild(link("Wyczyść wyniki", function () { P.clearResults(); }));
  document.getElementById("bar").appendChild(links);
  showLinks();
})();
