#!/usr/bin/env python3
"""Both programs' web pages in headless Chromium: per waiting screen, the CPU that the
browser's processes use while it waits (from /proc/PID/schedstat, in microseconds), the
renderer's share alone, and the page's wakeups and presents per second.

    bench/web_idle_bench.py [--web build-web] [--seconds 10]

Goals: at most 0.2 % of a core on a static page and 1 % at an input line (the renderer);
no wakeups on a static page, two a second at a blinking caret, one a minute at a clock.
"""
import argparse
import functools
import http.server
import os
import shutil
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import devtools  # noqa: E402

CLOCK = "2026-12-21 10:00:00"
# name, program, keys that reach the screen (code, key, ctrl), goal for the renderer in % of a
# core.
SCREENS = [
    ("mathpad sidebar", "mathpad", [], 0.2),
    ("mathpad input line", "mathpad", [("KeyO", "o", False), ("Enter", "Enter", False),
                                        ("Enter", "Enter", False)], 1.0),
    ("mathpad Date & Time", "mathpad", [("KeyT", "t", True)], 0.2),
    ("chempad table", "chempad", [("Space", " ", False), ("Enter", "Enter", False)], 0.2),
    ("chempad test question", "chempad", [("Space", " ", False), ("Enter", "Enter", False),
                                          ("KeyG", "g", True), ("KeyL", "l", False),
                                          ("Enter", "Enter", False)], 1.0),
]


VIRTUAL_KEYS = {"Enter": 13, "Space": 32}


def cpu_us(pid):
    try:
        with open("/proc/%d/schedstat" % pid) as f:
            return int(f.read().split()[0]) // 1000
    except OSError:
        return 0


def session_processes(session):
    """Chromium's processes of the session: pid, whether it is a renderer."""
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % entry) as f:
                if int(f.read().rsplit(")", 1)[1].split()[3]) != session:
                    continue
            with open("/proc/%s/cmdline" % entry, "rb") as f:
                found.append((int(entry), b"--type=renderer" in f.read()))
        except OSError:
            continue
    return found


def serve(folder):
    class Quiet(http.server.SimpleHTTPRequestHandler):
        def log_message(self, *args):
            pass

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0),
                                             functools.partial(Quiet, directory=folder))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def measure(chromium, port, screen, seconds, work):
    name, program, keys, goal = screen
    browser = devtools.Browser(chromium, os.path.join(work, "profile-" + name.replace(" ", "-")
                                                      .replace("&", "and")))
    try:
        tab = browser.open_tab("http://127.0.0.1:%d/%s.html?clock=%s" % (
            port, program, CLOCK.replace(" ", "%20")))
        rested = "Panekit.resting && Panekit.restCount > %d"
        if not tab.wait_for(rested % 0, 60):
            return None
        for code, key, ctrl in keys:
            count = tab.evaluate("Panekit.restCount")
            # A real key event of the browser's, as a keyboard gives it.
            for kind in ("keyDown", "keyUp"):
                tab.send("Input.dispatchKeyEvent", {
                    "type": kind, "key": key, "code": code, "modifiers": 2 if ctrl else 0,
                    "windowsVirtualKeyCode": VIRTUAL_KEYS.get(code, ord(key.upper()[0]))})
            tab.wait_for(rested % count, 20)
        time.sleep(1)
        processes = session_processes(browser.process.pid)
        # Pages built before the page counted its wakeups give -1 for them.
        counters = "[Panekit.wakeCount === undefined ? -1 : Panekit.wakeCount, Panekit.presentCount]"
        wakes0, presents0 = tab.evaluate(counters)
        before = {pid: cpu_us(pid) for pid, _ in processes}
        begin = time.monotonic()
        time.sleep(seconds)
        after = {pid: cpu_us(pid) for pid, _ in processes}
        span = time.monotonic() - begin
        wakes1, presents1 = tab.evaluate(counters)
    finally:
        browser.close()
    used = {pid: after[pid] - before[pid] for pid in before}
    renderer = sum(used[pid] for pid, is_renderer in processes if is_renderer)
    return (100.0 * renderer / 1e6 / span, 100.0 * sum(used.values()) / 1e6 / span,
            (wakes1 - wakes0) / span if wakes0 >= 0 else float("nan"),
            (presents1 - presents0) / span, goal)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--web", default="build-web")
    parser.add_argument("--seconds", type=float, default=10)
    args = parser.parse_args()
    chromium = devtools.find_chromium()
    if not chromium:
        print("no chromium on PATH (or in $CHROMIUM)", file=sys.stderr)
        return 1
    work = tempfile.mkdtemp(prefix="web-idle-bench-%d-" % os.getpid())
    server = serve(os.path.abspath(args.web))
    try:
        print("%-24s %10s %10s %9s %10s  %s" % ("screen", "renderer %", "browser %", "wakes/s",
                                               "presents/s", "goal (renderer)"))
        for screen in SCREENS:
            figures = measure(chromium, server.server_address[1], screen, args.seconds, work)
            if figures is None:
                print("%-24s the page did not start" % screen[0])
                continue
            renderer, total, wakes, presents, goal = figures
            print("%-24s %10.3f %10.3f %9.2f %10.2f  %.1f %s" % (
                screen[0], renderer, total, wakes, presents, goal,
                "ok" if renderer <= goal else "OVER"), flush=True)
    finally:
        server.shutdown()
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
