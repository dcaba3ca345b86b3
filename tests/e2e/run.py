#!/usr/bin/env python3
"""End-to-end runner: runs the built grelk on a case directory and compares what it writes.

A case is a directory:

    input.y       the grammar (any other plain files are copied too)
    args          one line: grelk's arguments, split like a shell would (no expansion)
    status        the expected exit status, written by hand
    env           optional: KEY=VALUE lines for grelk's environment; @TMP@ stands for the
                  case's private temporary directory (TMPDIR defaults to it)
    stdin         optional: grelk's standard input
    check         optional: a shell script run in the scratch directory after a successful
                  grelk, with CC, JAVAC, JAVA and GRELK set; its standard output is compared.
                  CC is the C compiler with the pinned language standard (C_STANDARD), so
                  the script writes it unquoted: $CC -o parse y.tab.c
    expected/     every file grelk writes, its standard error as `stderr`, and `check.out`

The runner checks the exit status, every file written (and that nothing else was written or
changed), the standard error, that the temporary directory is empty afterwards, and the
output of `check`. `--update CASE...` rewrites expected/ from a run and prints the diff; it
refuses, leaving expected/ as it was, when the status differs from `status`, when `check`
fails or when the run breaks any other rule above.
"""

import argparse
import difflib
import os
import shlex
import shutil
import subprocess
import sys
import tempfile

META = {"args", "status", "env", "stdin", "check", "expected"}
GRELK_TIMEOUT = 120  # seconds
CHECK_TIMEOUT = 600  # seconds
# Generated parsers are compiled as strict ISO C99, whatever the compiler's default: the
# oldest standard that grammar actions may reasonably use (line comments, declarations in
# `for`), with no GNU extensions and no POSIX declarations that the code does not ask for.
# A compiler whose default moves on (C23 reads `f()` as `f(void)`) then changes no result.
C_STANDARD = "-std=c99"


def snapshot(root):
    """Maps every file below root (relative path) to its bytes."""
    files = {}
    for dirpath, _, names in os.walk(root):
        for name in names:
            path = os.path.join(dirpath, name)
            with open(path, "rb") as f:
                files[os.path.relpath(path, root)] = f.read()
    return files


def read_env(case, tmp):
    env = {k: v for k, v in os.environ.items() if k not in ("TMPDIR", "YYDEBUG")}
    env["TMPDIR"] = tmp
    path = os.path.join(case, "env")
    if os.path.exists(path):
        with open(path) as f:
            for line in f.read().splitlines():
                if not line.strip():
                    continue
                key, _, value = line.partition("=")
                env[key] = value.replace("@TMP@", tmp)
    return env


def run_case(case, tools):
    """Runs one case; returns (status, written files, stderr, check output, problems)."""
    problems = []
    scratch = tempfile.mkdtemp(prefix="grelk-e2e-")
    try:
        work = os.path.join(scratch, "work")
        tmp = os.path.join(scratch, "tmp")
        os.makedirs(work)
        os.makedirs(tmp)
        for name in os.listdir(case):
            if name in META:
                continue
            src = os.path.join(case, name)
            if os.path.isdir(src):
                shutil.copytree(src, os.path.join(work, name))
            else:
                shutil.copy(src, os.path.join(work, name))
        with open(os.path.join(case, "args")) as f:
            args = shlex.split(f.read())
        env = read_env(case, tmp)
        before = snapshot(work)
        stdin_path = os.path.join(case, "stdin")
        with open(stdin_path if os.path.exists(stdin_path) else os.devnull, "rb") as stdin:
            proc = subprocess.run(["grelk"] + args, executable=tools.grelk, cwd=work, env=env,
                                  stdin=stdin, capture_output=True, timeout=GRELK_TIMEOUT)
        after = snapshot(work)
        written = {p: d for p, d in after.items() if before.get(p) != d}
        for p in before:
            if p not in after:
                problems.append(f"removed a file of the case: {p}")
        leftovers = sorted(os.listdir(tmp)) if os.path.isdir(tmp) else []
        if leftovers:
            problems.append(f"left files in TMPDIR: {leftovers}")
        check_out = None
        check = os.path.join(case, "check")
        if os.path.exists(check) and proc.returncode == 0:
            check_env = dict(env, CC=f"{shlex.quote(tools.cc)} {C_STANDARD}",
                             JAVAC=tools.javac, JAVA=tools.java, GRELK=tools.grelk)
            res = subprocess.run(["sh", check], cwd=work, env=check_env, capture_output=True,
                                 timeout=CHECK_TIMEOUT)
            check_out = res.stdout
            if res.returncode != 0:
                problems.append(f"check exited with {res.returncode}:\n"
                                + res.stderr.decode(errors="replace"))
        return proc.returncode, written, proc.stderr, check_out, problems
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


def show_diff(name, old, new):
    old_lines = old.decode(errors="replace").splitlines(keepends=True) if old is not None else []
    new_lines = new.decode(errors="replace").splitlines(keepends=True) if new is not None else []
    sys.stdout.writelines(difflib.unified_diff(old_lines, new_lines, "a/" + name, "b/" + name))


def expected_files(case):
    exp = os.path.join(case, "expected")
    return snapshot(exp) if os.path.isdir(exp) else None


def compare(case, tools):
    name = os.path.basename(os.path.normpath(case))
    with open(os.path.join(case, "status")) as f:
        want_status = int(f.read().strip())
    expected = expected_files(case)
    if expected is None:
        return ["MISSING expected/ (write it with tools/update-goldens NAME and review the diff)"]
    status, written, stderr, check_out, problems = run_case(case, tools)
    if status != want_status:
        problems.append(f"exit status {status}, expected {want_status}\n"
                        + stderr.decode(errors="replace"))
    outputs = dict(written)
    outputs["stderr"] = stderr
    if check_out is not None:
        outputs["check.out"] = check_out
    for path in sorted(set(outputs) | set(expected)):
        if path not in expected:
            problems.append(f"wrote an unexpected file: {path}")
        elif path not in outputs:
            problems.append(f"did not write {path}")
        elif outputs[path] != expected[path]:
            problems.append(f"{path} differs from expected/{path}")
            show_diff(f"{name}/{path}", expected[path], outputs[path])
    return problems


def update(case, tools):
    with open(os.path.join(case, "status")) as f:
        want_status = int(f.read().strip())
    status, written, stderr, check_out, problems = run_case(case, tools)
    name = os.path.basename(os.path.normpath(case))
    if status != want_status:
        print(f"REFUSED {name}: exit status {status}, `status` says {want_status}; "
              "expected/ is unchanged")
        sys.stdout.write(stderr.decode(errors="replace"))
        return False
    if problems:
        for p in problems:
            print(f"REFUSED {name}: {p}")
        print(f"REFUSED {name}: expected/ is unchanged")
        return False
    old = expected_files(case) or {}
    outputs = dict(written)
    outputs["stderr"] = stderr
    if check_out is not None:
        outputs["check.out"] = check_out
    if old == outputs:
        print(f"unchanged {name}")
        return True
    exp = os.path.join(case, "expected")
    if os.path.isdir(exp):
        shutil.rmtree(exp)
    for path, data in outputs.items():
        dest = os.path.join(exp, path)
        os.makedirs(os.path.dirname(dest), exist_ok=True)
        with open(dest, "wb") as f:
            f.write(data)
    for path in sorted(set(old) | set(outputs)):
        if old.get(path) != outputs.get(path):
            show_diff(os.path.join(name, path), old.get(path), outputs.get(path))
    print(f"UPDATED {name}")
    return True


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    top = os.path.dirname(os.path.dirname(here))
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--grelk", default=os.path.join(top, "build", "grelk"))
    parser.add_argument("--cc", default=shutil.which("cc") or "cc")
    parser.add_argument("--javac", default=shutil.which("javac") or "javac")
    parser.add_argument("--update", action="store_true", help="rewrite expected/ and show the diff")
    parser.add_argument("cases", nargs="+")
    tools = parser.parse_args()
    tools.grelk = os.path.abspath(tools.grelk)
    # a javac given by name is the one on PATH; java is the one beside it
    tools.javac = shutil.which(tools.javac) or tools.javac
    tools.java = os.path.join(os.path.dirname(os.path.realpath(tools.javac)), "java")
    passed = failed = 0
    for case in tools.cases:
        case = os.path.abspath(case)
        if tools.update:
            ok = update(case, tools)
        else:
            problems = compare(case, tools)
            for p in problems:
                print(f"FAIL {os.path.basename(case)}: {p}")
            ok = not problems
        if ok:
            passed += 1
        else:
            failed += 1
    print(f"{passed} passed, {failed} failed")
    return 0 if failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
