// The pupil of the SCORM browser test, in the platform's window: answers the page's questions by
// plan (r right, w wrong) from a table of right answers, then posts the run-time's data, the
// page's results log and the calls the page made to /result/CASE.
(async function () {
  "use strict";
  const q = new URLSearchParams(location.search);
  const name = q.get("case");
  const plan = q.get("plan");
  const frame = document.getElementById("sco");
  const calls = { LMSInitialize: 0, LMSCommit: 0, LMSFinish: 0 };
  const kRestTimeoutMs = 10000;
  const kStartTimeoutMs = 60000;

  if (q.get("lms") === "1") {
    const api = new Scorm12API({ autocommit: false, logLevel: 5 });
    api.loadFromJSON({ cmi: { core: { student_name: q.get("name"), student_id: "7" } } });
    for (const method of Object.keys(calls)) {
      const call = api[method].bind(api);
      api[method] = function (arg) {
        ++calls[method];
        return call(arg);
      };
    }
    window.API = api;
  }

  async function send(what, body) {
    await fetch("/result/" + name + "/" + what, { method: "POST", body: body });
  }

  function sleep(ms) {
    return new Promise(function (resolve) { setTimeout(resolve, ms); });
  }

  async function until(test, timeoutMs) {
    const end = performance.now() + timeoutMs;
    while (!test()) {
      if (performance.now() > end) throw new Error("timed out waiting");
      await sleep(5);
    }
  }

  const answers = await (await fetch("answers.json")).json();
  frame.src = q.get("sco");
  await until(function () {
    const w = frame.contentWindow;
    return w && w.Panekit && w.Panekit.readyAt > 0 && w.Panekit.resting;
  }, kStartTimeoutMs);
  const page = frame.contentWindow;
  const P = page.Panekit;
  const canvas = page.document.getElementById("screen");
  const events = [];
  const told = P.testEvent;
  P.testEvent = function (e) {
    events.push(e);
    if (told) told(e);
  };

  const kPolishBases = { "ą": "A", "ć": "C", "ę": "E", "ł": "L", "ń": "N", "ó": "O", "ś": "S",
                         "ź": "X", "ż": "Z" };
  function codeOf(ch) {
    const lower = ch.toLowerCase();
    if (kPolishBases[lower]) return "Key" + kPolishBases[lower];
    if (/^[a-z]$/.test(lower)) return "Key" + lower.toUpperCase();
    if (/^[0-9]$/.test(ch)) return "Digit" + ch;
    if (ch === " ") return "Space";
    return "";
  }
  async function press(key, code, shift) {
    const count = P.restCount;
    canvas.dispatchEvent(new page.KeyboardEvent("keydown", {
      key: key, code: code, shiftKey: shift, bubbles: true, cancelable: true }));
    await until(function () { return P.resting && P.restCount > count; }, kRestTimeoutMs);
  }
  async function type(text) {
    for (const ch of text) await press(ch, codeOf(ch), ch !== ch.toLowerCase());
  }
  const enter = function () { return press("Enter", "Enter", false); };
  // The program resting (a delay clears the flag, so a key is never pressed into one, where it
  // may be swept away; a resting page wakes for nothing, so no new rest need come), then the
  // picture standing still for ms.
  async function settle(ms) {
    await until(function () { return P.resting; }, kStartTimeoutMs);
    let shown = -1, since = 0;
    await until(function () {
      if (!P.resting || P.presentCount !== shown) {
        shown = P.presentCount;
        since = performance.now();
      }
      return performance.now() - since >= ms;
    }, kStartTimeoutMs);
  }
  const questions = function () {
    return events.filter(function (e) { return e.kind === "question"; }).length;
  };

  try {
    // A fresh browser's first start writes the sample test file and says so; then the rules.
    for (let box = 0; box < Number(q.get("boxes")); ++box) {
      await settle(500);
      await enter();
    }
    if (q.get("pupil")) {
      const [pupil, form] = q.get("pupil").split(";");
      await settle(300);
      await type(pupil);
      await enter();
      await type(form);
      await enter();
    }
    for (let i = 0; i < plan.length; ++i) {
      await until(function () { return questions() > i; }, kRestTimeoutMs);
      const asked = events.filter(function (e) { return e.kind === "question"; })[i].question;
      await type(plan[i] === "r" ? answers[asked] : "Xy");
      await enter();
    }
    await enter(); // the result box
    await until(function () { return events.some(function (e) { return e.kind === "end"; }); },
                kRestTimeoutMs);
    const report = {
      calls: calls,
      cmi: window.API ? JSON.parse(JSON.stringify(window.API.cmi)) : null,
      events: events,
      csv: P.resultsCsv(),
      links: Array.from(page.document.querySelectorAll("#results a")).map(function (a) {
        return a.textContent;
      }),
      linksShown: !page.document.getElementById("results").hidden,
    };
    // "Wyczyść wyniki" asks first: refused, the log stays; agreed, it is gone.
    page.confirm = function () { return false; };
    P.clearResults();
    report.csvAfterRefusal = P.resultsCsv();
    page.confirm = function () { return true; };
    P.clearResults();
    report.csvAfterClear = P.resultsCsv();
    await send("report", JSON.stringify(report));
  } catch (error) {
    await send("report", JSON.stringify({
      error: String(error), events: events, scorm: !!P.scorm,
      note: page.document.getElementById("note").textContent,
    }));
    await send("canvas", page.document.getElementById("screen").toDataURL());
  }
  await send("done", "");
})();
