#!/bin/sh
# tools/check_format.sh on files of a fresh folder: it lists and fails on a file that differs
# from .clang-format and passes one that matches.
#   check_format_test.sh CHECK_FORMAT_SCRIPT
set -u
check=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/check-format-$$-XXXXXX")
trap 'rm -rf "$work"' EXIT
printf 'int  f( int x ) {return x;}\n' >"$work/bad.cpp"
printf 'int f(int x) {\n    return x;\n}\n' >"$work/good.cpp"
failures=0
# expect: file, exit code, whether the file is listed
expect() {
    out=$("$check" "$work/$1" 2>&1)
    code=$?
    listed=no
    printf '%s\n' "$out" | grep -qx "$work/$1" && listed=yes
    if [ "$code" != "$2" ] || [ "$listed" != "$3" ]; then
        echo "FAIL $1: exit $code (want $2), listed $listed (want $3): $out"
        failures=$((failures + 1))
    fi
}
expect bad.cpp 1 yes
expect good.cpp 0 no
echo "check_format: $failures problems"
[ "$failures" -eq 0 ]
