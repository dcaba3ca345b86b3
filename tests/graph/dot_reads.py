#!/usr/bin/env python3
"""Graphviz reads the graph that -g writes: `nop` (Graphviz's reader, which lays nothing out)
reads the graph of the 12,000-rule benchmark grammar, whose dangling-else state reduces on
about 2,000 tokens, and `dot -Tsvg` draws a small automaton whose states list thousands of
tokens and items and whose token names are longer than a quoted string may be.

    dot_reads.py --grelk build/grelk --dot dot --nop nop
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(HERE)), "bench"))
import gen_grammar  # noqa: E402


def wide_grammar(n):
    """x : 'a' reduced on n tokens beside y : 'a', n items after x, a 20,000-byte name."""
    tokens = ["L" * 20000] + [f"A_LONGER_TOKEN_NAME_{k}" for k in range(n)]
    alternatives = ["y 'b'"] + [f"x {t}" for t in tokens]
    return ("%token " + " ".join(tokens) + "\n%%\ns : " + "\n  | ".join(alternatives)
            + " ;\nx : 'a' ;\ny : 'a' ;\n")


def graph_of(grelk, work, name, text):
    with open(os.path.join(work, name + ".y"), "w") as f:
        f.write(text)
    subprocess.run(["grelk", "-g", "-b", name, name + ".y"], executable=grelk, cwd=work,
                   check=True, capture_output=True, timeout=300)
    return os.path.join(work, name + ".dot")


def read_by(command, path):
    proc = subprocess.run(command + [path], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                          text=True, timeout=300)
    if proc.returncode != 0 or proc.stderr:
        print(f"{' '.join(command)} {os.path.basename(path)}: status {proc.returncode}\n"
              + proc.stderr[:2000], file=sys.stderr)
        return False
    return True


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--grelk", required=True)
    ap.add_argument("--dot", required=True)
    ap.add_argument("--nop", required=True)
    args = ap.parse_args()
    work = tempfile.mkdtemp(prefix="grelk-dot-")
    try:
        g = gen_grammar.build(12000, gen_grammar.DEFAULT_SEED)
        with open(os.path.join(work, "bench.y"), "w") as f:
            gen_grammar.write_grammar(g, "c", f)
        subprocess.run(["grelk", "-g", "-b", "bench", "bench.y"], executable=args.grelk,
                       cwd=work, check=True, capture_output=True, timeout=300)
        ok = read_by([args.nop], os.path.join(work, "bench.dot"))
        wide = graph_of(args.grelk, work, "wide", wide_grammar(800))
        ok = read_by([args.dot, "-Tsvg"], wide) and ok
    finally:
        shutil.rmtree(work)
    print("dot_reads: " + ("every graph read" if ok else "FAILED"))
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
