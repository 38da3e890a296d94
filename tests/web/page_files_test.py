#!/usr/bin/env python3
"""The pages' files in headless Chromium: two tabs that load and save teacher files in turn lose
none; a full storage gets the program's warning; pliki/ on the server is what a fresh browser
gets; a backup is put back from the list; a copy of the pages works on another static server
and on one without the wasm type; opened as a file the page says how to serve it; the buttons of
the keys a browser keeps reach the program.

  page_files_test.py BUILD_WEB NATIVE_BUILD
"""
import base64
import functools
import http.server
import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import devtools  # noqa: E402
from browser_test import read_png_rgb, differing_pixels, run_native  # noqa: E402

CLOCK = "2026-12-21 10:00:00"
START_TIMEOUT_S = 60

# Teacher files of the cases: two tests and two menus too short for the program (it keeps them
# as backups and writes its sample menu in their place).
TEST_ONE = "Sole pierwszej klasy                                   Co to jest:\r\n" \
           "Chlorek sodu                                NaCl\r\n"
TEST_TWO = "Sole drugiej klasy                                     Co to jest:\r\n" \
           "Siarczan miedzi(II)                         CuSO4\r\n"
MENU_ONE = "Tlen\r\nWodór\r\n"
MENU_TWO = "Azot\r\nHel\r\n"
# A class's test in UTF-8 (with its mark), as a teacher's editor writes it.
CLASS_TEST = "\ufeffKwasy klasy 2b                                         Co to jest:\r\n" \
             "Kwas siarkowy(VI)                           H2SO4\r\n"


def b64(text):
    return base64.b64encode(text.encode("utf-8")).decode()


def serve(folder, wasm_type=True):
    """A static server of the folder on 127.0.0.1; wasm_type=False sends .wasm as octet-stream."""
    class Handler(http.server.SimpleHTTPRequestHandler):
        extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map)
        if not wasm_type:
            extensions_map[".wasm"] = "application/octet-stream"

        def log_message(self, *args):
            pass

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0),
                                             functools.partial(Handler, directory=folder))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Page:
    """A program's page in a tab, driven through its own page interface."""

    def __init__(self, tab):
        self.tab = tab

    def started(self):
        return self.tab.wait_for("window.Panekit && Panekit.resting && Panekit.restCount > 0",
                                 START_TIMEOUT_S)

    def press(self, code, key, ctrl=False):
        count = self.tab.evaluate("Panekit.restCount")
        self.tab.evaluate("Panekit.pressKey(%s, %s, %s, false)" % (
            json.dumps(code), json.dumps(key), json.dumps(ctrl)))
        return self.tab.wait_for("Panekit.resting && Panekit.restCount > %d" % count, 20)

    def load(self, name, text):
        return self.tab.evaluate(
            "Panekit.loadTeacherFile(%s, Uint8Array.from(atob(%s), c => c.charCodeAt(0)))" % (
                json.dumps(name), json.dumps(b64(text))))

    def run_file(self, name):
        value = self.tab.evaluate(
            "(function(){try{return btoa(String.fromCharCode.apply(null,FS.readFile(%s)));}"
            "catch(e){return null;}})()" % json.dumps("/run/" + name))
        return None if value is None else base64.b64decode(value)

    def records(self):
        """name: bytes of every file the browser keeps."""
        pairs = self.tab.evaluate(
            "Panekit.keptFiles().then(rs => rs.map(r => [r.name, "
            "btoa(String.fromCharCode.apply(null, r.bytes))]))")
        return {name: base64.b64decode(data) for name, data in pairs}

    def note(self):
        return self.tab.evaluate("document.getElementById('note').textContent")

    def quiet(self):
        """This tab keeps telling the other tabs nothing (as if its word never reached them)."""
        self.tab.evaluate("Panekit.store.announce = function () {}; true")


def page_url(port, program):
    return "http://127.0.0.1:%d/%s.html?clock=%s" % (port, program, CLOCK.replace(" ", "%20"))


def check(condition, what, failures):
    if not condition:
        failures.append(what)


# Where the Web Locks API is missing (a plain http:// site that is not this machine), the
# storage's own transactions keep the tabs apart.
WITHOUT_LOCKS = "Object.defineProperty(navigator, 'locks', { value: undefined });"


def open_page(browser, url, before=""):
    """A tab on url; `before` runs in the page ahead of its own scripts."""
    tab = browser.open_tab("about:blank")
    if before:
        tab.send("Page.addScriptToEvaluateOnNewDocument", {"source": before})
    tab.navigate(url)
    return Page(tab)


def two_tabs(ctx):
    failures = []
    for variant, before in (("web locks", ""), ("no web locks", WITHOUT_LOCKS)):
        failures += ["%s: %s" % (variant, f) for f in two_tabs_with(ctx, variant, before)]
    return failures


def two_tabs_with(ctx, variant, before):
    failures = []
    name = "two-tabs-" + variant.replace(" ", "-")
    browser = ctx.browser(name)
    server = serve(ctx.site(name))
    url = page_url(server.server_address[1], "chempad")
    try:
        a = open_page(browser, url, before)
        check(a.started(), "tab A started", failures)
        # The first start finds no test and writes the sample.
        a.press("Space", " ")
        a.press("Enter", "Enter")
        sample_test = a.records().get("CH-TEST.PTC")
        check(sample_test is not None, "the sample test is kept", failures)
        b = open_page(browser, url, before)
        check(b.started(), "tab B started", failures)
        check(a.tab.evaluate("!navigator.locks") == bool(before), "the locks as meant", failures)
        b.press("Space", " ")

        a.load("Ch-Menu.MEN", MENU_ONE)
        check(b.tab.wait_for("1", 1) and b.run_file("Ch-Menu.MEN") == MENU_ONE.encode(),
              "B heard of menu one", failures)
        # From now on A's word does not reach B: B replaces A's files only after keeping them.
        a.quiet()
        check(a.load("CH-TEST.PTC", TEST_ONE).startswith("Wczytano"), "A loads test one", failures)
        check(b.run_file("CH-TEST.PTC") != TEST_ONE.encode(), "B did not hear of test one",
              failures)
        check(b.load("CH-TEST.PTC", TEST_TWO).startswith("Wczytano"), "B loads test two",
              failures)
        a.load("Ch-Menu.MEN", MENU_TWO)
        # The program in B opens the extra menu: its menu (one, as far as B knows) is too short,
        # so it keeps it as a backup (under a name A did not take) and writes its sample menu
        # over what is there (two, which is kept first).
        b.press("F8", "F8")
        for _ in range(4):
            b.press("Enter", "Enter")
        b.press("Escape", "Escape")

        kept = b.records()
        contents = set(kept.values())
        shipped_menu = open(os.path.join(ctx.native, "chempad-run", "Ch-Menu.MEN"), "rb").read()
        for text, what in ((sample_test, "the sample test"), (TEST_ONE.encode(), "test one"),
                           (TEST_TWO.encode(), "test two"), (shipped_menu, "the shipped menu"),
                           (MENU_ONE.encode(), "menu one"), (MENU_TWO.encode(), "menu two")):
            check(text in contents, what + " survives (kept: %s)" % sorted(kept), failures)
        check(kept.get("CH-TEST.PTC") == TEST_TWO.encode(), "test two is the current test",
              failures)
        menu = kept.get("Ch-Menu.MEN", b"")
        check(menu.count(b"\r\n") >= 3 and menu not in (MENU_ONE.encode(), MENU_TWO.encode()),
              "the sample menu is the current menu", failures)
        check(a.run_file("Ch-Menu.MEN") == menu, "tab A's folder has B's menu", failures)

        # Both tabs again, from the storage alone: the same files.
        for page in (a, b):
            page.tab.navigate(url)
        for page, name in ((a, "A"), (b, "B")):
            check(page.started(), "tab %s started again" % name, failures)
            check(page.records() == kept, "tab %s sees every kept file" % name, failures)
            check(page.run_file("CH-TEST.PTC") == TEST_TWO.encode(),
                  "tab %s runs with test two" % name, failures)

        # A backup put back from the list under the picture.
        backup = next(n for n, v in kept.items() if v == TEST_ONE.encode())
        check(a.tab.wait_for("!!document.querySelector('#files tr[data-name=\"%s\"] button')"
                             % backup, 10), "the list offers " + backup, failures)
        a.tab.evaluate("document.querySelector('#files tr[data-name=\"%s\"] button').click()"
                       % backup)
        check(a.tab.wait_for("document.getElementById('note').textContent"
                             ".startsWith('Przywrócono')", 10), "restored: " + a.note(), failures)
        after = a.records()
        check(after.get("CH-TEST.PTC") == TEST_ONE.encode(), "test one is back", failures)
        check(list(after.values()).count(TEST_TWO.encode()) == 1 and
              after.get("CH-TEST.PTC") != TEST_TWO.encode(),
              "test two is kept as the next backup", failures)
        check(a.run_file("CH-TEST.PTC") == TEST_ONE.encode(), "tab A runs with test one",
              failures)
        check(b.tab.wait_for("1", 1) and b.run_file("CH-TEST.PTC") == TEST_ONE.encode(),
              "tab B's folder has test one too", failures)
        downloads = a.tab.evaluate("Array.from(document.querySelectorAll('#files a'))"
                                   ".map(l => l.download)")
        check(sorted(downloads) == sorted(after), "a download link for every file", failures)

        # Both tabs load a test at the same moment: one becomes the test, the other and the
        # test before them are backups.
        three, four = TEST_ONE.replace("pierwszej", "trzeciej"), TEST_ONE.replace("pierwszej",
                                                                                 "czwartej")
        for page, text in ((a, three), (b, four)):
            page.tab.evaluate("window.loading = Panekit.loadTeacherFile('CH-TEST.PTC', "
                              "Uint8Array.from(atob(%s), c => c.charCodeAt(0))); true"
                              % json.dumps(b64(text)))
        for page in (a, b):
            page.tab.evaluate("window.loading")
        at_once = a.records()
        current = at_once.get("CH-TEST.PTC")
        check(current in (three.encode(), four.encode()), "one of them is the test", failures)
        for text, what in ((three, "test three"), (four, "test four"), (TEST_ONE, "test one")):
            check(text.encode() in at_once.values(), what + " survives loading at once", failures)
    finally:
        browser.close()
        server.shutdown()
    return failures


# A storage that refuses: quota forced low (as DevTools does it), no storage at all (storage
# switched off, some private modes); what the page says of it.
REFUSING_STORAGES = [
    ("full", True, "", "pamięć przeglądarki jest pełna"),
    ("off", False, "Object.defineProperty(window, 'indexedDB', { value: undefined });",
     "przeglądarka nie pozwala zapisywać plików"),
]


def refusing_storage(ctx):
    failures = []
    for case in REFUSING_STORAGES:
        failures += ["%s: %s" % (case[0], f) for f in refusing_storage_with(ctx, *case)]
    return failures


def refusing_storage_with(ctx, name, low_quota, before, reason):
    failures = []
    browser = ctx.browser("storage-" + name)
    server = serve(ctx.site("storage-" + name))
    port = server.server_address[1]
    try:
        tab = browser.open_tab("about:blank")
        if low_quota:
            tab.send("Storage.overrideQuotaForOrigin",
                     {"origin": "http://127.0.0.1:%d" % port, "quotaSize": 1})
        if before:
            tab.send("Page.addScriptToEvaluateOnNewDocument", {"source": before})
        tab.navigate(page_url(port, "chempad"))
        page = Page(tab)
        check(page.started(), "the page started", failures)
        page.press("Space", " ")
        page.press("Enter", "Enter")
        note = page.note()
        check("Nie mogę zapisać pliku CH-TEST.PTC: " + reason in note,
              "the page says why: " + note, failures)
        check(page.run_file("CH-TEST.PTC") is None, "no file is there as if saved", failures)
        # A teacher's file from disk is refused alike, and the folder stays as it was.
        loaded = page.load("CH-TEST.PTC", TEST_ONE)
        check(loaded == "Nie mogę zapisać pliku CH-TEST.PTC: %s." % reason,
              "a teacher's file is refused: " + loaded, failures)
        check(page.run_file("CH-TEST.PTC") is None and page.run_file("CH-TEST.BAK") is None,
              "and not put in the folder either", failures)
        if low_quota:
            check(page.records() == {}, "nothing is kept", failures)
        tab.screenshot(os.path.join(ctx.out_dir, "storage-%s.png" % name))
        # The program's warning box stands where a written sample would have let the table be;
        # closed, the table is as after a good write.
        script = "key Space\nkey Enter\n"
        check(ctx.canvas_difference(tab, script, "storage-" + name) > 0,
              "the program shows its warning", failures)
        page.press("Enter", "Enter")
        check(ctx.canvas_difference(tab, script, "storage-%s-closed" % name) == 0,
              "the table after the warning", failures)
    finally:
        browser.close()
        server.shutdown()
    return failures


# What the pages of before kept: emscripten's IDBFS snapshot of the folder, one entry per path.
EARLIER_SNAPSHOT = """
new Promise(function (resolve, reject) {
  const req = indexedDB.open("/saved-chempad", 21);
  req.onupgradeneeded = function () {
    req.result.createObjectStore("FILE_DATA").createIndex("timestamp", "timestamp");
  };
  req.onsuccess = function () {
    const tx = req.result.transaction("FILE_DATA", "readwrite");
    const files = tx.objectStore("FILE_DATA");
    files.put({ timestamp: new Date(), mode: 16877 }, "/saved-chempad");
    files.put({ timestamp: new Date(), mode: 33188,
                contents: Uint8Array.from(atob(%s), c => c.charCodeAt(0)) },
              "/saved-chempad/CH-TEST.PTC");
    files.put({ timestamp: new Date(), mode: 33188,
                contents: Uint8Array.from(atob(%s), c => c.charCodeAt(0)) },
              "/saved-chempad/CH-TEST.BAK");
    tx.oncomplete = function () { req.result.close(); resolve(true); };
    tx.onerror = function () { reject(tx.error); };
  };
  req.onerror = function () { reject(req.error); };
})
"""


def earlier_storage(ctx):
    """The files that the pages of before kept are there after the change of storage."""
    failures = []
    site = ctx.site("earlier-storage")
    with open(os.path.join(site, "blank.html"), "w") as f:
        f.write("<!doctype html><title>blank</title>")
    browser = ctx.browser("earlier-storage")
    server = serve(site)
    port = server.server_address[1]
    try:
        tab = browser.open_tab("http://127.0.0.1:%d/blank.html" % port)
        loaded = "location.pathname === '/blank.html' && document.readyState === 'complete'"
        check(tab.wait_for(loaded, 10), "blank page", failures)
        tab.evaluate(EARLIER_SNAPSHOT % (json.dumps(b64(TEST_ONE)), json.dumps(b64(TEST_TWO))))
        tab.navigate(page_url(port, "chempad"))
        page = Page(tab)
        check(page.started(), "the page started", failures)
        check(page.run_file("CH-TEST.PTC") == TEST_ONE.encode(), "the kept test is in use",
              failures)
        check(page.records() == {"CH-TEST.PTC": TEST_ONE.encode(), "CH-TEST.BAK": TEST_TWO.encode()},
              "both files are kept as records", failures)
    finally:
        browser.close()
        server.shutdown()
    return failures


def class_files(ctx):
    failures = []
    site = ctx.site("class-files")
    browser = ctx.browser("class-files")
    server = serve(site)
    url = page_url(server.server_address[1], "chempad")
    try:
        # A browser that ran once without class files kept the program's sample test.
        page = Page(browser.open_tab(url))
        check(page.started(), "the page started", failures)
        page.press("Space", " ")
        page.press("Enter", "Enter")
        check("CH-TEST.PTC" in page.records(), "the sample test is kept", failures)

        os.makedirs(os.path.join(site, "pliki"))
        with open(os.path.join(site, "pliki", "CH-TEST.PTC"), "wb") as f:
            f.write(CLASS_TEST.encode("utf-8"))
        page.tab.navigate(url)
        check(page.started(), "the page started again", failures)
        check(page.run_file("CH-TEST.PTC") == CLASS_TEST.encode("utf-8"),
              "the class test takes the sample's place", failures)
        fresh = Page(ctx.browser("class-files-fresh").open_tab(url))
        try:
            check(fresh.started(), "a fresh browser started", failures)
            fresh.press("Space", " ")
            check(fresh.run_file("CH-TEST.PTC") == CLASS_TEST.encode("utf-8"),
                  "a fresh browser gets the class test", failures)
            check("CH-TEST.PTC" not in fresh.records(), "and writes no sample test", failures)
        finally:
            fresh.tab.browser.close()

        # A teacher's own file, loaded in this browser, stays this browser's.
        page.load("CH-TEST.PTC", TEST_ONE)
        page.tab.navigate(url)
        check(page.started(), "the page started a third time", failures)
        check(page.run_file("CH-TEST.PTC") == TEST_ONE.encode(), "the browser's own test wins",
              failures)
    finally:
        browser.close()
        server.shutdown()
    return failures


def other_servers(ctx):
    """A copy of the pages in another folder, on python's http.server and on a server that
    sends no wasm type; as a file from the disk."""
    failures = []
    site = ctx.site("other-servers")
    port = free_port()
    plain = subprocess.Popen([sys.executable, "-m", "http.server", str(port), "--bind",
                              "127.0.0.1", "--directory", site],
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    no_wasm = serve(site, wasm_type=False)
    browser = ctx.browser("other-servers")
    try:
        for where, base_port in (("http.server", port), ("no wasm type", no_wasm.server_address[1])):
            for program in ("mathpad", "chempad"):
                page = Page(browser.open_tab(page_url(base_port, program)))
                started = page.started()
                check(started, "%s on %s started" % (program, where), failures)
                note = page.note()
                check(note == "", "%s on %s: nothing under the picture (%r)" % (
                    program, where, note), failures)
                page.tab.close()
        tab = browser.open_tab("file://" + os.path.join(site, "chempad.html"))
        check(tab.wait_for("document.getElementById('note').textContent.includes('serwer')", 10),
              "as a file the page says it needs a server", failures)
        note = tab.evaluate("document.getElementById('note').textContent")
        check("./tutor web" in note and "Wczytywanie" not in note, "and how: " + note, failures)
    finally:
        browser.close()
        no_wasm.shutdown()
        plain.terminate()
        plain.wait()
    return failures


def kept_keys(ctx):
    """A button under the picture does what its key does natively."""
    failures = []
    browser = ctx.browser("kept-keys")
    server = serve(ctx.site("kept-keys"))
    try:
        for program, labels in (("mathpad", ["Ctrl+T", "Ctrl+Q"]),
                                ("chempad", ["Ctrl+W", "Ctrl+T", "Ctrl+N", "Ctrl+Q"])):
            page = Page(browser.open_tab(page_url(server.server_address[1], program)))
            check(page.started(), program + " started", failures)
            shown = page.tab.evaluate(
                "Array.from(document.querySelectorAll('#keys button')).map(b => b.dataset.key)")
            check(shown == labels, "%s offers %s (%s)" % (program, labels, shown), failures)
            if program == "chempad":
                page.press("Space", " ")
                page.press("Enter", "Enter")  # the sample test, as in the native run
                count = page.tab.evaluate("Panekit.restCount")
                page.tab.evaluate("document.querySelector('#keys button[data-key=\"Ctrl+W\"]')"
                                  ".click()")
                page.tab.wait_for("Panekit.resting && Panekit.restCount > %d" % count, 20)
                count = ctx.canvas_difference(page.tab, "key Space\nkey Enter\nkey Ctrl+W\n",
                                              "bonds-button")
                check(count == 0, "the bonds window as Ctrl+W opens it natively (%d pixels "
                      "differ)" % count, failures)
            page.tab.close()
    finally:
        browser.close()
        server.shutdown()
    return failures


class Context:
    def __init__(self, web, native, work, out_dir, chromium):
        self.web, self.native, self.work, self.out_dir = web, native, work, out_dir
        self.chromium = chromium

    def site(self, name):
        """A copy of the built pages in a folder of the case's own."""
        folder = os.path.join(self.work, "site-" + name)
        os.makedirs(folder)
        for entry in os.listdir(self.web):
            if entry.endswith((".html", ".js", ".wasm", ".data")):
                shutil.copy(os.path.join(self.web, entry), folder)
        return folder

    def browser(self, name):
        return devtools.Browser(self.chromium, os.path.join(self.work, "profile-" + name))

    def canvas_difference(self, tab, script, name):
        """How many pixels of the canvas differ from chempad's native end shot of the keys."""
        run_dir = os.path.join(self.work, "run-" + name)
        os.makedirs(run_dir)
        source = os.path.join(self.native, "chempad-run")
        shutil.copytree(os.path.join(source, "DATA"), os.path.join(run_dir, "DATA"))
        for entry in ("CH-INFO.PTC", "Ch-Menu.MEN"):
            shutil.copy(os.path.join(source, entry), run_dir)
        script_path = os.path.join(self.work, name + ".txt")
        with open(script_path, "w") as f:
            f.write(script)
        shot = os.path.join(self.out_dir, name + "-headless.png")
        run_native(self.native, "chempad", run_dir, script_path, shot)
        _, _, expected = read_png_rgb(shot)
        return differing_pixels(expected, tab.canvas_rgba())


CASES = [two_tabs, refusing_storage, earlier_storage, class_files, other_servers, kept_keys]


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    web, native = (os.path.abspath(a) for a in sys.argv[1:])
    chromium = devtools.find_chromium()
    if not chromium:
        print("page files test: no chromium on PATH (or in $CHROMIUM)", file=sys.stderr)
        return 1
    work = tempfile.mkdtemp(prefix="page-files-test-%d-" % os.getpid())
    out_dir = os.path.join(native, "page-files-test")
    os.makedirs(out_dir, exist_ok=True)
    ctx = Context(web, native, work, out_dir, chromium)
    failed = 0
    try:
        for case in CASES:
            begin = time.monotonic()
            try:
                failures = case(ctx)
            except (devtools.DevToolsError, OSError, RuntimeError, StopIteration) as error:
                failures = ["%s: %s" % (type(error).__name__, error)]
            print("%s %s (%.1f s)%s" % ("FAIL" if failures else "PASS", case.__name__,
                                        time.monotonic() - begin,
                                        "".join("\n  " + f for f in failures)), flush=True)
            failed += bool(failures)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print("page files test: %d of %d cases failed" % (failed, len(CASES)))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
