#!/usr/bin/env python3
"""Writes the teacher password's hash for a program's web page.

    python3 tools/web_teacher_password.py mathpad FOLDER_OF_THE_PAGES

Asks twice for the password (without echo; from stdin when it is not a terminal) and writes
FOLDER/<program>-teacher-password: PBKDF2-SHA256 with a random 16-byte salt and 600 000
iterations, which the page checks through the browser's WebCrypto. The file is public on the
server, so anyone may guess against it offline: use a long random password.
"""
import base64
import getpass
import hashlib
import os
import secrets
import sys
import tempfile

ITERATIONS = 600_000
PROGRAMS = ("mathpad", "chempad")
# What the password field of each program can hold.
LONGEST = 29


def b64(data: bytes) -> str:
    return base64.b64encode(data).decode("ascii").rstrip("=")


def ask(prompt: str) -> str:
    if sys.stdin.isatty():
        return getpass.getpass(prompt)
    sys.stderr.write(prompt)
    line = sys.stdin.readline()
    return line.rstrip("\r\n")


def main() -> int:
    if len(sys.argv) != 3 or sys.argv[1] not in PROGRAMS:
        sys.stderr.write("usage: web_teacher_password.py mathpad|chempad FOLDER\n")
        return 2
    program, folder = sys.argv[1], sys.argv[2]
    first = ask("New teacher password: ")
    second = ask("The same again: ")
    if first != second:
        sys.stderr.write(f"{program}: the two passwords differ; nothing was changed\n")
        return 1
    if not first or len(first) > LONGEST:
        sys.stderr.write(f"{program}: the password must have 1 to {LONGEST} characters\n")
        return 1
    salt = secrets.token_bytes(16)
    key = hashlib.pbkdf2_hmac("sha256", first.encode("utf-8"), salt, ITERATIONS)
    text = (f"# The teacher password of {program}'s web page: PBKDF2-SHA256, written by "
            f"tools/web_teacher_password.py.\n$pbkdf2-sha256${ITERATIONS}${b64(salt)}${b64(key)}\n")
    path = os.path.join(folder, f"{program}-teacher-password")
    # Whole or not at all: a temporary file beside it, then a rename.
    handle, temporary = tempfile.mkstemp(dir=folder, prefix=f".{program}-teacher-password.")
    try:
        with os.fdopen(handle, "w", encoding="ascii") as out:
            out.write(text)
            out.flush()
            os.fsync(out.fileno())
        os.chmod(temporary, 0o644)
        os.replace(temporary, path)
    except BaseException:
        os.unlink(temporary)
        raise
    sys.stderr.write(f"{program}: the web page's teacher password is stored in {path}\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
