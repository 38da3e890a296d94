#!/usr/bin/env bash
# Lists the C and C++ files of the repository that clang-format (with .clang-format) would
# change, and fails when there is one. Only tracked files are read; nothing is rewritten.
#   tools/check_format.sh            check every tracked file
#   tools/check_format.sh FILE...    check these files only
set -euo pipefail
cd "$(dirname "$0")/.."

command -v clang-format >/dev/null || { echo "check_format: clang-format is not installed" >&2; exit 1; }

if [ $# -gt 0 ]; then
    files=("$@")
else
    mapfile -t files < <(git ls-files '*.c' '*.cpp' '*.h')
fi

differing=()
for file in "${files[@]}"; do
    # --dry-run -Werror prints a warning and fails for every place it would change.
    if ! clang-format --style="file:$PWD/.clang-format" --dry-run -Werror "$file" >/dev/null 2>&1; then
        differing+=("$file")
    fi
done

if [ ${#differing[@]} -eq 0 ]; then
    echo "check_format: all ${#files[@]} files match .clang-format"
    exit 0
fi
printf '%s\n' "${differing[@]}"
echo "check_format: ${#differing[@]} of ${#files[@]} files differ from .clang-format" \
     "(clang-format -i FILE rewrites one)"
exit 1
