// Plays a script of the headless harness (key, type, move, click, rclick, wait; shot lines are
// left to the headless run) as real DOM events on the page, one event each time the program
// rests waiting for input, then sends the canvas to the page's server: the browser test.
(function () {
  "use strict";
  const P = window.Panekit;
  const canvas = document.getElementById("screen");
  const name = document.currentScript.dataset.script;
  const kRestTimeoutMs = 5000; // the headless run drops an event not taken within 5 s too
  const kStartTimeoutMs = 60000; // loading and the program's opening animation
  const kBlinkWatchMs = 1200;  // a caret blinks once a second: every picture of one period

  const kNamedKeys = {
    Enter: ["Enter", "Enter"], Esc: ["Escape", "Escape"], Tab: ["Tab", "Tab"],
    Backspace: ["Backspace", "Backspace"], Space: [" ", "Space"],
    Up: ["ArrowUp", "ArrowUp"], Down: ["ArrowDown", "ArrowDown"],
    Left: ["ArrowLeft", "ArrowLeft"], Right: ["ArrowRight", "ArrowRight"],
    Home: ["Home", "Home"], End: ["End", "End"], PgUp: ["PageUp", "PageUp"],
    PgDn: ["PageDown", "PageDown"], Ins: ["Insert", "Insert"], Del: ["Delete", "Delete"],
  };
  const kPolishBases = { "ą": "A", "ć": "C", "ę": "E", "ł": "L", "ń": "N", "ó": "O", "ś": "S",
                         "ź": "X", "ż": "Z" };

  function sleep(ms) {
    return new Promise(function (resolve) { setTimeout(resolve, ms); });
  }

  // Resolves once the program began a rest after `count` (or the time ran out).
  async function restAfter(count, timeoutMs = kRestTimeoutMs) {
    const end = performance.now() + timeoutMs;
    while (!(P.resting && P.restCount > count) && !P.finished && performance.now() < end)
      await sleep(5);
  }

  // The physical key of a character as a US keyboard has it ("" when none).
  function codeOf(ch) {
    const lower = ch.toLowerCase();
    if (kPolishBases[lower]) return "Key" + kPolishBases[lower];
    if (/^[a-z]$/.test(lower)) return "Key" + lower.toUpperCase();
    if (/^[0-9]$/.test(ch)) return "Digit" + ch;
    if (ch === " ") return "Space";
    return "";
  }

  function pressKey(key, code, ctrl, alt, shift) {
    canvas.dispatchEvent(new KeyboardEvent("keydown", {
      key: key, code: code, ctrlKey: ctrl, altKey: alt, shiftKey: shift,
      bubbles: true, cancelable: true,
    }));
    canvas.dispatchEvent(new KeyboardEvent("keyup", {
      key: key, code: code, ctrlKey: ctrl, altKey: alt, shiftKey: shift, bubbles: true,
    }));
  }

  function pressNamed(text) {
    const parts = text.split("+");
    const base = parts[parts.length - 1];
    const ctrl = parts.indexOf("Ctrl") >= 0;
    const alt = parts.indexOf("Alt") >= 0;
    if (kNamedKeys[base]) return pressKey(kNamedKeys[base][0], kNamedKeys[base][1], ctrl, alt, false);
    if (/^F([1-9]|10)$/.test(base)) return pressKey(base, base, ctrl, alt, false);
    const ch = ctrl || alt ? base.toLowerCase() : base;
    pressKey(ch, codeOf(ch), ctrl, alt, ch !== ch.toLowerCase());
  }

  function pointer(type, x, y, button) {
    const r = canvas.getBoundingClientRect();
    canvas.dispatchEvent(new MouseEvent(type, {
      clientX: r.left + ((x + 0.5) * r.width) / 640,
      clientY: r.top + ((y + 0.5) * r.height) / 480,
      button: button, buttons: type === "mousedown" ? 1 << button : 0,
      bubbles: true, cancelable: true,
    }));
  }

  // One line of the script; true when it handed the program an input event.
  async function play(line) {
    const words = line.split(" ");
    const rest = line.slice(words[0].length + 1);
    switch (words[0]) {
    case "key": pressNamed(rest); return true;
    case "type":
      for (const ch of rest) {
        const count = P.restCount;
        pressKey(ch, codeOf(ch), false, false, ch !== ch.toLowerCase());
        await restAfter(count);
      }
      return false;
    case "move": pointer("mousemove", +words[1], +words[2], 0); return true;
    case "click":
    case "rclick": {
      const button = words[0] === "click" ? 0 : 2;
      pointer("mousemove", +words[1], +words[2], 0);
      pointer("mousedown", +words[1], +words[2], button);
      pointer("mouseup", +words[1], +words[2], button);
      return true;
    }
    case "wait": await sleep(+words[1]); return false;
    default: return false; // shot: the headless run takes the screenshots
    }
  }

  function canvasBytes() {
    return canvas.getContext("2d").getImageData(0, 0, 640, 480).data;
  }

  async function send(what, body) {
    await fetch("/result/" + name + "/" + what, { method: "POST", body: body });
  }

  async function run() {
    const text = await (await fetch("scripts/" + name + ".txt")).text();
    await restAfter(0, kStartTimeoutMs);
    for (const raw of text.split("\n")) {
      const line = raw.replace(/#.*/, "").trim();
      if (!line) continue;
      const count = P.restCount;
      if (await play(line)) await restAfter(count);
    }
    // Every different picture over one blink of the caret, the first as the program rests.
    await send("start-ms", Math.round(P.readyAt) + " " + Math.round(P.firstRestAt));
    let shown = -1;
    const end = performance.now() + kBlinkWatchMs;
    let index = 0;
    while (performance.now() < end) {
      if (P.presentCount !== shown) {
        shown = P.presentCount;
        await send("frame-" + index++, canvasBytes());
      }
      await sleep(10);
    }
    await send("done", String(index));
  }

  run();
})();
