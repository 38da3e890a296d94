#!/usr/bin/env python3
"""The build settings the README names are the build's: a fresh native configure with every
native entry of the README's table at the default it gives uses each one and keeps that value;
every web entry is a cache entry of the web build's files.

  readme_settings_test.py SOURCE_DIR CMAKE
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile


def table_rows(readme):
    """(name, default, build) of each row of the table of build settings."""
    with open(readme, encoding="utf-8") as f:
        text = f.read()
    start = text.index("Build settings (cache entries")
    rows = []
    for line in text[start:].splitlines()[1:]:
        match = re.match(r"\| `([A-Z0-9_]+)` \| (.*?) \| (native|web) \|", line)
        if match:
            default = match.group(2)
            default = default[1:-1] if default.startswith("`") else ""
            rows.append((match.group(1), default, match.group(3)))
        elif rows and not line.startswith("|"):
            break
    return rows


def cached_value(cache, name):
    match = re.search(r"^%s:[A-Z]+=(.*)$" % re.escape(name), cache, re.M)
    return match.group(1) if match else None


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    source, cmake = sys.argv[1:]
    rows = table_rows(os.path.join(source, "README.md"))
    native = [r for r in rows if r[2] == "native"]
    web = [r for r in rows if r[2] == "web"]
    failures = []
    if not native or not web:
        failures.append("the README's table of build settings has no native or no web rows")

    work = tempfile.mkdtemp(prefix="readme-settings-%d-" % os.getpid())
    try:
        args = [cmake, "-S", source, "-B", work]
        args += ["-D%s=%s" % (name, default) for name, default, _ in native]
        run = subprocess.run(args, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                             timeout=240)
        if run.returncode != 0:
            failures.append("configure failed:\n" + run.stdout[-3000:])
        unused = re.search(r"Manually-specified variables were not used by the project:\n\n"
                           r"((?:    \S+\n)+)", run.stdout)
        if unused:
            failures.append("not build settings: " + " ".join(unused.group(1).split()))
        cache_file = os.path.join(work, "CMakeCache.txt")
        cache = open(cache_file, encoding="utf-8").read() if os.path.exists(cache_file) else ""
        for name, default, _ in native:
            value = cached_value(cache, name)
            if value != default:
                failures.append("%s: the cache has %r, the README %r" % (name, value, default))
    finally:
        shutil.rmtree(work, ignore_errors=True)

    web_files = ""
    web_dir = os.path.join(source, "panekit/platform/web")
    for name in sorted(os.listdir(web_dir)):
        if name.endswith(".cmake"):
            with open(os.path.join(web_dir, name), encoding="utf-8") as f:
                web_files += f.read()
    for name, default, _ in web:
        match = re.search(r"set\(%s (\S+) CACHE" % re.escape(name), web_files)
        if not match:
            failures.append("%s: no cache entry of the web build" % name)
        elif match.group(1).strip('"') != default:
            failures.append("%s: the web build's default is %s, the README %r" % (
                name, match.group(1), default))

    for failure in failures:
        print("FAIL " + failure)
    print("README build settings: %d native configured, %d web found, %d problems" % (
        len(native), len(web), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
