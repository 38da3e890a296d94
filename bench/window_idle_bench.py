#!/usr/bin/env python3
"""Both programs in real windows on a private Xvfb: per waiting screen, the CPU share while
it waits, presents per second, peak resident memory, start to first frame, and key-to-present
latency. The programs log their presents and keys when PANEKIT_PRESENT_LOG names a file.

    bench/window_idle_bench.py [--build build] [--seconds 5]

Goals: CPU at most 0.5 % of a core on static screens and 1 % at an input line or the topic
window; 0 presents a second at rest (2-3 with a blinking caret); peak memory at most 40 MB;
first frame within 100 ms; key to present within one frame (16.7 ms) beyond the screen's own
waits, 95th percentile included.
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


def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])


def peak_rss_mb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024.0
    return float("nan")


def read_log(path):
    events = []
    with open(path) as f:
        for line in f:
            parts = line.split()
            if len(parts) == 2:
                events.append((parts[0], int(parts[1])))
    return events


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
    for i, (kind, t) in enumerate(events):
        if kind != "key" or t < since_us:
            continue
        for kind2, t2 in events[i + 1:]:
            if kind2 == "present":
                latencies.append((t2 - t) / 1000.0)
                break
            if kind2 == "key":
                break
    return latencies


def percentile(values, p):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(round(p / 100.0 * (len(ordered) - 1))))]


def run_screen(screen, build, display, seconds, workdir):
    name, program, script, keys, cpu_goal = screen
    env = dict(os.environ, DISPLAY=display, SDL_VIDEODRIVER="x11")
    env.pop("WAYLAND_DISPLAY", None)
    run_dir = os.path.join(workdir, name.replace(" ", "-"))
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
    proc = subprocess.Popen([os.path.join(build, program), "--scale", "2", "--script", script_path],
                            cwd=run_dir, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(4.0)
        window = find_window(env, proc.pid)
        before_presents = sum(1 for kind, _ in read_log(log_path) if kind == "present")
        ticks = cpu_ticks(proc.pid)
        t0 = time.monotonic()
        time.sleep(seconds)
        used = (cpu_ticks(proc.pid) - ticks) / CLK_TCK
        elapsed = time.monotonic() - t0
        presents = sum(1 for kind, _ in read_log(log_path) if kind == "present") - before_presents
        probe_from_us = time.monotonic_ns() // 1000
        if keys and window:
            subprocess.run(["xdotool", "windowfocus", "--sync", window], env=env)
            for _ in range(15):
                for key in keys:
                    subprocess.run(["xdotool", "key", "--clearmodifiers", key], env=env)
                    time.sleep(0.15)
            time.sleep(0.3)
        rss = peak_rss_mb(proc.pid)
    finally:
        proc.kill()
        proc.wait()
    events = read_log(log_path)
    presents_at = [t for kind, t in events if kind == "present"]
    first_frame_ms = (presents_at[0] - started_us) / 1000.0 if presents_at else float("nan")
    latencies = key_latencies_ms(events, probe_from_us)
    return {
        "name": name,
        "cpu": 100.0 * used / elapsed,
        "cpu_goal": cpu_goal,
        "presents": presents / elapsed,
        "rss": rss,
        "first_frame": first_frame_ms,
        "latency": latencies,
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default="build")
    parser.add_argument("--seconds", type=float, default=5.0)
    args = parser.parse_args()
    for tool in ("Xvfb", "xdotool"):
        if not shutil.which(tool):
            sys.exit(f"{tool} is missing (Debian packages xvfb and xdotool)")
    build = os.path.abspath(args.build)
    workdir = tempfile.mkdtemp(prefix="window_idle_bench.")
    server, display = start_xvfb(workdir)
    try:
        rows = [run_screen(s, build, display, args.seconds, workdir) for s in SCREENS]
    finally:
        server.terminate()
        server.wait()
        shutil.rmtree(workdir, ignore_errors=True)
    print(f"{'screen':24} {'cpu %':>7} {'goal':>5} {'present/s':>9} {'peak MB':>8} "
          f"{'1st frame ms':>12} {'key->present ms (median/p95/max, n)':>36}")
    for r in rows:
        lat = r["latency"]
        lat_text = (f"{statistics.median(lat):.1f}/{percentile(lat, 95):.1f}/{max(lat):.1f}, {len(lat)}"
                    if lat else "-")
        print(f"{r['name']:24} {r['cpu']:7.2f} {r['cpu_goal']:5.1f} {r['presents']:9.2f} "
              f"{r['rss']:8.1f} {r['first_frame']:12.1f} {lat_text:>36}")


if __name__ == "__main__":
    main()
