#!/usr/bin/env bash
# Runs the checks of .clang-tidy over every source of src/ with the compile commands of a
# configured build (default: build/), in parallel. Exits 1 when a check fires.
#
#   tools/check_tidy.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

tidy=clang-tidy-14
runner=run-clang-tidy-14
command -v "$tidy" >/dev/null 2>&1 || tidy=clang-tidy
command -v "$runner" >/dev/null 2>&1 || runner=run-clang-tidy
for tool in "$tidy" "$runner"; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "check_tidy: $tool not found" >&2
        exit 1
    fi
done
if [ ! -f "$build/compile_commands.json" ]; then
    echo "check_tidy: no $build/compile_commands.json; configure the build first" >&2
    exit 1
fi

# run-clang-tidy takes regular expressions for the files: every .cpp below src/.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
"$runner" -clang-tidy-binary "$(command -v "$tidy")" -p "$build" -quiet -j "$(nproc)" \
    "$PWD/src/.*\.cpp\$" > "$log" 2>&1 || status=$?
# Keep the findings: drop the colours, the per-file command lines and the counts of
# warnings from other people's headers.
noise='^(\S*clang-tidy\S* |[0-9]+ warnings? (and [0-9]+ errors? )?generated|Suppressed [0-9]+ warnings'
noise+='|Use -header-filter|$)'
sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -vE "$noise" || true
files=$(grep -cE '^\S*clang-tidy\S* ' "$log" || true)
if [ "$status" -ne 0 ]; then
    echo "check_tidy: clang-tidy found problems in src/ (.clang-tidy lists the checks)" >&2
    exit 1
fi
echo "check_tidy: the $files sources of src/ pass .clang-tidy"
