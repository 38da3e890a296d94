// A page launched by a learning platform (SCORM 1.2): the platform's run-time API is found in a
// parent or opener window, the pupil's name comes from it, and a graded test reports its
// answers, score and status there. ?test=NAME starts the program in that test, with or without
// a platform. Runs inside the emscripten module (--pre-js), where ENV and Module are.
(function () {
  "use strict";
  const P = window.Panekit;
  const params = new URLSearchParams(location.search);
  const test = params.get("test");
  if (test && /^[a-z]{1,16}$/.test(test)) Module.arguments.push("--test", test);

  // The usual search: up the parents, a few steps at most, then the opener's.
  function apiAbove(win) {
    for (let steps = 0; win && steps < 8; ++steps) {
      try {
        if (win.API) return win.API;
      } catch (e) {
        return null; // another site's window
      }
      if (!win.parent || win.parent === win) break;
      win = win.parent;
    }
    return null;
  }
  const api = apiAbove(window) || (window.opener ? apiAbove(window.opener) : null);
  if (!api || String(api.LMSInitialize("")) !== "true") return;

  const startedAt = Date.now();
  let finished = false;
  let interactions = 0;
  let asked = 0;
  let points = 0;
  P.scorm = { api: api };

  function set(name, value) {
    return String(api.LMSSetValue(name, String(value))) === "true";
  }

  // CMITimespan: HHHH:MM:SS.SS.
  function timespan(ms) {
    const hundredths = Math.max(0, Math.round(ms / 10));
    const seconds = Math.floor(hundredths / 100);
    const pad = function (n, width) { return String(n).padStart(width, "0"); };
    return pad(Math.min(9999, Math.floor(seconds / 3600)), 4) + ":" +
           pad(Math.floor(seconds / 60) % 60, 2) + ":" + pad(seconds % 60, 2) + "." +
           pad(hundredths % 100, 2);
  }

  // CMITime: HH:MM:SS.
  function timeOfDay(date) {
    return [date.getHours(), date.getMinutes(), date.getSeconds()]
      .map(function (n) { return String(n).padStart(2, "0"); }).join(":");
  }

  function finish() {
    if (finished) return;
    finished = true;
    set("cmi.core.session_time", timespan(Date.now() - startedAt));
    api.LMSCommit("");
    api.LMSFinish("");
  }

  // "Nazwisko, Imię" as the platforms give it becomes the results log's "Nazwisko Imię".
  const name = String(api.LMSGetValue("cmi.core.student_name") || "")
    .replace(/;/g, " ").replace(/\s*,\s*/, " ").trim();
  if (name) {
    Module.preRun = Module.preRun || [];
    // The environment is copied byte for byte: the name goes in as its UTF-8 bytes.
    const utf8 = unescape(encodeURIComponent(name + ";"));
    Module.preRun.push(function () { ENV.TUTOR_PUPIL = utf8; });
  }

  if (!test) {
    // The free program: opened is done.
    set("cmi.core.lesson_status", "completed");
    api.LMSCommit("");
  }

  const kinds = {
    start: function () {
      set("cmi.core.lesson_status", "incomplete");
      api.LMSCommit("");
    },
    answer: function (e) {
      const n = "cmi.interactions." + interactions++ + ".";
      set(n + "id", e.test + "-" + interactions);
      set(n + "type", "fill-in");
      set(n + "time", timeOfDay(new Date()));
      set(n + "student_response", e.response.slice(0, 255));
      set(n + "correct_responses.0.pattern", e.expected.slice(0, 255));
      set(n + "result", e.right ? "correct" : "wrong");
      set(n + "latency", timespan(e.latencyMs));
      api.LMSCommit("");
    },
    // Each result adds to the session's: one for a ten-question test, one a problem in the
    // problem test. The grade is the programs' own rule, points per question, 3 or more passes.
    result: function (e) {
      asked += e.asked;
      points += e.points;
      const grade = asked > 0 ? Math.floor(points / asked) : 0;
      set("cmi.core.score.min", 0);
      set("cmi.core.score.max", 100);
      set("cmi.core.score.raw", asked > 0 ? Math.round((100 * points) / (5 * asked)) : 0);
      set("cmi.core.lesson_status", grade >= 3 ? "passed" : "failed");
      api.LMSCommit("");
    },
    end: finish,
  };
  P.testEvent = function (e) {
    if (finished || !test || e.test !== test) return;
    if (kinds[e.kind]) kinds[e.kind](e);
  };
  addEventListener("pagehide", finish);
  addEventListener("beforeunload", finish);
})();
