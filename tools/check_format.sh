#!/usr/bin/env bash
# Checks that the C++ sources are as .clang-format lays them out, without changing them.
#
#   tools/check_format.sh           every tracked C++ file of src/, tests/unit/, bench/, tests/fuzz/
#   tools/check_format.sh FILE...   only those files
#
# Prints each place clang-format would change and exits 1 if there is one. To lay out only
# the lines of your own change before committing: git clang-format (or git clang-format main).
set -euo pipefail
cd "$(dirname "$0")/.."

format=clang-format
command -v clang-format-14 >/dev/null 2>&1 && format=clang-format-14
if ! command -v "$format" >/dev/null 2>&1; then
    echo "check_format: clang-format not found" >&2
    exit 1
fi

if [ "$#" -gt 0 ]; then
    files=("$@")
else
    mapfile -t files < <(git ls-files 'src/*.cpp' 'src/*.h' 'tests/unit/*.cpp' 'tests/unit/*.h' \
                                      'bench/*.cpp' 'tests/fuzz/*.cpp')
fi
[ "${#files[@]}" -gt 0 ] || { echo "check_format: no files to check" >&2; exit 1; }

bad=0
for f in "${files[@]}"; do
    if ! "$format" --style=file --dry-run --Werror "$f"; then
        bad=$((bad + 1))
    fi
done
if [ "$bad" -gt 0 ]; then
    echo "check_format: $bad of ${#files[@]} files differ from .clang-format" >&2
    exit 1
fi
echo "check_format: ${#files[@]} files follow .clang-format"
