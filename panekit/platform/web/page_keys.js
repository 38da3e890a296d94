// Buttons under the picture for the program's keys that a browser keeps for itself (Ctrl+W
// closes the tab, Ctrl+T opens one, Ctrl+N a window): each sends its key to the program.
(function () {
  "use strict";
  const P = window.Panekit;
  if (!P.browserKeys || P.browserKeys.length === 0) return;
  const canvas = document.getElementById("screen");
  const row = document.createElement("div");
  row.id = "keys";
  P.browserKeys.forEach(function (pair) {
    const parts = pair[0].split("+");
    const letter = parts[parts.length - 1];
    const button = document.createElement("button");
    button.type = "button";
    button.textContent = pair[1] + " (" + pair[0] + ")";
    button.dataset.key = pair[0];
    // A click must not leave the focus on the button, where the next key would not reach the
    // program.
    button.addEventListener("mousedown", function (e) { e.preventDefault(); });
    button.addEventListener("click", function () {
      P.pressKey("Key" + letter.toUpperCase(), letter.toLowerCase(),
                 parts.indexOf("Ctrl") >= 0, parts.indexOf("Alt") >= 0);
      canvas.focus();
    });
    row.appendChild(button);
  });
  document.getElementById("bar").appendChild(row);
  // The bar grew: the picture takes the scale that still fits.
  dispatchEvent(new Event("resize"));
})();
