#!/usr/bin/env python3
"""Grammars of the extended language as programs write them, read by grelk and run.

    run.py --grelk build/grelk [--update] CASE...

A case is a directory holding a grammar, the program around it and a `case.json`:

    grelk     grelk's arguments
    writes    the files grelk must write, and nothing else
    sources   the C files of the program, the generated ones among them
    libs      optional: what the program is linked with besides (-lm)
    runs      [{"name": N, "args": [...], "stdin": FILE, "env": {...}}]: the program's runs
    refused   instead of writes, sources and runs: {"line": L, "construct": TEXT}; grelk must
              exit with 1, write nothing, and begin its standard error with the error that
              names TEXT at line L

Each source is compiled on its own, without a diagnostic, by gcc and clang at C99 and C11 and
by g++ at C++17 (-Wall -Wextra -pedantic); the clang C99 build, with the address and the
undefined-behaviour sanitizers (leaks included), is linked and run. The output of run N is
compared with expected/N: its standard output, then its standard error after a line `--- stderr`
when it wrote any, then `--- status S`. --update rewrites expected/ from the runs and shows the
diff; it refuses a case whose grelk or compilers fail.
"""

import argparse
import concurrent.futures
import difflib
import json
import os
import shlex
import shutil
import subprocess
import sys
import tempfile

WARNINGS = ["-Wall", "-Wextra", "-pedantic"]
# (compiler, its first arguments); the first one builds the program that runs
# (the sanitizers compile fastest with clang and without optimization; gcc -O2 adds the
# warnings of its flow analysis)
BUILDS = [
    ("clang", ["-std=c99", "-g", "-fsanitize=address,undefined", "-fno-sanitize-recover=all"]),
    ("gcc", ["-std=c99", "-O2"]),
    ("gcc", ["-std=c11", "-fsyntax-only"]),
    ("clang", ["-std=c11", "-fsyntax-only"]),
    ("g++", ["-x", "c++", "-std=c++17", "-fsyntax-only"]),
]
RUN_TIMEOUT = 60  # seconds
RUN_ENV = {"ASAN_OPTIONS": "detect_leaks=1:abort_on_error=0",
           "UBSAN_OPTIONS": "print_stacktrace=1"}


def snapshot(root):
    files = {}
    for dirpath, _, names in os.walk(root):
        for name in names:
            path = os.path.join(dirpath, name)
            with open(path, "rb") as f:
                files[os.path.relpath(path, root)] = f.read()
    return files


def compile_one(job):
    """Compiles one source with one compiler; returns None or the text of the fault."""
    work, compiler, flags, source, obj = job
    cmd = [compiler, *flags, *WARNINGS, "-c", source]
    cmd += ["-o", obj] if "-fsyntax-only" not in flags else []
    proc = subprocess.run(cmd, cwd=work, capture_output=True, text=True)
    if proc.returncode != 0 or proc.stderr:
        return f"{shlex.join(cmd)}\n{proc.stderr}"
    return None


def build(work, sources, libs):
    """Compiles every source with every compiler and links the first build; returns faults."""
    jobs = []
    for k, (compiler, flags) in enumerate(BUILDS):
        for source in sources:
            jobs.append((work, compiler, flags, source, f"{source}.{k}.o"))
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        faults = [f for f in pool.map(compile_one, jobs) if f]
    if faults:
        return faults
    compiler, flags = BUILDS[0]
    cmd = [compiler, *flags, *[f"{s}.0.o" for s in sources], *libs, "-o", "program"]
    proc = subprocess.run(cmd, cwd=work, capture_output=True, text=True)
    if proc.returncode != 0 or proc.stderr:
        return [f"{shlex.join(cmd)}\n{proc.stderr}"]
    return []


def run_program(work, run):
    env = {k: v for k, v in os.environ.items() if k != "YYDEBUG"}
    env.update(RUN_ENV)
    env.update(run.get("env", {}))
    stdin = subprocess.DEVNULL
    if "stdin" in run:
        stdin = open(os.path.join(work, run["stdin"]), "rb")
    try:
        proc = subprocess.run(["./program", *run.get("args", [])], cwd=work, env=env,
                              stdin=stdin, capture_output=True, timeout=RUN_TIMEOUT)
    finally:
        if stdin is not subprocess.DEVNULL:
            stdin.close()
    out = proc.stdout
    if proc.stderr:
        out += b"--- stderr\n" + proc.stderr
    return out + f"--- status {proc.returncode}\n".encode()


def run_case(case, grelk):
    """Runs one case; returns (outputs by expected name, problems)."""
    with open(os.path.join(case, "case.json")) as f:
        spec = json.load(f)
    problems = []
    outputs = {}
    scratch = tempfile.mkdtemp(prefix="grelk-corpus-")
    try:
        work = os.path.join(scratch, "work")
        shutil.copytree(case, work, ignore=shutil.ignore_patterns("expected", "case.json"))
        before = snapshot(work)
        proc = subprocess.run([grelk, *spec["grelk"]], cwd=work, capture_output=True)
        written = sorted(p for p, d in snapshot(work).items() if before.get(p) != d)
        stderr = proc.stderr.decode(errors="replace")
        if "refused" in spec:
            refused = spec["refused"]
            first = stderr.split("\n", 1)[0]
            want = (f'grelk: e - line {refused["line"]} of "{spec["grelk"][-1]}", '
                    f'{refused["construct"]} is not supported')
            if proc.returncode != 1:
                problems.append(f"grelk exited with {proc.returncode}, not 1")
            if first != want:
                problems.append(f"the first line of grelk's errors is\n  {first}\nnot\n  {want}")
            if written:
                problems.append(f"grelk wrote {written}")
            return outputs, problems
        if proc.returncode != 0 or stderr:
            problems.append(f"grelk exited with {proc.returncode}:\n{stderr}")
            return outputs, problems
        if written != sorted(spec["writes"]):
            problems.append(f"grelk wrote {written}, not {sorted(spec['writes'])}")
            return outputs, problems
        problems += build(work, spec["sources"], spec.get("libs", []))
        if problems:
            return outputs, problems
        for run in spec["runs"]:
            outputs[run["name"]] = run_program(work, run)
            if b"Sanitizer" in outputs[run["name"]]:
                problems.append(f"run {run['name']} has a sanitizer report:\n"
                                + outputs[run["name"]].decode(errors="replace"))
        return outputs, problems
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


def show_diff(name, old, new):
    old_lines = old.decode(errors="replace").splitlines(keepends=True) if old is not None else []
    new_lines = new.decode(errors="replace").splitlines(keepends=True) if new is not None else []
    sys.stdout.writelines(difflib.unified_diff(old_lines, new_lines, "a/" + name, "b/" + name))


def check(case, grelk, update):
    name = os.path.basename(os.path.normpath(case))
    outputs, problems = run_case(case, grelk)
    exp = os.path.join(case, "expected")
    expected = snapshot(exp) if os.path.isdir(exp) else {}
    if update and not problems:
        for path in sorted(set(expected) | set(outputs)):
            if expected.get(path) != outputs.get(path):
                show_diff(f"{name}/expected/{path}", expected.get(path), outputs.get(path))
        if os.path.isdir(exp):
            shutil.rmtree(exp)
        for path, data in outputs.items():
            os.makedirs(exp, exist_ok=True)
            with open(os.path.join(exp, path), "wb") as f:
                f.write(data)
        return []
    for path in sorted(set(expected) | set(outputs)):
        if path not in outputs:
            problems.append(f"expected/{path} has no run")
        elif path not in expected:
            problems.append(f"run {path} has no expected/{path} (write it with --update)")
        elif outputs[path] != expected[path]:
            problems.append(f"run {path} differs from expected/{path}")
            show_diff(f"{name}/expected/{path}", expected[path], outputs[path])
    return problems


def main():
    ap = argparse.ArgumentParser(description=__doc__,
                                 formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--grelk", required=True)
    ap.add_argument("--update", action="store_true", help="rewrite expected/ and show the diff")
    ap.add_argument("cases", nargs="+")
    args = ap.parse_args()
    grelk = os.path.abspath(args.grelk)
    failed = 0
    for case in args.cases:
        problems = check(os.path.abspath(case), grelk, args.update)
        for p in problems:
            print(f"FAIL {os.path.basename(os.path.normpath(case))}: {p}")
        failed += bool(problems)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
