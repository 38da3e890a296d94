#!/usr/bin/env python3
"""The web pages in headless Chromium against the headless backend, pixel for pixel.

Each case plays one script of the harness twice: natively (--headless --script, --end-shot)
and on the built page, where test_driver.js (beside this script; the server adds it to the page
it serves, the shipped page never loads it) turns it into DOM events and sends the canvas
back to this script's own server on 127.0.0.1. A case passes when the canvas equals the end
shot (for a case that names a region, equals it there); a caret that blinks in real time is
allowed one blink to reach the shot's phase.

  browser_test.py BUILD_WEB NATIVE_BUILD             the test
  browser_test.py --measure BUILD_WEB NATIVE_BUILD   page sizes, start times, idle CPU
"""
import html
import http.server
import os
import re
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import threading
import time
import zlib

CLOCK = "2026-12-21 10:00:00"
# name, program, profile (cases of one profile share the browser's storage and the native run
# folder, in this order), script
CASES = [
    ("mathpad-sidebar", "mathpad", "m1", ""),
    ("mathpad-calculator", "mathpad", "m2",
     "key o\nkey Enter\nkey Enter\ntype 3\nkey Enter\ntype 4\nkey Enter\n"),
    # The first start writes the sample test; the second finds it kept (no warning box).
    ("chempad-table", "chempad", "c1", "key Space\nkey Enter\n"),
    ("chempad-oxygen", "chempad", "c1", "key Space\nclick 553 110\n"),
    # Polish letters typed directly (as on a Polish layout) in the search's input line.
    ("chempad-polish-search", "chempad", "c1", "key Space\nkey Ctrl+F\ntype Łódź ąę\n"),
    # The page checks the password against the hash file beside it on the server (PBKDF2, made
    # by tools/web_teacher_password.py); the native run gets the same password from its setting.
    # Right, the formula test shows its hint; wrong, it does not.
    # The page records results, so it asks for the pupil first (the native run too, below).
    ("mathpad-teacher-hash", "mathpad", "m3",
     "key Ctrl+P\ntype %s\nkey Enter\nkey z\nkey t\nkey Enter\ntype Jan\nkey Enter\n"
     "key Enter\n" % "Kwadrat-4"),
    ("mathpad-teacher-wrong", "mathpad", "m4",
     "key Ctrl+P\ntype Kwadrat-5\nkey Enter\nkey z\nkey t\nkey Enter\ntype Jan\nkey Enter\n"
     "key Enter\n"),
]
WEB_PASSWORD = "Kwadrat-4"
# The native runs of those cases take the password from the environment.
NATIVE_ENV = {"mathpad-teacher-hash": {"MATHPAD_TEACHER_PASSWORD": WEB_PASSWORD,
                                       "TUTOR_RESULTS_FILE": "wyniki.csv"},
              "mathpad-teacher-wrong": {"MATHPAD_TEACHER_PASSWORD": WEB_PASSWORD,
                                        "TUTOR_RESULTS_FILE": "wyniki.csv"}}
# The page hashes in real time, so the question drawn from the clock after it may differ from
# the native run's: those cases compare only the "Pomoc: " that starts the hint line (x, y, w, h).
REGIONS = {"mathpad-teacher-hash": (78, 67, 56, 8), "mathpad-teacher-wrong": (78, 67, 56, 8)}
WIDTH = 640
WEB_PASSWORD_TOOL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools",
                                 "web_teacher_password.py")
PAGE_TIMEOUT_S = 90
DRIVER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "test_driver.js")
PAGES = ("mathpad.html", "chempad.html")
IDLE_PROBE_S = 5


class Results:
    def __init__(self):
        self.lock = threading.Condition()
        self.posts = {}

    def put(self, case, what, body):
        with self.lock:
            self.posts.setdefault(case, {})[what] = body
            self.lock.notify_all()

    def wait_done(self, case, timeout):
        end = time.monotonic() + timeout
        with self.lock:
            while "done" not in self.posts.get(case, {}):
                left = end - time.monotonic()
                if left <= 0:
                    return None
                self.lock.wait(left)
            return self.posts[case]


def make_server(web_dir, script_dir, results, served_dir):
    class Handler(http.server.SimpleHTTPRequestHandler):
        def __init__(self, *args, **kwargs):
            super().__init__(*args, directory=web_dir, **kwargs)

        def translate_path(self, path):
            if path.startswith("/scripts/"):
                name = os.path.basename(path.split("?")[0])
                return os.path.join(script_dir, name)
            if path.split("?")[0] == "/test-driver.js":
                return DRIVER
            # The teacher password's hash file, as a server folder would hold it.
            if re.fullmatch(r"/(mathpad|chempad)-teacher-password", path.split("?")[0]):
                return os.path.join(served_dir, path.split("?")[0].lstrip("/"))
            return super().translate_path(path)

        def do_GET(self):
            # A page asked for with ?script=NAME gets the driver that plays that script.
            page, _, query = self.path.partition("?")
            script = re.search(r"(?:^|&)script=([A-Za-z0-9_-]+)(?:&|$)", query)
            if page.lstrip("/") not in PAGES or not script:
                return super().do_GET()
            with open(os.path.join(web_dir, page.lstrip("/")), encoding="utf-8") as f:
                text = f.read()
            tag = '<script src="/test-driver.js" data-script="%s"></script>\n' % html.escape(
                script.group(1))
            body = text.replace("</body>", tag + "</body>", 1).encode("utf-8")
            self.send_response(200)
            self.send_header("Content-Type", "text/html; charset=utf-8")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

        def do_POST(self):
            parts = self.path.split("/")
            length = int(self.headers.get("Content-Length", 0))
            body = self.rfile.read(length)
            if len(parts) == 4 and parts[1] == "result":
                results.put(parts[2], parts[3], body)
                self.send_response(204)
            else:
                self.send_response(404)
            self.end_headers()

        def log_message(self, *args):
            pass

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def find_chromium():
    for name in (os.environ.get("CHROMIUM"), "chromium", "chromium-browser", "google-chrome"):
        if name and shutil.which(name):
            return shutil.which(name)
    return None


def start_browser(chromium, profile, url):
    args = [chromium, "--headless", "--disable-gpu", "--no-first-run",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            "--disable-quic", "--user-data-dir=" + profile, "--window-size=800,600", url]
    # Chromium refuses to start as root with its sandbox; the project's users are not root.
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        args.insert(1, "--no-sandbox")
    return subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                            start_new_session=True)


def stop_browser(browser):
    try:
        os.killpg(browser.pid, signal.SIGTERM)
        browser.wait(timeout=10)
    except (ProcessLookupError, subprocess.TimeoutExpired):
        os.killpg(browser.pid, signal.SIGKILL)
        browser.wait()


def read_png_rgb(path):
    """Our own screenshots: 8-bit palette, filter 0 on every row."""
    with open(path, "rb") as f:
        data = f.read()
    pos, idat, palette, width, height = 8, b"", b"", 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        chunk = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height = struct.unpack(">II", chunk[:8])
            assert chunk[8:10] == b"\x08\x03", "an 8-bit palette PNG"
        elif kind == b"PLTE":
            palette = chunk
        elif kind == b"IDAT":
            idat += chunk
        pos += 12 + length
    raw = zlib.decompress(idat)
    rgb = bytearray()
    for y in range(height):
        row = raw[y * (width + 1):(y + 1) * (width + 1)]
        assert row[0] == 0, "filter type 0"
        for index in row[1:]:
            rgb += palette[3 * index:3 * index + 3]
    return width, height, bytes(rgb)


def write_png_rgba(path, width, height, rgba):
    raw = b"".join(b"\x00" + rgba[y * width * 4:(y + 1) * width * 4] for y in range(height))

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


def differing_pixels(rgb, rgba, region=None):
    if len(rgba) != len(rgb) // 3 * 4:
        return len(rgb) // 3
    if region:
        x0, y0, w, h = region
        pixels = [y * WIDTH + x for y in range(y0, y0 + h) for x in range(x0, x0 + w)]
    else:
        pixels = range(len(rgb) // 3)
    return sum(1 for i in pixels if rgb[3 * i:3 * i + 3] != rgba[4 * i:4 * i + 3])


def shipped_without_driver(web):
    """The pages as built load no test driver, and the folder holds none."""
    found = [name for name in os.listdir(web) if "driver" in name]
    for name in PAGES + ("page.js",):
        with open(os.path.join(web, name), encoding="utf-8") as f:
            if "driver" in f.read():
                found.append(name)
    return found


def run_native(native, program, run_dir, script, shot, env=None):
    binary = os.path.join(native, program)
    # The machine's own teacher password settings are never read.
    environment = dict(os.environ, PANEKIT_TUTORS_SETTINGS=os.path.join(run_dir, "settings"),
                       **(env or {}))
    result = subprocess.run([binary, "--headless", "--clock", CLOCK, "--script", script,
                             "--end-shot", shot], cwd=run_dir, stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE, timeout=60, env=environment)
    if result.returncode != 3 or not os.path.exists(shot):
        raise RuntimeError("%s --headless ended with %d: %s" %
                           (program, result.returncode, result.stderr.decode(errors="replace")))


def page_url(port, program, script_name):
    return ("http://127.0.0.1:%d/%s.html?clock=%s&script=%s" %
            (port, program, CLOCK.replace(" ", "%20"), script_name))


def run_case(case, chromium, port, results, native, work, out_dir):
    name, program, profile, script = case
    script_path = os.path.join(work, "scripts", name + ".txt")
    with open(script_path, "w") as f:
        f.write(script)
    run_dir = os.path.join(work, "run-" + profile)
    if not os.path.exists(run_dir):
        os.makedirs(run_dir)
        if program == "chempad":
            source = os.path.join(native, "chempad-run")
            for entry in ("DATA", "CH-INFO.PTC", "Ch-Menu.MEN"):
                copy = shutil.copytree if entry == "DATA" else shutil.copy
                copy(os.path.join(source, entry), os.path.join(run_dir, entry))
    shot = os.path.join(out_dir, name + "-headless.png")
    run_native(native, program, run_dir, script_path, shot, NATIVE_ENV.get(name, {}))
    width, height, expected = read_png_rgb(shot)

    browser = start_browser(chromium, os.path.join(work, "profile-" + profile),
                            page_url(port, program, name))
    try:
        posts = results.wait_done(name, PAGE_TIMEOUT_S)
    finally:
        stop_browser(browser)
    if posts is None:
        return False, "the page sent no result within %d s" % PAGE_TIMEOUT_S
    frames = [posts[k] for k in sorted((k for k in posts if k.startswith("frame-")),
                                       key=lambda k: int(k.split("-")[1]))]
    ready_ms, rest_ms = posts.get("start-ms", b"? ?").decode().split()
    counts = [differing_pixels(expected, frame, REGIONS.get(name)) for frame in frames]
    for index, count in enumerate(counts):
        if count == 0:
            return True, ("canvas equal to the headless shot (picture %d of %d); "
                          "program started %s ms, first screen %s ms after the page opened" % (
                              index + 1, len(frames), ready_ms, rest_ms))
    for index, frame in enumerate(frames):
        write_png_rgba(os.path.join(out_dir, "%s-browser-%d.png" % (name, index)), width, height, frame)
    return False, "canvas differs from the headless shot in %s pixels (pictures in %s)" % (
        min(counts) if counts else "all", out_dir)


def cpu_ticks(pid):
    try:
        with open("/proc/%d/stat" % pid) as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return int(fields[11]) + int(fields[12])
    except OSError:
        return 0


def renderer_pids(root):
    """Chromium's renderer processes under the browser started as root."""
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/cmdline" % entry, "rb") as f:
                cmdline = f.read()
            with open("/proc/%s/stat" % entry) as f:
                session = int(f.read().rsplit(")", 1)[1].split()[3])
        except OSError:
            continue
        if session == root and b"--type=renderer" in cmdline:
            found.append(int(entry))
    return found


def measure(chromium, port, results, web, work):
    hz = os.sysconf("SC_CLK_TCK")
    for program, files in (("mathpad", ("mathpad.html", "page.js", "mathpad.js", "mathpad.wasm")),
                           ("chempad", ("chempad.html", "page.js", "chempad.js", "chempad.wasm",
                                        "chempad.data"))):
        size = sum(os.path.getsize(os.path.join(web, f)) for f in files)
        name = "measure-" + program
        with open(os.path.join(work, "scripts", name + ".txt"), "w") as f:
            f.write("key Space\n" if program == "chempad" else "")
        begin = time.monotonic()
        browser = start_browser(chromium, os.path.join(work, "profile-" + name),
                                page_url(port, program, name))
        try:
            posts = results.wait_done(name, PAGE_TIMEOUT_S)
            if posts is None:
                print("%s: no answer from the page" % program)
                continue
            begin_to_done = time.monotonic() - begin
            time.sleep(1)
            pids = renderer_pids(browser.pid)
            before = sum(cpu_ticks(p) for p in pids)
            time.sleep(IDLE_PROBE_S)
            after = sum(cpu_ticks(p) for p in pids)
        finally:
            stop_browser(browser)
        ready_ms, rest_ms = posts["start-ms"].decode().split()
        print("%s: %.0f KB in %d files; program started %s ms and its first screen waited for "
              "input %s ms after the page opened (browser start to result %.1f s); renderer "
              "CPU while idle: %.2f%% of a core over %d s (%d renderer processes)" % (
                  program, size / 1024, len(files), ready_ms, rest_ms, begin_to_done,
                  100.0 * (after - before) / hz / IDLE_PROBE_S, IDLE_PROBE_S, len(pids)))


def main():
    args = sys.argv[1:]
    measuring = args[:1] == ["--measure"]
    if measuring:
        args = args[1:]
    if len(args) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    web, native = (os.path.abspath(a) for a in args)
    chromium = find_chromium()
    if not chromium:
        print("browser test: no chromium on PATH (or in $CHROMIUM)", file=sys.stderr)
        return 1
    work = tempfile.mkdtemp(prefix="browser-test-%d-" % os.getpid())
    # Beside the native build, so the pages' folder holds only what a web server needs.
    out_dir = os.path.join(native, "browser-test")
    os.makedirs(os.path.join(work, "scripts"))
    os.makedirs(out_dir, exist_ok=True)
    served = os.path.join(work, "served")
    os.makedirs(served)
    made = subprocess.run([sys.executable, WEB_PASSWORD_TOOL, "mathpad", served],
                          input="%s\n%s\n" % (WEB_PASSWORD, WEB_PASSWORD), text=True,
                          capture_output=True, timeout=60)
    if made.returncode != 0:
        print("browser test: the web password tool failed: " + made.stderr, file=sys.stderr)
        return 1
    results = Results()
    server = make_server(web, os.path.join(work, "scripts"), results, served)
    port = server.server_address[1]
    try:
        if measuring:
            measure(chromium, port, results, web, work)
            return 0
        passed = failed = 0
        leaks = shipped_without_driver(web)
        print("%s shipped-pages: %s" % ("FAIL" if leaks else "PASS",
                                        "the test driver in " + ", ".join(leaks) if leaks
                                        else "no test driver in the built pages"), flush=True)
        passed += not leaks
        failed += bool(leaks)
        for case in CASES:
            try:
                ok, detail = run_case(case, chromium, port, results, native, work, out_dir)
            except (RuntimeError, OSError, subprocess.TimeoutExpired) as error:
                ok, detail = False, str(error)
            print("%s %s: %s" % ("PASS" if ok else "FAIL", case[0], detail), flush=True)
            passed += ok
            failed += not ok
        print("browser test: %d passed, %d failed" % (passed, failed))
        return 0 if failed == 0 else 1
    finally:
        server.shutdown()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
