#!/usr/bin/env bash
# Runs the fuzz target of a GRELK_FUZZ build for a number of seconds.
#
#   tests/fuzz/run_fuzz.sh BUILD_DIR SECONDS [WORKERS [LIBFUZZER_FLAG...]]
#
# Seeds: every grammar of tests/ and examples/ (written afresh by seed_corpus.py) and the kept
# regression inputs. New inputs collect in BUILD_DIR/fuzz/corpus, findings in
# BUILD_DIR/fuzz/artifacts. With one worker the first finding ends the run with a failure;
# with more, the workers run in fork mode and go on past findings, and the script fails at the
# end when any was kept. FUZZ_SEED fixes libFuzzer's random seed, so that a run repeats the
# same inputs in the same order; FUZZ_RUNS bounds their number (CI sets both, so that its
# fuzzing step tries exactly the inputs that were tried here).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source_dir="$(cd "$here/../.." && pwd)"
build="$(cd "$1" && pwd)"
seconds="$2"
workers="${3:-1}"
shift $(( $# < 3 ? $# : 3 ))

target="$build/tests/fuzz/fuzz_grammar"
[ -x "$target" ] || { echo "run_fuzz: $target not built (configure with -DGRELK_FUZZ=ON)" >&2; exit 1; }
work="$build/fuzz"
mkdir -p "$work/corpus" "$work/artifacts"
python3 "$here/seed_corpus.py" --out "$work/seeds" "$source_dir/tests" "$source_dir/examples"

args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384
      -dict="$here/grammar.dict" -artifact_prefix="$work/artifacts/" -print_final_stats=1)
if [ -n "${FUZZ_SEED:-}" ]; then
    args+=(-seed="$FUZZ_SEED")
fi
if [ -n "${FUZZ_RUNS:-}" ]; then
    args+=(-runs="$FUZZ_RUNS")  # with a fixed seed, the same inputs on every machine
fi
if [ "$workers" -gt 1 ]; then
    args+=(-fork="$workers" -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1)
fi
args+=("$@")
before=$(find "$work/artifacts" -type f | wc -l)
ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1 \
    "$target" "${args[@]}" "$work/corpus" "$work/seeds" "$here/regressions"
after=$(find "$work/artifacts" -type f | wc -l)
if [ "$after" -gt "$before" ]; then
    echo "run_fuzz: $((after - before)) new finding(s) in $work/artifacts" >&2
    exit 1
fi
