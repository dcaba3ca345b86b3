#!/usr/bin/env python3
"""The bounds of -x: grelk -x on grammars whose conflicts are very many, or between very many
rules, against a target of 2 seconds and 200 MB each; and the plain run on grammars of very
many nullable nonterminals, whose automaton grows with the square of their number.

The families:

    equal N        s : a s | ;  a : a s | a s | ... (N alternatives) | ;
                   three blocks, the last between N + 1 rules
    empty N        s : | s a1 | ... | s aN ;  ai : | Ti
                   one state in which N + 1 tokens each meet a shift or an acceptance and
                   N empty rules: about N * (N + 1) conflicts in N + 1 blocks
    chosen N       s : | s a ;  a : a1 | ... | aN ;  ai : | Ti
                   the same through one more nonterminal
    nullable N     s : a1 s | ... | aN s | ;  ai : ;
                   N + 1 states where N + 1 empty rules meet on $end, each entered by N + 1
                   gotos and with N + 1 nullable successors: N * (N + 1) conflicts
    looping N      s : a1 s | ... | aN s | ;  ai : ai s | ;
                   the same, and each ai derives itself: with N = 639, 640 nullable
                   nonterminals and 409,599 conflicts

The nullable families run plainly at N = 160 to 1280, with -x up to 640: from N to 2N their
gotos and reductions grow 4 times, and the plain run's time and memory at 1280 may grow at
most GROWTH times those at 640 (a relation of gotos by nullable successors would grow 8
times).

    python3 bench/explain_bounds.py                    build (Release), generate, measure
    python3 bench/explain_bounds.py --runs 5 --grelk build/grelk

The build goes to build-bench-explain/ (shared with explain_cost.py), the scratch files to
build-bench-explain/bounds/. Each grammar runs plainly and with -x, in rounds; the medians of
wall time and peak memory come from measure.c, with the output thrown away. Exits with
status 1 when a target is missed.
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, HERE)
import explain_cost  # noqa: E402

SECONDS = 2.0     # -x on each grammar, at most
KIB = 200 * 1024  # peak resident memory of -x, at most
GROWTH = 6.0      # plain run of a nullable family, 1280 over 640, at most; the load moves it
GRAMMARS = [("equal", 160), ("equal", 320), ("equal", 640), ("equal", 1280),
            ("empty", 640), ("chosen", 640),
            ("nullable", 160), ("nullable", 320), ("nullable", 640), ("nullable", 1280),
            ("looping", 160), ("looping", 320), ("looping", 639), ("looping", 1280)]
PLAIN_ONLY = {("nullable", 1280), ("looping", 1280)}  # -x writes N * N blocks' lines


def grammar(family, n):
    tokens = "%token " + " ".join(f"T{i}" for i in range(n)) + "\n"
    empties = "".join(f"a{i} : | T{i} ;\n" for i in range(n))
    if family == "equal":
        return "%%\ns : a s | ;\na : " + " | ".join(["a s"] * n) + " | ;\n"
    if family in ("nullable", "looping"):
        body = "a{0} : ;\n" if family == "nullable" else "a{0} : a{0} s | ;\n"
        return ("%%\ns : " + " | ".join(f"a{i} s" for i in range(n)) + " | ;\n"
                + "".join(body.format(i) for i in range(n)))
    if family == "empty":
        return tokens + "%%\ns : | " + " | ".join(f"s a{i}" for i in range(n)) + " ;\n" + empties
    assert family == "chosen"
    return (tokens + "%%\ns : | s a ;\na : " + " | ".join(f"a{i}" for i in range(n)) + " ;\n"
            + empties)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--grelk", help="a built grelk (default: build a Release one)")
    ap.add_argument("--runs", type=int, default=5, help="rounds of measurement")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    args = ap.parse_args()
    build_dir = os.path.join(ROOT, "build-bench-explain")
    grelk = (os.path.abspath(args.grelk) if args.grelk
             else explain_cost.build(build_dir, args.jobs))
    work = os.path.join(build_dir, "bounds")
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    tool = os.path.join(work, "measure")
    explain_cost.sh(["cc", "-O2", "-o", tool, os.path.join(HERE, "measure.c")])

    paths = {}
    for family, n in GRAMMARS:
        path = os.path.join(work, f"{family}{n}.y")
        with open(path, "w") as f:
            f.write(grammar(family, n))
        paths[family, n] = path
    def runs(key):
        return ("plain",) if key in PLAIN_ONLY else ("plain", "-x")

    samples = {(key, flags): ([], []) for key in paths for flags in runs(key)}
    for _ in range(args.runs):
        for key, path in paths.items():  # interleaved against drifts of the load
            for flags in runs(key):
                argv = [grelk, path] if flags == "plain" else [grelk, "-x", path]
                t, m = explain_cost.measure(tool, argv, work)
                samples[key, flags][0].append(t)
                samples[key, flags][1].append(m)

    failed = False
    print("| grammar | plain ms | plain KiB | -x ms | -x KiB | target |")
    print("|---|---:|---:|---:|---:|---|")
    medians = {}
    for key in paths:
        for flags in runs(key):
            medians[key, flags] = tuple(statistics.median(v) for v in samples[key, flags])
        plain_t, plain_m = medians[key, "plain"]
        if key in PLAIN_ONLY:
            print(f"| {key[0]} {key[1]} | {plain_t * 1000:.1f} | {plain_m:.0f} | | | |")
            continue
        x_t, x_m = medians[key, "-x"]
        met = x_t <= SECONDS and x_m <= KIB
        failed = failed or not met
        print(f"| {key[0]} {key[1]} | {plain_t * 1000:.1f} | {plain_m:.0f} | {x_t * 1000:.1f} | "
              f"{x_m:.0f} | {'met' if met else 'MISSED'} |")
    print()
    print("| plain run | time, 1280 / 640 | memory, 1280 / 640 | target |")
    print("|---|---:|---:|---|")
    for family, half in (("nullable", 640), ("looping", 639)):
        (t1, m1), (t2, m2) = medians[(family, half), "plain"], medians[(family, 1280), "plain"]
        met = t2 / t1 <= GROWTH and m2 / m1 <= GROWTH
        failed = failed or not met
        print(f"| {family} | {t2 / t1:.2f} | {m2 / m1:.2f} | {'met' if met else 'MISSED'} |")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
