#!/usr/bin/env python3
"""Both programs in real windows on a private Xvfb: per waiting screen and window scale, the
CPU share while it waits (from the kernel's per-thread run time, in microseconds), wakeups a
second (context switches of all its threads), presents per second, peak resident memory, start
to the first frame with content, and key-to-present latency. The programs log their presents
and keys when PANEKIT_PRESENT_LOG names a file.

    bench/window_idle_bench.py [--build build] [--seconds 5] [--scales 1,2]

--build may also name a folder holding only the two programs and chempad-run/ (an older build
to compare with). Its present log may not say which frames were blank: the first frame with
content is then taken to be the second present (the first is the black window), marked "*".

Goals: CPU at most 0.5 % of a core on static screens and 1 % at an input line or the topic
window; no wakeups and 0 presents a second at rest (2 of each with a blinking caret); peak
memory at most 40 MB; first content within 100 ms; key to present within one frame (16.7 ms)
beyond the screen's own waits, 95th percentile included.
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

CLK_TCK = os.sysconf("SC_CLK_TCK")

# name, program, script that reaches the screen, keys for the latency probe (pairs that leave
# the screen as it was), goal for the CPU share in percent of a core.
SCREENS = [
    ("mathpad sidebar", "mathpad", "", [], 0.5),
    ("mathpad pick menu", "mathpad", "key o\n", ["Down", "Up"], 0.5),
    ("mathpad input line", "mathpad", "key o\nkey Enter\nkey Enter\n", ["1", "BackSpace"], 1.0),
    ("chempad table", "chempad", "key Space\n", [], 0.5),
    ("chempad main menu", "chempad", "key Space\nkey F10\n", ["Down", "Up"], 0.5),
    # The pointer leaves the scroll bar: over it, every pass hides it while the thumb flashes.
    ("chempad topic window", "chempad", "key Space\nclick 553 110\nmove 300 300\n", ["Down", "Up"],
     1.0),
    ("chempad test question", "chempad", "key Space\nkey Ctrl+G\nkey l\nkey Enter\n",
     ["x", "BackSpace"], 1.0),
]


def start_xvfb(workdir):
    read_fd, write_fd = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1600x1200x24", "-nolisten", "tcp"],
        pass_fds=[write_fd], stdout=subprocess.DEVNULL, stderr=open(os.path.join(workdir, "xvfb.log"), "w"))
    os.close(write_fd)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_fd, 1)
        if not chunk:
            break
        number += chunk
    os.close(read_fd)
    return server, ":" + number.decode().strip()


def tasks(pid):
    try:
        return os.listdir(f"/proc/{pid}/task")
    except FileNotFoundError:
        return []


def cpu_us(pid):
    """Run time of all the process's threads so far, in microseconds."""
    total_ns = 0
    for tid in tasks(pid):
        try:
            with open(f"/proc/{pid}/task/{tid}/schedstat") as f:
                total_ns += int(f.read().split()[0])
        except (FileNotFoundError, ProcessLookupError):
            continue
    if total_ns:
        return total_ns / 1000.0
    # Without schedstat: the clock ticks of /proc/PID/stat, far coarser.
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) * 1e6 / CLK_TCK


def wakeups(pid):
    """Context switches of all the process's threads so far: each sleep that ended is one."""
    total = 0
    for tid in tasks(pid):
        try:
            with open(f"/proc/{pid}/task/{tid}/status") as f:
                for line in f:
                    if line.startswith(("voluntary_ctxt_switches:", "nonvoluntary_ctxt_switches:")):
                        total += int(line.split()[1])
        except (FileNotFoundError, ProcessLookupError):
            continue
    return total


def peak_rss_mb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024.0
    return float("nan")


def read_log(path):
    """(kind, microseconds, detail) per line; detail is "content", "blank" or None."""
    events = []
    try:
        with open(path) as f:
            for line in f:
                parts = line.split()
                if len(parts) in (2, 3):
                    events.append((parts[0], int(parts[1]), parts[2] if len(parts) == 3 else None))
    except FileNotFoundError:
        pass
    return events


def first_content_us(events):
    """Time of the first present with content, and whether the log said so or it was guessed."""
    presents = [(t, detail) for kind, t, detail in events if kind == "present"]
    if not presents:
        return None, False
    if any(detail is not None for _, detail in presents):
        return next((t for t, detail in presents if detail == "content"), None), False
    return (presents[1][0] if len(presents) > 1 else None), True


def find_window(env, pid):
    for _ in range(200):
        out = subprocess.run(["xdotool", "search", "--pid", str(pid)], env=env,
                             capture_output=True, text=True).stdout.split()
        if out:
            return out[-1]
        time.sleep(0.05)
    return None


def key_latencies_ms(events, since_us):
    latencies = []
    for i, (kind, t, _) in enumerate(events):
        if kind != "key" or t < since_us:
            continue
        for kind2, t2, _ in events[i + 1:]:
            if kind2 == "present":
                latencies.append((t2 - t) / 1000.0)
                break
            if kind2 == "key":
                break
    return latencies


def percentile(values, p):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(round(p / 100.0 * (len(ordered) - 1))))]


def run_screen(screen, build, display, seconds, scale, workdir):
    name, program, script, keys, cpu_goal = screen
    env = dict(os.environ, DISPLAY=display, SDL_VIDEODRIVER="x11")
    env.pop("WAYLAND_DISPLAY", None)
    run_dir = os.path.join(workdir, f"{name.replace(' ', '-')}-x{scale}")
    os.makedirs(run_dir)
    if program == "chempad":
        shutil.copytree(os.path.join(build, "chempad-run"), run_dir, dirs_exist_ok=True)
        # The sample test is written once, so later starts show no warning.
        subprocess.run([os.path.join(build, "chempad"), "--headless", "--script", "/dev/stdin"],
                       input="key Space\nkey Enter\n", text=True, cwd=run_dir,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    script_path = os.path.join(run_dir, "reach.txt")
    with open(script_path, "w") as f:
        f.write(("wait 2500\n" if program == "mathpad" else "") + script)
    log_path = os.path.join(run_dir, "present.log")
    env["PANEKIT_PRESENT_LOG"] = log_path
    started_us = time.monotonic_ns() // 1000
    proc = subprocess.Popen([os.path.join(build, program), "--scale", str(scale), "--script", script_path],
                            cwd=run_dir, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(4.0)
        window = find_window(env, proc.pid)
        before_presents = sum(1 for kind, _, _ in read_log(log_path) if kind == "present")
        cpu0, wake0 = cpu_us(proc.pid), wakeups(proc.pid)
        t0 = time.monotonic()
        time.sleep(seconds)
        used_us = cpu_us(proc.pid) - cpu0
        woke = wakeups(proc.pid) - wake0
        elapsed = time.monotonic() - t0
        presents = sum(1 for kind, _, _ in read_log(log_path) if kind == "present") - before_presents
        probe_from_us = time.monotonic_ns() // 1000
        if keys and window:
            subprocess.run(["xdotool", "windowfocus", "--sync", window], env=env)
            for _ in range(15):
                for key in keys:
                    subprocess.run(["xdotool", "key", "--clearmodifiers", key], env=env)
                    time.sleep(0.25)
            time.sleep(0.3)
        rss = peak_rss_mb(proc.pid)
    finally:
        proc.kill()
        proc.wait()
    events = read_log(log_path)
    content_us, guessed = first_content_us(events)
    return {
        "name": name,
        "scale": scale,
        "cpu": 100.0 * used_us / 1e6 / elapsed,
        "cpu_goal": cpu_goal,
        "wakeups": woke / elapsed,
        "presents": presents / elapsed,
        "rss": rss,
        "first_content": (content_us - started_us) / 1000.0 if content_us else float("nan"),
        "guessed": guessed,
        "latency": key_latencies_ms(events, probe_from_us),
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default="build")
    parser.add_argument("--seconds", type=float, default=5.0)
    parser.add_argument("--scales", default="1,2", help="window scales to run each screen at")
    args = parser.parse_args()
    for tool in ("Xvfb", "xdotool"):
        if not shutil.which(tool):
            sys.exit(f"{tool} is missing (Debian packages xvfb and xdotool)")
    build = os.path.abspath(args.build)
    scales = [int(s) for s in args.scales.split(",")]
    workdir = tempfile.mkdtemp(prefix="window_idle_bench.")
    server, display = start_xvfb(workdir)
    try:
        rows = [run_screen(s, build, display, args.seconds, scale, workdir)
                for scale in scales for s in SCREENS]
    finally:
        server.terminate()
        server.wait()
        shutil.rmtree(workdir, ignore_errors=True)
    print(f"{'screen':24} {'scale':>5} {'cpu %':>7} {'goal':>5} {'wakeups/s':>9} {'present/s':>9} "
          f"{'peak MB':>8} {'1st content ms':>14} {'key->present ms (median/p95/max, n)':>36}")
    for r in rows:
        lat = r["latency"]
        lat_text = (f"{statistics.median(lat):.1f}/{percentile(lat, 95):.1f}/{max(lat):.1f}, {len(lat)}"
                    if lat else "-")
        first = f"{r['first_content']:.1f}{'*' if r['guessed'] else ''}"
        print(f"{r['name']:24} {r['scale']:5d} {r['cpu']:7.3f} {r['cpu_goal']:5.1f} {r['wakeups']:9.1f} "
              f"{r['presents']:9.2f} {r['rss']:8.1f} {first:>14} {lat_text:>36}")


if __name__ == "__main__":
    main()
