#!/usr/bin/env python3
"""One-way includes: a folder of src/ includes only from itself and the folders before it.

    check_includes.py [SRC]       check the tree (default: src/ beside this script's folder)
    check_includes.py --self-test check the checker on a small tree with one bad include

The order is the plan of the house: base < run < reader < automaton < output < report. The
files directly in src/ (program.cpp, main.cpp, ...) sit after every folder and may include
anything. A folder that is not in the order fails too, so a new folder is placed on purpose.
Each fault is printed as FILE:LINE: with the include and the rule it breaks; the exit status
is 1 when there is any.
"""

import os
import re
import sys
import tempfile

ORDER = ["base", "run", "reader", "automaton", "output", "report"]
TOP = len(ORDER)  # rank of the files directly in src/
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inc")


def rank_of(relpath):
    """The rank of a path relative to src/, or None for a folder outside the order."""
    parts = relpath.replace(os.sep, "/").split("/")
    if len(parts) == 1:
        return TOP
    return ORDER.index(parts[0]) if parts[0] in ORDER else None


def target_of(src, including, name):
    """The path below src/ that `#include "name"` in `including` reads: the including file's
    own folder first, then src/ (the include directory every target uses). A name found in
    neither (a file generated into the build tree) counts as written."""
    beside = os.path.normpath(os.path.join(os.path.dirname(including), name))
    if os.path.isfile(beside):
        return os.path.relpath(beside, src)
    return os.path.normpath(name)


def check(src):
    """Returns the list of faults, one line each."""
    faults = []
    for dirpath, dirnames, filenames in os.walk(src):
        dirnames.sort()
        for filename in sorted(filenames):
            if not filename.endswith(SOURCE_SUFFIXES):
                continue
            path = os.path.join(dirpath, filename)
            rel = os.path.relpath(path, src)
            own = rank_of(rel)
            shown = os.path.relpath(path)
            if own is None:
                faults.append(f"{shown}:1: folder {rel.split(os.sep)[0]}/ is not in the include "
                              f"order ({' < '.join(ORDER)})")
                continue
            with open(path, encoding="utf-8", errors="replace") as f:
                for lineno, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    target = target_of(src, path, m.group(1))
                    theirs = rank_of(target)
                    if target.startswith(".."):
                        faults.append(f'{shown}:{lineno}: #include "{m.group(1)}" reaches '
                                      "outside src/")
                    elif theirs is None:
                        faults.append(f'{shown}:{lineno}: #include "{m.group(1)}" is from a '
                                      "folder that is not in the include order")
                    elif theirs > own:
                        where = "src/" if theirs == TOP else target.split(os.sep)[0] + "/"
                        faults.append(f'{shown}:{lineno}: #include "{m.group(1)}": '
                                      f"{rel.split(os.sep)[0]}/ may not include from {where}, "
                                      "which comes after it")
    return faults


def self_test():
    """The checker on a tree with good includes and one of each fault."""
    files = {
        "base/defs.h": '#pragma once\n#include <vector>\n',
        "base/chars.h": '#include "defs.h"\n',                     # same folder, bare name
        "reader/grammar.h": '#include "base/defs.h"\n',
        "reader/scan.cpp": '#include "reader/grammar.h"\n\n  #  include "output/tables.h"\n',
        "output/tables.h": '#include "reader/grammar.h"\n#include "program.h"\n',
        "extra/x.h": "",
        "program.h": '#include "output/tables.h"\n',
        "program.cpp": '#include "program.h"\n#include "report/verbose.h"\n',
    }
    want = [
        'extra/x.h:1: folder extra/ is not in the include order',
        'output/tables.h:2: #include "program.h": output/ may not include from src/',
        'reader/scan.cpp:3: #include "output/tables.h": reader/ may not include from output/',
    ]
    with tempfile.TemporaryDirectory(prefix="grelk-includes-") as root:
        for rel, text in files.items():
            os.makedirs(os.path.join(root, os.path.dirname(rel)), exist_ok=True)
            with open(os.path.join(root, rel), "w") as f:
                f.write(text)
        here = os.getcwd()
        os.chdir(root)
        try:
            got = check(".")
        finally:
            os.chdir(here)
    ok = len(got) == len(want) and all(g.startswith(w) for g, w in zip(got, want))
    if not ok:
        print("check_includes self-test: expected faults starting with")
        print("\n".join("  " + w for w in want))
        print("got")
        print("\n".join("  " + g for g in got))
        return 1
    print(f"check_includes self-test: the {len(want)} planted faults are found, nothing else")
    return 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    if len(argv) > 2 or (len(argv) == 2 and argv[1].startswith("-")):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    src = argv[1] if len(argv) == 2 else os.path.join(os.path.dirname(
        os.path.dirname(os.path.abspath(__file__))), "src")
    if not os.path.isdir(src):
        print(f"check_includes: no such folder: {src}", file=sys.stderr)
        return 2
    faults = check(src)
    for fault in faults:
        print(fault)
    if faults:
        print(f"check_includes: {len(faults)} include(s) against the order "
              f"{' < '.join(ORDER)} < src/", file=sys.stderr)
        return 1
    print(f"check_includes: every include follows {' < '.join(ORDER)} < src/")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
