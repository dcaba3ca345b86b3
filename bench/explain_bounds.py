#!/usr/bin/env python3
"""The bounds of -x: grelk -x on grammars whose conflicts are very many, or between very many
rules, against a target of 2 seconds and 200 MB each.

The families:

    equal N        s : a s | ;  a : a s | a s | ... (N alternatives) | ;
                   three blocks, the last between N + 1 rules
    empty N        s : | s a1 | ... | s aN ;  ai : | Ti
                   one state in which N + 1 tokens each meet a shift or an acceptance and
                   N empty rules: about N * (N + 1) conflicts in N + 1 blocks
    chosen N       s : | s a ;  a : a1 | ... | aN ;  ai : | Ti
                   the same through one more nonterminal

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
GRAMMARS = [("equal", 160), ("equal", 320), ("equal", 640), ("equal", 1280),
            ("empty", 640), ("chosen", 640)]


def grammar(family, n):
    tokens = "%token " + " ".join(f"T{i}" for i in range(n)) + "\n"
    empties = "".join(f"a{i} : | T{i} ;\n" for i in range(n))
    if family == "equal":
        return "%%\ns : a s | ;\na : " + " | ".join(["a s"] * n) + " | ;\n"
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
    samples = {(key, flags): ([], []) for key in paths for flags in ("plain", "-x")}
    for _ in range(args.runs):
        for key, path in paths.items():  # interleaved against drifts of the load
            for flags in ("plain", "-x"):
                argv = [grelk, path] if flags == "plain" else [grelk, "-x", path]
                t, m = explain_cost.measure(tool, argv, work)
                samples[key, flags][0].append(t)
                samples[key, flags][1].append(m)

    failed = False
    print("| grammar | plain ms | plain KiB | -x ms | -x KiB | target |")
    print("|---|---:|---:|---:|---:|---|")
    for key in paths:
        plain_t, plain_m = (statistics.median(v) for v in samples[key, "plain"])
        x_t, x_m = (statistics.median(v) for v in samples[key, "-x"])
        met = x_t <= SECONDS and x_m <= KIB
        failed = failed or not met
        print(f"| {key[0]} {key[1]} | {plain_t * 1000:.1f} | {plain_m:.0f} | {x_t * 1000:.1f} | "
              f"{x_m:.0f} | {'met' if met else 'MISSED'} |")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
