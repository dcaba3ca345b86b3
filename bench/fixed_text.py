#!/usr/bin/env python3
"""Shows that a change of the parser templates changed the fixed parser text and nothing else.

    fixed_text.py --old OLD_GRELK --new NEW_GRELK --old-ref GIT_REF [--work DIR]

Runs both binaries on every grammar under tests/ and examples/ and on the benchmark grammars,
plain and with -d -v, -r -t and -J -d -v. The report, the standard error and the exit status
must be identical. In every other file each line that differs must be parser text: a line of
the old templates (at GIT_REF) for a removed line, a line of the current templates for an added
one, or a line directive that points into the generated file itself, which moves with the text
before it. The array blocks, the token constants, the name tables and the actions therefore
come through unchanged. LINES_SPELLED_IN_CODE lists the few lines of parser text that the C++
side writes itself, so a change to one of them is reviewed here by name.
"""

import argparse
import difflib
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, HERE)
import gen_grammar  # noqa: E402

TEMPLATES = ["parser.c", "parser.java", "value.java"]
CONFIGS = [[], ["-d", "-v"], ["-r", "-t"], ["-J", "-d", "-v"]]

# Parser text written by the C++ side, old form and new form.
LINES_SPELLED_IN_CODE = {
    "removed": {"char *yyname[] = {", "char *yyrule[] = {", "extern YYSTYPE yylval;"},
    "added": {"const char *yyname[] = {", "const char *yyrule[] = {"},
}

MARKER = re.compile(r"^/\*@@ .* \*/$")
TRACE_TAG = "/*@@ trace */"
PLACEHOLDER = re.compile(r"@@[A-Z0-9_]+@@")


def template_patterns(texts):
    """Exact lines and regular expressions (for lines with placeholders) of the templates."""
    exact, patterns = set(), []
    for text in texts:
        for line in text.split("\n"):
            if MARKER.match(line):
                continue
            forms = [line]
            if TRACE_TAG in line:
                at = line.index(TRACE_TAG)
                forms = [line[:at] + line[at + len(TRACE_TAG):],
                         line[:at] + "//" + line[at + len(TRACE_TAG):]]
            for form in forms:
                if PLACEHOLDER.search(form):
                    parts = PLACEHOLDER.split(form)
                    patterns.append(re.compile("^" + ".*".join(map(re.escape, parts)) + "$"))
                else:
                    exact.add(form)
    return exact, patterns


def is_template_line(line, templates):
    exact, patterns = templates
    return line in exact or any(p.match(line) for p in patterns)


def is_self_directive(line, file_name):
    m = re.match(r'^(//)?#line \d+ "(.*)"$', line)
    return m is not None and os.path.basename(m.group(2)) == file_name


def grammars(work):
    found = sorted(glob.glob(os.path.join(ROOT, "tests", "**", "*.y"), recursive=True))
    found += sorted(glob.glob(os.path.join(ROOT, "examples", "*.y")))
    for size in [100, 1000, 3000]:
        g = gen_grammar.build(size, gen_grammar.DEFAULT_SEED)
        for lang in ["c", "java"]:
            path = os.path.join(work, f"bench{size}{lang}.y")
            with open(path, "w") as out:
                gen_grammar.write_grammar(g, lang, out)
            found.append(path)
    return found


def run(grelk, grammar, flags, run_dir):
    shutil.rmtree(run_dir, ignore_errors=True)
    os.makedirs(run_dir)
    shutil.copy(grammar, os.path.join(run_dir, "input.y"))
    proc = subprocess.run(["grelk", *flags, "input.y"], executable=grelk, cwd=run_dir,
                          capture_output=True)
    files = {}
    for entry in sorted(os.listdir(run_dir)):
        with open(os.path.join(run_dir, entry), "rb") as f:
            files[entry] = f.read()
    return proc.returncode, proc.stderr, files


def compare(name, old, new, old_templates, new_templates):
    """The faults found in one run, as lines of text."""
    faults = []
    if old[0] != new[0] or old[1] != new[1]:
        faults.append(f"{name}: exit status or standard error differ")
    if sorted(old[2]) != sorted(new[2]):
        faults.append(f"{name}: files {sorted(old[2])} became {sorted(new[2])}")
        return faults
    for file_name, old_bytes in old[2].items():
        new_bytes = new[2][file_name]
        if old_bytes == new_bytes:
            continue
        if file_name.endswith(".output") or file_name == "input.y":
            faults.append(f"{name}: {file_name} differs")
            continue
        a = old_bytes.decode("latin-1").split("\n")
        b = new_bytes.decode("latin-1").split("\n")
        for tag, i1, i2, j1, j2 in difflib.SequenceMatcher(None, a, b, autojunk=False).get_opcodes():
            if tag == "equal":
                continue
            for line in a[i1:i2]:
                if not (is_template_line(line, old_templates) or is_self_directive(line, file_name)
                        or line in LINES_SPELLED_IN_CODE["removed"]):
                    faults.append(f"{name}: {file_name}: removed non-template line: {line!r}")
            for line in b[j1:j2]:
                if not (is_template_line(line, new_templates) or is_self_directive(line, file_name)
                        or line in LINES_SPELLED_IN_CODE["added"]):
                    faults.append(f"{name}: {file_name}: added non-template line: {line!r}")
    return faults


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--old", required=True)
    ap.add_argument("--new", required=True)
    ap.add_argument("--old-ref", required=True)
    ap.add_argument("--work")
    args = ap.parse_args()
    old_texts = [subprocess.run(["git", "show", f"{args.old_ref}:src/output/templates/{t}"],
                                cwd=ROOT, check=True, capture_output=True, text=True).stdout
                 for t in TEMPLATES]
    new_texts = [open(os.path.join(ROOT, "src", "output", "templates", t)).read()
                 for t in TEMPLATES]
    old_templates, new_templates = template_patterns(old_texts), template_patterns(new_texts)
    work = args.work or tempfile.mkdtemp(prefix="grelk-fixed-text-")
    faults, runs, changed = [], 0, 0
    for grammar in grammars(work):
        for flags in CONFIGS:
            shown = grammar if grammar.startswith(work) else os.path.relpath(grammar, ROOT)
            name = f"{shown} {' '.join(flags)}".strip()
            old = run(os.path.abspath(args.old), grammar, flags, os.path.join(work, "old"))
            new = run(os.path.abspath(args.new), grammar, flags, os.path.join(work, "new"))
            runs += 1
            changed += old != new
            faults += compare(name, old, new, old_templates, new_templates)
    if args.work is None:
        shutil.rmtree(work)
    for fault in faults:
        print(fault)
    print(f"{runs} runs, {changed} with changed output, {len(faults)} lines outside the fixed text")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
