#!/usr/bin/env python3
"""The cost of -x: grelk with and without conflict explanations on grammars with conflicts.

The grammars are the benchmark language of gen_grammar.py with two edits that bring in
conflicts of both kinds: INC loses its precedence (a %token line instead of its share of
"%left INC DEC"), so every operator state conflicts with the postfix increment, and ten rules
"primary : alias_K TOKEN IDENT ; alias_K : IDENT" make IDENT before each of ten operator
tokens a reduce/reduce conflict. With the dangling else that gives 31 shift/reduce and 10
reduce/reduce conflicts. The first grammar (565 rules, seed 17) has 1,339 states; the target
is that -x costs at most 3 times the plain run there. A larger one shows how the cost grows.

    python3 bench/explain_cost.py                    build (Release), generate, measure
    python3 bench/explain_cost.py --runs 51 --grelk build/grelk

The build goes to build-bench-explain/, the scratch files to build-bench-explain/work/.
Exits with status 1 when the target is missed.
"""

import argparse
import io
import os
import re
import shutil
import statistics
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, HERE)
import gen_grammar  # noqa: E402

TARGET = 3.0                      # -x time / plain time on the first grammar
GRAMMARS = [(565, 17, 1339), (2000, gen_grammar.DEFAULT_SEED, None)]  # rules, seed, states
ALIAS_TOKENS = ["'('", "'['", "'.'", "'+'", "'-'", "'*'", "'/'", "'%'", "SHL", "SHR"]
CONFLICTS = (31, 10)


def sh(cmd, **kw):
    return subprocess.run(cmd, check=True, **kw)


def build(build_dir, jobs):
    sh(["cmake", "-S", ROOT, "-B", build_dir, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release",
        "-DBUILD_TESTING=OFF"], stdout=subprocess.DEVNULL)
    sh(["cmake", "--build", build_dir, "-j", str(jobs), "--target", "grelk"],
       stdout=subprocess.DEVNULL)
    return os.path.join(build_dir, "grelk")


def conflict_grammar(rules, seed):
    g = gen_grammar.build(rules, seed)
    out = io.StringIO()
    gen_grammar.write_grammar(g, "c", out)
    text = out.getvalue()
    assert "%left INC DEC\n" in text
    text = text.replace("%left INC DEC\n", "%token INC\n%left DEC\n")
    extra = "".join(f"primary : alias_{k} {t} IDENT ;\nalias_{k} : IDENT ;\n"
                    for k, t in enumerate(ALIAS_TOKENS))
    first = text.index("%%\n")
    second = text.index("\n%%\n", first + 3) + 1  # the rules end here
    return text[:second] + extra + text[second:]


def measure(tool, argv, cwd):
    out = subprocess.run([tool, *argv], cwd=cwd, check=True, stdout=subprocess.PIPE,
                         text=True).stdout.split()
    if int(out[2]) != 0:
        sys.exit(f"explain_cost: {' '.join(argv)} ended with status {out[2]}")
    return float(out[0]), int(out[1])


def check_grammar(grelk, path, cwd, states):
    proc = subprocess.run([grelk, "-v", path], cwd=cwd, capture_output=True, text=True,
                          check=True)
    with open(os.path.join(cwd, "y.output")) as f:
        last = f.read().splitlines()[-1]
    found = int(re.match(r"\d+ grammar rules, (\d+) states", last).group(1))
    m = re.search(r"(\d+) shift/reduce conflicts, (\d+) reduce/reduce conflicts", proc.stderr)
    conflicts = (int(m.group(1)), int(m.group(2))) if m else None
    if conflicts != CONFLICTS or (states is not None and found != states):
        sys.exit(f"explain_cost: {path} has {found} states and conflicts {conflicts}, "
                 f"expected {states} and {CONFLICTS}")
    return found


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--grelk", help="a built grelk (default: build a Release one)")
    ap.add_argument("--runs", type=int, default=31, help="rounds of measurement")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    args = ap.parse_args()
    build_dir = os.path.join(ROOT, "build-bench-explain")
    grelk = os.path.abspath(args.grelk) if args.grelk else build(build_dir, args.jobs)
    work = os.path.join(build_dir, "work")
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    tool = os.path.join(work, "measure")
    sh(["cc", "-O2", "-o", tool, os.path.join(HERE, "measure.c")])

    configs = [("plain", []), ("-x", ["-x"]), ("-v", ["-v"]), ("-v -x", ["-v", "-x"])]
    failed = False
    print("| grammar | states | run | median ms | peak KiB |")
    print("|---|---|---|---|---|")
    for rules, seed, states in GRAMMARS:
        path = os.path.join(work, f"c{rules}.y")
        with open(path, "w") as f:
            f.write(conflict_grammar(rules, seed))
        run_dir = os.path.join(work, f"run{rules}")
        os.makedirs(run_dir)
        found = check_grammar(grelk, path, run_dir, states)
        samples = {name: ([], []) for name, _ in configs}
        for name, flags in configs:
            measure(tool, [grelk, *flags, path], run_dir)  # warms the caches
        for _ in range(args.runs):
            for name, flags in configs:  # interleaved against drifts of the load
                t, m = measure(tool, [grelk, *flags, path], run_dir)
                samples[name][0].append(t)
                samples[name][1].append(m)
        median = {name: statistics.median(ts) for name, (ts, _) in samples.items()}
        for name, (ts, ms) in samples.items():
            print(f"| {rules} rules, seed {seed} | {found} | {name} | "
                  f"{median[name] * 1000:.2f} | {statistics.median(ms):.0f} |")
        ratio = median["-x"] / median["plain"]
        ratio_v = median["-v -x"] / median["-v"]
        verdict = ""
        if states is not None:
            verdict = f" (target at most {TARGET:g}: {'met' if ratio <= TARGET else 'MISSED'})"
            failed = failed or ratio > TARGET
        print(f"|  |  | -x / plain {ratio:.2f}{verdict}, -v -x / -v {ratio_v:.2f} |  |  |")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
