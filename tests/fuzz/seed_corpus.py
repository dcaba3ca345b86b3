#!/usr/bin/env python3
"""Writes the fuzzer's seed corpus: every grammar (*.y) below the given directories, each under
a few command lines. A fuzz input is two option bytes followed by the grammar text; see
note [fuzz input] in fuzz_grammar.cpp for the meaning of the bytes."""

import argparse
import hashlib
import os
import shutil
import sys

# (byte 0, byte 1): command lines that each seed grammar is tried with
PREFIXES = [
    (0x00, 0x00),  # no options, g.y
    (0x1F, 0x00),  # -d -l -r -t -v
    (0x51, 0x80),  # -d -v, a name with a double quote, -b out
    (0x31, 0xFF),  # -d -v -J with every Java sub-option
    (0x84, 0x00),  # -r, a name with a backslash
    (0xC1, 0x00),  # -d, a name with a newline
    (0x10, 0x03),  # -v -x -g
]


def grammars(roots):
    for root in roots:
        for dirpath, dirnames, names in os.walk(root):
            dirnames.sort()
            for name in sorted(names):
                if name.endswith(".y"):
                    yield os.path.join(dirpath, name)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", required=True, help="corpus directory, replaced")
    parser.add_argument("roots", nargs="+", help="directories searched for grammars")
    args = parser.parse_args()
    shutil.rmtree(args.out, ignore_errors=True)
    os.makedirs(args.out)
    count = 0
    for path in grammars(args.roots):
        with open(path, "rb") as f:
            text = f.read()
        for first, second in PREFIXES:
            data = bytes([first, second]) + text
            name = hashlib.sha1(data).hexdigest()
            with open(os.path.join(args.out, name), "wb") as f:
                f.write(data)
            count += 1
    if count == 0:
        print("seed_corpus: no grammars found", file=sys.stderr)
        return 1
    print(f"seed_corpus: {count} inputs in {args.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
