#!/usr/bin/env python3
"""Installs the build into a scratch prefix and checks what lands there.

    install.py --cmake CMAKE --build BUILD_DIR --version X.Y.Z

P/bin/grelk must run and print the project's version; P/share/man/man1/grelk.1 must render
with `man -l` without a warning, carry the same version, have the usual sections and name
every option and every -J setting of the program's usage text.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile

SECTIONS = ["NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "FILES", "ENVIRONMENT",
            "EXIT STATUS", "EXAMPLES", "STANDARDS"]


def usage_options(usage):
    """The options of the usage text: those of its two synopsis lines (one flag a letter in
    [-dlrtvj], j standing for -J), then the -J settings, one a line."""
    found = set()
    lines = usage.splitlines()
    for line in lines[1:3]:
        words = line.split()[1:]  # after the program's name
        for word in words:
            word = word.strip("[]")
            if re.fullmatch(r"-[a-z]{2,}", word):
                found.update("-" + c for c in word[1:] if c != "j")
            elif word.startswith("-") and word != "-Joption":
                found.add(word)
    for line in lines[3:]:
        if line.strip().startswith("-J"):
            found.add(re.match(r"-J[a-z]*=?", line.strip()).group(0))
    return found


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--cmake", required=True)
    ap.add_argument("--build", required=True)
    ap.add_argument("--version", required=True)
    args = ap.parse_args()
    prefix = tempfile.mkdtemp(prefix="grelk-install-")
    faults = []
    try:
        subprocess.run([args.cmake, "--install", args.build, "--prefix", prefix], check=True,
                       stdout=subprocess.DEVNULL)
        grelk = os.path.join(prefix, "bin", "grelk")
        page = os.path.join(prefix, "share", "man", "man1", "grelk.1")
        version = subprocess.run([grelk, "--version"], capture_output=True, text=True)
        if version.returncode != 0 or version.stdout != f"grelk {args.version}\n":
            faults.append(f"installed grelk --version: {version.stdout!r}")
        usage = subprocess.run([grelk, "--help"], capture_output=True, text=True).stdout
        env = dict(os.environ, LC_ALL="C.UTF-8", MANWIDTH="100", MANPAGER="cat", PAGER="cat")
        shown = subprocess.run(["man", "--warnings=all", "-l", page], capture_output=True,
                               text=True, env=env)
        if shown.returncode != 0 or shown.stderr:
            faults.append(f"man -l: status {shown.returncode}\n{shown.stderr}")
        text = shown.stdout
        for section in SECTIONS:
            if not re.search(rf"(?m)^{section}$", text):
                faults.append(f"no section {section}")
        options = usage_options(usage)
        if len(options) < 20:
            faults.append(f"the usage text gave only {sorted(options)}")
        for option in sorted(options):
            # an entry starts its line, alone or with others ("-V, --version")
            if not re.search(rf"(?m)^ {{7}}(\S+, )*{re.escape(option)}(\S*)(,| |$)", text):
                faults.append(f"option {option} has no entry under OPTIONS")
        with open(page) as f:
            head = f.readline()
        if f'"grelk {args.version}"' not in head:
            faults.append(f"the page's version differs: {head.strip()}")
    finally:
        shutil.rmtree(prefix)
    for fault in faults:
        print(fault)
    print(f"install: {0 if faults else 1} passed, {1 if faults else 0} failed")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
