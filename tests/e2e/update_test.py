#!/usr/bin/env python3
"""The update mode of the e2e runner: it rewrites expected/ only from a run that keeps every
rule, and leaves it untouched otherwise.

    update_test.py --grelk PATH --cc CC --javac JAVAC [unittest arguments]
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
RUNNER = os.path.join(HERE, "run.py")
TOOLS = argparse.Namespace(grelk=None, cc=None, javac=None)

GRAMMAR = "%%\ns : 'a' ;\n%%\nint yylex(void) { return 0; }\n"
GOOD_CHECK = "set -e\necho compiled\n"


def snapshot(root):
    files = {}
    for dirpath, _, names in os.walk(root):
        for name in names:
            path = os.path.join(dirpath, name)
            with open(path, "rb") as f:
                files[os.path.relpath(path, root)] = f.read()
    return files


class Update(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="grelk-update-test-")
        self.case = os.path.join(self.root, "tiny")
        os.makedirs(os.path.join(self.case, "expected"))
        self.write("input.y", GRAMMAR)
        self.write("args", "input.y\n")
        self.write("status", "0\n")
        self.write("check", GOOD_CHECK)
        self.assertEqual(self.run_runner(update=True).returncode, 0)

    def tearDown(self):
        shutil.rmtree(self.root)

    def write(self, name, text):
        with open(os.path.join(self.case, name), "w") as f:
            f.write(text)

    def run_runner(self, update):
        cmd = [sys.executable, RUNNER, "--grelk", TOOLS.grelk, "--cc", TOOLS.cc,
               "--javac", TOOLS.javac, *(["--update"] if update else []), self.case]
        return subprocess.run(cmd, capture_output=True, text=True)

    def test_refuses_and_keeps_expected(self):
        # expected/ holds a stale check.out meanwhile, so any rewrite would show.
        cases = [
            ("status", "1\n", "exit status 0, `status` says 1"),
            ("check", "echo half\nexit 3\n", "check exited with 3"),
        ]
        with open(os.path.join(self.case, "expected", "check.out"), "w") as f:
            f.write("stale\n")
        for name, text, message in cases:
            with self.subTest(name):
                self.write("status", "0\n")
                self.write("check", GOOD_CHECK)
                self.write(name, text)
                before = snapshot(os.path.join(self.case, "expected"))
                res = self.run_runner(update=True)
                self.assertEqual(res.returncode, 1, res.stdout)
                self.assertIn(message, res.stdout)
                self.assertIn("REFUSED tiny: ", res.stdout)
                self.assertEqual(snapshot(os.path.join(self.case, "expected")), before)

    def test_rewrites_and_shows_the_diff(self):
        self.write("check", "echo second\n")
        res = self.run_runner(update=True)
        self.assertEqual(res.returncode, 0, res.stdout)
        self.assertIn("-compiled\n+second\n", res.stdout)
        self.assertIn("UPDATED tiny", res.stdout)
        self.assertEqual(self.run_runner(update=False).returncode, 0)
        self.assertIn("unchanged tiny", self.run_runner(update=True).stdout)

    def test_missing_expected_fails_until_written(self):
        shutil.rmtree(os.path.join(self.case, "expected"))
        res = self.run_runner(update=False)
        self.assertEqual(res.returncode, 1)
        self.assertIn("MISSING expected/", res.stdout)
        self.assertEqual(self.run_runner(update=True).returncode, 0)
        self.assertEqual(set(snapshot(os.path.join(self.case, "expected"))),
                         {"y.tab.c", "stderr", "check.out"})


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--grelk", required=True)
    ap.add_argument("--cc", required=True)
    ap.add_argument("--javac", required=True)
    args, rest = ap.parse_known_args()
    TOOLS.grelk, TOOLS.cc, TOOLS.javac = os.path.abspath(args.grelk), args.cc, args.javac
    unittest.main(argv=[sys.argv[0], *rest])


if __name__ == "__main__":
    main()
