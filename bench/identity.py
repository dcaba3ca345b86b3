#!/usr/bin/env python3
"""Output identity: runs grelk on every benchmark grammar and compares the SHA-256 of every
file it writes (and of its standard error and exit status) with the committed list
bench/identity.sha256, so that no change to the generator alters a byte unnoticed.

    identity.py --grelk build/grelk [--work DIR]            check
    identity.py --grelk build/grelk [--work DIR] --update   rewrite the list, show what moved

The C grammars run plain, with -v and with -d; their Java twins (the same rules with Java
code) run with -J and with -J -d. The grammar files are listed too, so a change of the
generator shows up apart from a change of grelk's output. Besides the benchmark sizes (4450
rules is the largest whose table fitted the old limit of 32,500 cells), the grammars of
edge_grammars.py stand just under each limit that 16-bit numbers once set; they run with the
flags listed there.
"""

import argparse
import hashlib
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import edge_grammars  # noqa: E402
import gen_grammar  # noqa: E402

LIST = os.path.join(HERE, "identity.sha256")
SIZES = [100, 1000, 3000, 4000, 4450]
CONFIGS = [  # (name, grammar language, flags)
    ("plain", "c", []),
    ("v", "c", ["-v"]),
    ("d", "c", ["-d"]),
    ("J", "java", ["-J"]),
    ("Jd", "java", ["-J", "-d"]),
]


def sha(data):
    return hashlib.sha256(data).hexdigest()


def write_grammars(work):
    """The benchmark grammars by (size, language) and the edge grammars by (name, "edge")."""
    paths = {}
    for size in SIZES:
        g = gen_grammar.build(size, gen_grammar.DEFAULT_SEED)
        for lang in ["c", "java"]:
            path = os.path.join(work, f"g{size}{'j' if lang == 'java' else ''}.y")
            with open(path, "w") as out:
                gen_grammar.write_grammar(g, lang, out)
            paths[size, lang] = path
    for name, (build, _) in edge_grammars.GRAMMARS.items():
        path = os.path.join(work, f"{name}.y")
        with open(path, "w") as out:
            out.write(build())
        paths[name, "edge"] = path
    return paths


def run_grelk(grelk, flags, grammar_path, run_dir, prefix, sums):
    """One run in a fresh `run_dir`; adds the sums of its outputs under `prefix`."""
    shutil.rmtree(run_dir, ignore_errors=True)
    os.makedirs(run_dir)
    tmp = os.path.join(run_dir, ".tmp")
    os.mkdir(tmp)
    env = dict(os.environ, TMPDIR=tmp)
    # A relative name: line directives and messages carry it into the outputs.
    grammar = os.path.relpath(grammar_path, run_dir)
    proc = subprocess.run(["grelk", *flags, grammar], executable=grelk, cwd=run_dir,
                          env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    sums[prefix + "stderr"] = sha(proc.stderr)
    sums[prefix + "status"] = sha(b"%d\n" % proc.returncode)
    if os.listdir(tmp):
        sys.exit(f"identity: {prefix}: temporary files left behind: {os.listdir(tmp)}")
    os.rmdir(tmp)
    for entry in sorted(os.listdir(run_dir)):
        with open(os.path.join(run_dir, entry), "rb") as f:
            sums[prefix + entry] = sha(f.read())


def collect(grelk, work):
    """Returns {listed name: sha256} for the grammars and every output of every run."""
    sums = {}
    paths = write_grammars(work)
    for (size, lang), path in sorted(paths.items(), key=str):
        with open(path, "rb") as f:
            group = f"g{size}" if lang != "edge" else f"edge/{size}"
            sums[f"{group}/{os.path.basename(path)}"] = sha(f.read())
    for size in SIZES:
        for name, lang, flags in CONFIGS:
            run_grelk(grelk, flags, paths[size, lang], os.path.join(work, f"g{size}", name),
                      f"g{size}/{name}/", sums)
    for grammar, (_, runs) in edge_grammars.GRAMMARS.items():
        for flags in runs:
            name = "".join(flags).replace("-", "")
            run_grelk(grelk, flags, paths[grammar, "edge"],
                      os.path.join(work, "edge", grammar, name), f"edge/{grammar}/{name}/", sums)
    return sums


def read_list(path):
    sums = {}
    if os.path.exists(path):
        with open(path) as f:
            for line in f:
                digest, name = line.rstrip("\n").split("  ", 1)
                sums[name] = digest
    return sums


def compare(old, new):
    """Lines describing every difference; empty when the lists agree."""
    lines = []
    for name in sorted(set(old) | set(new)):
        if name not in new:
            lines.append(f"missing  {name}")
        elif name not in old:
            lines.append(f"new      {name}")
        elif old[name] != new[name]:
            lines.append(f"changed  {name}")
    return lines


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--grelk", required=True)
    ap.add_argument("--work", help="scratch directory (default: a fresh temporary one)")
    ap.add_argument("--list", default=LIST, help="the committed list")
    ap.add_argument("--update", action="store_true", help="rewrite the list")
    args = ap.parse_args()

    grelk = os.path.abspath(args.grelk)
    work = args.work or tempfile.mkdtemp(prefix="grelk-identity.")
    os.makedirs(work, exist_ok=True)
    new = collect(grelk, os.path.abspath(work))
    old = read_list(args.list)
    diff = compare(old, new)
    if args.update:
        with open(args.list, "w") as f:
            for name in sorted(new):
                f.write(f"{new[name]}  {name}\n")
        print("\n".join(diff) if diff else "identity: no change")
        print(f"identity: wrote {len(new)} sums to {args.list}")
        if not args.work:
            shutil.rmtree(work)
        return 0
    if diff:
        print("identity: output differs from the committed list "
              f"({os.path.relpath(args.list)}); the outputs are in {work}")
        print("\n".join(diff))
        print("identity: when the change is meant to change the output, rewrite the list\n"
              "(with the other goldens) by\n"
              "  tools/update-goldens\n"
              "and commit it together with the change")
        return 1
    print(f"identity: {len(new)} files match")
    if not args.work:
        shutil.rmtree(work)
    return 0


if __name__ == "__main__":
    sys.exit(main())
