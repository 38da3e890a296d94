#!/bin/sh
# tools/check_format.sh on files of a fresh folder: it lists and fails on a file that differs
# from .clang-format, passes one that matches, and only reports in advisory mode.
#   check_format_test.sh CHECK_FORMAT_SCRIPT
set -u
check=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/check-format-$$-XXXXXX")
trap 'rm -rf "$work"' EXIT
printf 'int  f( int x ) {return x;}\n' >"$work/bad.cpp"
printf 'int f(int x) {\n    return x;\n}\n' >"$work/good.cpp"
failures=0
# expect: mode, file, exit code, whether the file is listed
expect() {
    out=$(env PANEKIT_FORMAT_ADVISORY="$1" "$check" "$work/$2" 2>&1)
    code=$?
    listed=no
    printf '%s\n' "$out" | grep -qx "$work/$2" && listed=yes
    if [ "$code" != "$3" ] || [ "$listed" != "$4" ]; then
        echo "FAIL advisory=$1 $2: exit $code (want $3), listed $listed (want $4): $out"
        failures=$((failures + 1))
    fi
}
expect 0 bad.cpp 1 yes
expect 0 good.cpp 0 no
expect 1 bad.cpp 0 yes
expect 1 good.cpp 0 no
echo "check_format: $failures problems"
[ "$failures" -eq 0 ]
