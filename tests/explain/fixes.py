#!/usr/bin/env python3
"""Applies every fix that `grelk -x` proposes and checks that it resolves its conflict and adds
none: for each block with a `fix:` line the declarations are appended to the declarations
section, one per line in their order, and the report of the new grammar must no longer list a
conflict on that state and token, nor list one that the original did not, nor warn anew.
Declaring a token can renumber the symbols and so the states: a state is known by its items.

    fixes.py --grelk build/grelk

The grammars are the e2e cases with conflicts and the bundled calculator without each of its
precedence lines in turn (and without all of them). Without each line the calculator is also
rebuilt with that line appended at the end, as the README shows: the union of the proposed
fixes, which must leave no conflict at all.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
CASES = ["explain-operators", "explain-dangling-else", "explain-reduce-reduce",
         "report-conflicts"]
HEADER = re.compile(r"^grelk: state (\d+): (shift/reduce|reduce/reduce) conflict on (.*)$")
REPORTED = re.compile(r"^(\d+): (?:shift/reduce|reduce/reduce) conflict \(.*\) on (.*)$")


def run(grelk, work, text, flags):
    path = os.path.join(work, "g.y")
    with open(path, "w") as f:
        f.write(text)
    proc = subprocess.run(["grelk"] + flags + ["g.y"], executable=grelk, cwd=work,
                          capture_output=True, text=True, timeout=120)
    if proc.returncode != 0:
        raise RuntimeError(f"grelk {' '.join(flags)} exited with {proc.returncode}:\n"
                           + proc.stderr)
    with open(os.path.join(work, "y.output")) as f:
        report = f.read()
    conflicts = set()
    pending = []  # (state number, token) of the conflict lines above the next state
    lines = report.splitlines()
    items = {}
    for k, line in enumerate(lines):
        m = REPORTED.match(line)
        if m:
            pending.append((int(m.group(1)), m.group(2)))
        elif line.startswith("state "):
            body = []
            for item in lines[k + 1:]:
                if not item.startswith("\t"):
                    break
                body.append(item.strip())
            items[int(line.split()[1])] = tuple(body)
            for state, token in pending:
                conflicts.add((tuple(body), token))
            pending = []
    # appended declarations move the rules down: a warning is known without its line
    warnings = {re.sub(r"line \d+ of", "line N of", line)
                for line in proc.stderr.splitlines() if ": w - " in line}
    return proc.stderr, conflicts, warnings, items


def proposed_fixes(stderr):
    """[(state, token, [declaration, ...])] from the blocks that have a fix."""
    fixes = []
    block = None
    for line in stderr.splitlines():
        m = HEADER.match(line)
        if m:
            block = (int(m.group(1)), m.group(3))
        elif block is not None and line.startswith("  fix: "):
            fixes.append((block[0], block[1], line[len("  fix: "):].split(" ; ")))
    return fixes


def append_declarations(text, declarations):
    lines = text.splitlines(keepends=True)
    mark = next(i for i, line in enumerate(lines) if line.startswith("%%"))
    return "".join(lines[:mark] + [d + "\n" for d in declarations] + lines[mark:])


def check_grammar(grelk, work, name, text):
    """Returns (fixes applied, problems)."""
    stderr, before, warned, items = run(grelk, work, text, ["-v", "-x"])
    problems = []
    fixes = proposed_fixes(stderr)
    for state, token, declarations in fixes:
        what = f"{name}: state {state} on {token}, {' ; '.join(declarations)}"
        _, after, warned_after, _ = run(grelk, work, append_declarations(text, declarations),
                                        ["-v"])
        if (items[state], token) in after:
            problems.append(f"{what}: the conflict is still there")
        if not after <= before:
            problems.append(f"{what}: new conflicts {sorted(after - before)}")
        if not warned_after <= warned:
            problems.append(f"{what}: new warnings {sorted(warned_after - warned)}")
    return len(fixes), problems


def calculator_variants():
    with open(os.path.join(ROOT, "examples", "calc.y")) as f:
        text = f.read()
    lines = text.splitlines(keepends=True)
    levels = [i for i, line in enumerate(lines) if re.match(r"%(left|right)\b", line)]
    variants = []
    for i in levels:
        rest = lines[:i] + lines[i + 1:]
        variants.append((f"calc.y without {lines[i].strip()}", "".join(rest), lines[i].strip()))
    variants.append(("calc.y without precedence",
                     "".join(l for k, l in enumerate(lines) if k not in levels), None))
    return variants


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--grelk", required=True)
    args = parser.parse_args()
    args.grelk = os.path.abspath(args.grelk)
    grammars = []
    for case in CASES:
        with open(os.path.join(ROOT, "tests", "e2e", "cases", case, "input.y")) as f:
            grammars.append((case, f.read(), None))
    grammars += calculator_variants()

    work = tempfile.mkdtemp(prefix="grelk-fixes-")
    passed = failed = 0
    try:
        for name, text, removed in grammars:
            count, problems = check_grammar(args.grelk, work, name, text)
            if count == 0:
                problems.append(f"{name}: no fix was proposed, nothing was checked")
            if removed is not None:
                _, left, _, _ = run(args.grelk, work, append_declarations(text, [removed]), ["-v"])
                if left:
                    problems.append(f"{name}: with {removed} appended, conflicts {sorted(left)}")
            for p in problems:
                print(p)
            if problems:
                failed += 1
            else:
                passed += 1
                print(f"{name}: {count} fixes, each resolves its conflict and adds none")
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
