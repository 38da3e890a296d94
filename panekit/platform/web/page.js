// The page around a program: the canvas and its scaling, the DOM events the browser backend
// reads, the closing note, a teacher's file from disk, and the program itself (a page opened as a
// file says how to serve it instead).
(function () {
  "use strict";
  const P = window.Panekit;
  const canvas = document.getElementById("screen");
  const context = canvas.getContext("2d", { alpha: false });
  const note = document.getElementById("note");
  const params = new URLSearchParams(location.search);
  const events = [];
  let wake = null;

  P.resting = false;   // the program waits for input with everything shown
  P.restCount = 0;     // how many such waits began
  P.presentCount = 0;
  P.wakeCount = 0;     // waits begun: each ends in a wakeup, by an event or its time
  P.finished = false;
  // Milliseconds since the page was opened (performance.now's origin).
  P.readyAt = 0;     // the program is loaded, its files are in place, main starts
  P.firstRestAt = 0; // its first screen waits for input

  P.showNote = function (text) {
    note.textContent = text;
    delete note.dataset.loading;
  };

  // Whole steps only, so every pixel stays a crisp square.
  function fitCanvas() {
    const bar = document.getElementById("bar").offsetHeight;
    const scale = Math.max(1, Math.floor(Math.min(innerWidth / 640, (innerHeight - bar) / 480)));
    canvas.style.width = 640 * scale + "px";
    canvas.style.height = 480 * scale + "px";
  }
  addEventListener("resize", fitCanvas);
  fitCanvas();

  function push(event) {
    // A run of pointer moves is one move: only where it ends counts.
    const last = events[events.length - 1];
    if (event.kind === 2 && last && last.kind === 2) events.pop();
    events.push(event);
    P.resting = false;
    if (wake) wake();
  }

  function modifiers(e) {
    return (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0) | (e.metaKey ? 8 : 0);
  }

  // Picture coordinates of a pointer event, whatever the canvas's scale.
  function point(e) {
    const r = canvas.getBoundingClientRect();
    const x = Math.floor(((e.clientX - r.left) * 640) / r.width);
    const y = Math.floor(((e.clientY - r.top) * 480) / r.height);
    return { x: Math.min(639, Math.max(0, x)), y: Math.min(479, Math.max(0, y)) };
  }

  function pointerEvent(kind, e) {
    const p = point(e);
    push({ kind: kind, x: p.x, y: p.y, extra: e.button, code: "", key: "" });
  }

  // A key from the page's own buttons, as its keydown would give it.
  P.pressKey = function (code, key, ctrl, alt) {
    push({ kind: 1, x: 0, y: 0, extra: (ctrl ? 2 : 0) | (alt ? 4 : 0), code: code, key: key });
  };

  addEventListener("keydown", function (e) {
    const target = e.target;
    // The page's own controls (file choice, buttons, links) keep their keys.
    if (target && /^(INPUT|LABEL|BUTTON|A|SUMMARY)$/.test(target.tagName)) return;
    // Cmd shortcuts, full screen and the developer tools stay the browser's.
    if (P.finished || e.metaKey || e.key === "F11" || e.key === "F12") return;
    e.preventDefault();
    push({ kind: 1, x: 0, y: 0, extra: modifiers(e), code: e.code, key: e.key });
  });
  canvas.addEventListener("mousemove", function (e) { pointerEvent(2, e); });
  canvas.addEventListener("mousedown", function (e) {
    e.preventDefault();
    canvas.focus();
    pointerEvent(3, e);
  });
  addEventListener("mouseup", function (e) { pointerEvent(4, e); });
  canvas.addEventListener("contextmenu", function (e) { e.preventDefault(); });

  P.nextEvent = function () {
    return events.shift();
  };

  P.present = function (heap, pixels, firstRow, rowCount) {
    const all = new Uint8ClampedArray(heap.buffer, pixels, 640 * 480 * 4);
    context.putImageData(new ImageData(all, 640, 480), 0, 0, 0, firstRow, 640, rowCount);
    ++P.presentCount;
  };

  // Back to the browser until the next event or ms have passed (ms < 0: the next event).
  P.wait = function (ms, resting) {
    ++P.wakeCount;
    // A wait that is no rest (a delay, a frame still to show) says the program is busy.
    if (!resting) P.resting = false;
    return new Promise(function (resolve) {
      if (events.length > 0) {
        resolve();
        return;
      }
      const timer = ms < 0 ? 0 : setTimeout(function () {
        wake = null;
        P.resting = false;
        resolve();
      }, ms);
      wake = function () {
        wake = null;
        clearTimeout(timer);
        resolve();
      };
      if (resting) {
        P.resting = true;
        ++P.restCount;
        if (!P.firstRestAt) P.firstRestAt = performance.now();
      }
    });
  };

  const argumentsGiven = [];
  // A start time for the clock, as the programs' --clock takes it (the test's screens show it).
  if (params.get("clock")) argumentsGiven.push("--clock", params.get("clock"));

  window.Module = {
    canvas: canvas,
    arguments: argumentsGiven,
    print: function (text) { console.log(text); },
    // The toolchain's words (a server without the wasm type, say) are for the console.
    printErr: function (text) { console.error(text); },
    onRuntimeInitialized: function () {
      P.readyAt = performance.now();
      // A word about the storage, if any, stays.
      if (note.dataset.loading) P.showNote("");
      canvas.focus();
    },
    onExit: function (code) {
      P.finished = true;
      P.resting = true;
      P.showNote(code === 0
        ? "Program zakończył pracę. Aby uruchomić go ponownie, odśwież stronę."
        : "Program zakończył pracę z błędem (kod " + code + "). Odśwież stronę, aby spróbować ponownie.");
    },
  };

  if (P.teacherFiles.length > 0) {
    const load = document.getElementById("load");
    const input = document.getElementById("file");
    load.hidden = false;
    input.accept = P.teacherFiles.map(function (n) { return n.slice(n.lastIndexOf(".")); }).join(",");
    input.addEventListener("change", function () {
      const file = input.files[0];
      input.value = "";
      if (!file) return;
      file.arrayBuffer().then(function (bytes) {
        return P.loadTeacherFile(file.name, new Uint8Array(bytes));
      }).then(function (text) {
        P.showNote(text);
        canvas.focus();
      });
    });
  }

  // Opened from the disk, the page cannot read its own program: it says how to serve it.
  if (location.protocol === "file:") {
    P.showNote("Tę stronę trzeba otworzyć przez serwer WWW, nie jako plik z dysku: uruchom " +
               "./tutor web albo dowolny serwer plików statycznych (np. python3 -m http.server) " +
               "w tym katalogu i otwórz adres, który poda.");
    return;
  }
  const program = document.createElement("script");
  program.src = P.program + ".js";
  program.onerror = function () {
    P.showNote("Nie mogę wczytać programu " + P.program + ".js z serwera. Odśwież stronę.");
  };
  document.body.appendChild(program);
})();
