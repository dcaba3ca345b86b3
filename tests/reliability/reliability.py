#!/usr/bin/env python3
"""Reliability checks of the built generator: capacity limits, write errors, file names in line
directives, and the clean ending of every failing run.

    reliability.py --grelk PATH --cc CC --javac JAVAC [unittest arguments, e.g. CapacityLimits]

Every run happens in a scratch directory with a private TMPDIR. A run that fails must leave the
directory exactly as it was (earlier output files included) and the TMPDIR empty.
"""

import argparse
import errno
import importlib.util
import itertools
import os
import re
import shlex
import shutil
import signal
import socket
import stat
import subprocess
import sys
import tempfile
import threading
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE_DIR = os.path.dirname(os.path.dirname(HERE))
TOOLS = argparse.Namespace(grelk=None, cc=None, javac=None, inject=None)
RUN_TIMEOUT = 300  # seconds

# Files a run may write; a failing run must leave each of them as it was.
OUTPUT_NAMES = ["y.tab.c", "y.tab.h", "y.output", "y.code.c", "Parser.java", "ParserVal.java",
                "ParserTokens.java"]
EARLIER = b"an earlier run wrote this\n"


def load_e2e_runner():
    spec = importlib.util.spec_from_file_location("e2e_run",
                                                  os.path.join(SOURCE_DIR, "tests/e2e/run.py"))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


E2E = load_e2e_runner()


class Scratch:
    """A working directory and a TMPDIR, removed afterwards."""

    def __enter__(self):
        self.root = tempfile.mkdtemp(prefix="grelk-reliability-")
        self.work = os.path.join(self.root, "work")
        self.tmp = os.path.join(self.root, "tmp")
        os.makedirs(self.work)
        os.makedirs(self.tmp)
        return self

    def __exit__(self, *exc):
        shutil.rmtree(self.root, ignore_errors=True)

    def write(self, name, data):
        with open(os.path.join(self.work, name), "wb" if isinstance(data, bytes) else "w") as f:
            f.write(data)

    def read(self, name):
        with open(os.path.join(self.work, name), "rb") as f:
            return f.read()

    def seed_earlier_outputs(self):
        for name in OUTPUT_NAMES:
            self.write(name, EARLIER)

    def env(self):
        env = {k: v for k, v in os.environ.items() if k not in ("TMPDIR", "YYDEBUG")}
        env["TMPDIR"] = self.tmp
        return env

    def grelk(self, args, prefix=None):
        """Runs grelk (as argument 0 "grelk", or through a shell `prefix`)."""
        if prefix is None:
            return subprocess.run(["grelk"] + args, executable=TOOLS.grelk, cwd=self.work,
                                  env=self.env(), stdin=subprocess.DEVNULL, capture_output=True,
                                  timeout=RUN_TIMEOUT)
        return subprocess.run(prefix + [TOOLS.grelk] + args, cwd=self.work, env=self.env(),
                              stdin=subprocess.DEVNULL, capture_output=True, timeout=RUN_TIMEOUT)


class CleanEnding:
    """Assertions on the files a run leaves."""

    def assertTmpdirEmpty(self, s):
        self.assertEqual(sorted(os.listdir(s.tmp)), [], "files left in TMPDIR")

    def assertFailedCleanly(self, s, proc, before, status, err):
        self.assertEqual((proc.returncode, proc.stderr.decode(errors="replace")), (status, err))
        self.assertEqual(E2E.snapshot(s.work), before, "the failed run changed the directory")
        self.assertTmpdirEmpty(s)


# -- past the old capacity limits -------------------------------------------------------------

# Symbols, rules, items, states, gotos, precedence levels, token values and table cells were
# once limited to 16-bit numbers; the grammars that stood just past each limit now generate
# parsers that compile and accept their sentences. The drivers read token values as decimal
# numbers from the standard input.
C_DRIVER = """%%
#include <stdio.h>

int yyparse(void);

int yylex(void)
{
    int value;
    return scanf("%d", &value) == 1 ? value : 0;
}

void yyerror(const char *s)
{
    printf("error %s\\n", s);
}

int main(void)
{
    printf("result %d\\n", yyparse());
    return 0;
}
"""

JAVA_DRIVER = """%%
java.io.StreamTokenizer in = new java.io.StreamTokenizer(
    new java.io.BufferedReader(new java.io.InputStreamReader(System.in)));

int yylex() {
  try {
    return in.nextToken() == java.io.StreamTokenizer.TT_NUMBER ? (int) in.nval : 0;
  } catch (java.io.IOException e) {
    return 0;
  }
}

void yyerror(String s) {
  System.out.println("error " + s);
}

public static void main(String[] args) {
  System.out.println("result " + new Parser().yyparse());
}
"""


def tokens_grammar(k):
    """k tokens numbered by the generator from 257 upwards; the sentence is the last one."""
    return "%token " + " ".join(f"t{i}" for i in range(k)) + f"\n%%\ns : t{k - 1} ;\n"


def symbols_grammar(k):
    """k tokens with declared values 1 .. (256 is the error token's), one nonterminal:
    k + 4 symbols with $end, error and $accept."""
    values = [v for v in range(1, k + 2) if v != 256][:k]
    decl = " ".join(f"t{i} {v}" for i, v in enumerate(values))
    return f"%token {decl}\n%%\ns : t{k - 1} ;\n"


def empty_rules_grammar(r):
    """r empty alternatives: r + 3 rules (the three placeholders) and r + 4 items."""
    return "%%\ns :" + " |" * (r - 1) + " ;\n"


def long_rule_grammar(n):
    """One right side of n symbols: n + 5 items."""
    return "%token A\n%%\ns :" + " A" * n + " ;\n"


def precedence_grammar(levels):
    """`levels` precedence declarations (the empty ones still count a level), the last two
    naming the operators of an ambiguous expression grammar: only precedence comparisons
    past the 16-bit levels resolve its conflicts."""
    return ("%left\n" * (levels - 2) + "%token x\n%left p\n%left q\n%%\n"
            "e : e p e | e q e | x ;\n")


def value_grammar(v):
    return f"%token A {v}\n%%\ns : A ;\n"


def gotos_grammar(b):
    """1 + 32 * 1000 + b gotos: the initial state's on s; in each of the 1000 states after a
    `t` that precedes P, one on P and one on each of Y1 .. Y31 (those 31 share their targets,
    so they cost no table space); in each of the b states after a `t` that precedes Q, one."""
    rhs = " ".join(["t P"] * 1000 + ["t Q"] * b)
    chain = "".join(f"Y{j} : Y{j + 1} ;\n" for j in range(1, 31))
    return f"%token t q u\n%%\ns : {rhs} ;\nP : Y1 q ;\n{chain}Y31 : u ;\nQ : u ;\n"


def table_grammar(extra):
    """Eleven states, one after each c_j, each shift on every t_i (into one shared state) and
    on its own d_j: eleven rows over the same 2947 keys, which no two rows can share, and the
    last row `extra` entries longer."""
    k, m = 2946, 11
    tokens = ([f"t{i}" for i in range(k)] + [f"c{j}" for j in range(m)]
              + [f"d{j}" for j in range(m)] + [f"e{i}" for i in range(extra)])
    rules = ["s : " + " | ".join(f"c{j} Y{j}" for j in range(m)) + " ;"]
    for j in range(m):
        more = "".join(f" | e{i}" for i in range(extra)) if j == m - 1 else ""
        rules.append(f"Y{j} : W | d{j}{more} ;")
    rules.append("W : " + " | ".join(f"t{i}" for i in range(k)) + " ;")
    return "%token " + " ".join(tokens) + "\n%%\n" + "\n".join(rules) + "\n"


def subsets_grammar(n, chain):
    """A_i derives the words over a_0 .. a_n-1 that end in a_i and use it once, so the states
    after a prefix remember which a_i it holds: thousands of states from a few hundred items.
    A chain of `chain` tokens adds exactly one state per token; they are numbered last."""
    names = " ".join(f"a{i}" for i in range(n))
    alts = [f"A{i}" for i in range(n)] + ([" ".join(["t"] * chain)] if chain else [])
    rules = [f"s : {' | '.join(alts)} ;"]
    for i in range(n):
        rhs = [f"a{j} A{i}" for j in range(n) if j != i] + [f"a{i}"]
        rules.append(f"A{i} : {' | '.join(rhs)} ;")
    return f"%token {names} t\n%%\n" + "\n".join(rules) + "\n"


def token_values(header):
    """Token name -> value from a C definitions file."""
    return {m.group(1): int(m.group(2))
            for m in re.finditer(r"^#define (\w+) (-?\d+)$", header, re.M)}


class CapacityLimits(unittest.TestCase, CleanEnding):
    """Each grammar just past an old limit: grelk succeeds, the C parser (and the Java parser
    where javac can hold the class) compiles and accepts the sentence, and rejects it cut
    short where the sentence is not empty."""

    # (limit, grammar, sentence as token names, with Java, the C tables in records)
    # 32764 named tokens would need more than the 65535 constants a Java class file holds.
    # The C tables take the records of the wide form where a number in them passes 16 bits (a
    # token value, a length, a state); a count past the old limit alone leaves them arrays.
    CASES = [
        ("symbols: 32768", symbols_grammar(32764), ["t32763"], False, False),
        ("token numbering past 32767", tokens_grammar(32512), ["t32511"], False, True),
        ("declared token value 40000", value_grammar(40000), ["A"], True, True),
        ("precedence levels: 32769", precedence_grammar(32769), "x p x q x p x".split(), True,
         False),
        ("rules: 32773", empty_rules_grammar(32770), [], True, False),
        ("items: 32775", long_rule_grammar(32770), ["A"] * 32770, True, True),
        ("gotos: 32768", gotos_grammar(767), "t u q".split() * 1000 + "t u".split() * 767,
         True, False),
        ("table cells: 32600 and more", table_grammar(8), ["c10", "e7"], True, False),
        ("states: 32768 and more", None, None, True, True),
    ]

    def generate(self, s, grammar, java):
        s.write("g.y", grammar + (JAVA_DRIVER if java else C_DRIVER))
        proc = s.grelk((["-J"] if java else []) + ["-d", "g.y"])
        self.assertEqual(proc.returncode, 0, proc.stderr.decode(errors="replace"))
        self.assertNotIn(b": f - ", proc.stderr)
        # The precedence levels past 32767 resolve every shift/reduce conflict there is.
        self.assertNotIn(b"shift/reduce", proc.stderr)
        self.assertTmpdirEmpty(s)

    def parse(self, s, command, stream):
        proc = subprocess.run(command, cwd=s.work, input=" ".join(map(str, stream)).encode(),
                              capture_output=True, timeout=RUN_TIMEOUT)
        self.assertEqual(proc.returncode, 0, proc.stderr.decode(errors="replace"))
        return proc.stdout.decode()

    def check(self, grammar, sentence, java, records):
        with Scratch() as s:
            self.generate(s, grammar, False)
            self.assertEqual(b"\nstruct yycell yycells[] = {\n" in s.read("y.tab.c"), records)
            values = token_values(s.read("y.tab.h").decode())
            stream = [values[name] for name in sentence]
            # The deepest sentence stacks 32770 states.
            cc = subprocess.run([TOOLS.cc, "-w", "-DYYSTACKSIZE=40000", "-o", "parse",
                                 "y.tab.c"], cwd=s.work, capture_output=True)
            self.assertEqual(cc.returncode, 0, cc.stderr.decode(errors="replace"))
            self.assertEqual(self.parse(s, ["./parse"], stream), "result 0\n")
            if sentence:
                self.assertEqual(self.parse(s, ["./parse"], stream[:-1]),
                                 "error syntax error\nresult 1\n")
            if not java:
                return
            for name in ["y.tab.c", "y.tab.h", "parse"]:
                os.remove(os.path.join(s.work, name))
            self.generate(s, grammar, True)
            javac = subprocess.run([TOOLS.javac, "-d", "classes", "Parser.java",
                                    "ParserVal.java", "ParserTokens.java"], cwd=s.work,
                                   capture_output=True, timeout=RUN_TIMEOUT)
            self.assertEqual(javac.returncode, 0, javac.stderr.decode(errors="replace"))
            java_cmd = [os.path.join(os.path.dirname(TOOLS.javac), "java"), "-Xss64m", "-cp",
                        "classes", "Parser"]
            self.assertEqual(self.parse(s, java_cmd, stream), "result 0\n")
            if sentence:  # the Java driver ends a failed recovery with a message of its own
                self.assertEqual(self.parse(s, java_cmd, stream[:-1]),
                                 "error syntax error\nerror stack underflow. aborting...\n"
                                 "result 1\n")

    def states_case(self):
        """The subsets grammar with a chain that takes the states past 32767; its sentence
        runs through the whole chain, so the parser stacks the highest state numbers."""
        with Scratch() as s:
            s.write("g.y", subsets_grammar(8, 0))
            self.assertEqual(s.grelk(["-v", "g.y"]).returncode, 0)
            base = int(re.search(rb"(\d+) states", s.read("y.output")).group(1))
        chain = 32768 - base + 100
        return subsets_grammar(8, chain), ["t"] * chain

    def test_grammars_past_each_limit(self):
        for limit, grammar, sentence, java, records in self.CASES:
            if grammar is None:
                grammar, sentence = self.states_case()
            with self.subTest(limit=limit):
                self.check(grammar, sentence, java, records)


# -- Java parsers of large grammars -------------------------------------------------------------

def chain_grammar(n):
    """n unit rules e_i : e_i+1, each with an action, under one token: one sentence runs every
    action once, and the actions pass any single method's bytecode limit many times over."""
    rules = [f"e{i} : e{i + 1} {{ nacts++; }} ;" for i in range(n)]
    return ("%token T\n%%\ns : e0 { System.out.println(\"actions \" + nacts); } ;\n"
            + "\n".join(rules) + f"\ne{n} : T ;\n%%\n"
            "int nacts; boolean done;\n"
            "int yylex() { if (done) return 0; done = true; return T; }\n"
            "void yyerror(String s) { System.out.println(\"error \" + s); }\n"
            "public static void main(String[] args) {\n"
            "  System.out.println(\"result \" + new Parser().yyparse());\n}\n")


def load_bench_generator():
    spec = importlib.util.spec_from_file_location(
        "gen_grammar", os.path.join(SOURCE_DIR, "bench/gen_grammar.py"))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


class JavaAtSize(unittest.TestCase):
    """Java parsers past the class file's limits: actions in methods of their own, tables
    packed into strings, and the same results as the C parser."""

    def java(self, *args):
        return [os.path.join(os.path.dirname(TOOLS.javac), "java"), *args]

    def javac(self, s, *files):
        proc = subprocess.run([TOOLS.javac, "-nowarn", "-d", "classes", *files], cwd=s.work,
                              capture_output=True, timeout=RUN_TIMEOUT)
        self.assertEqual(proc.returncode, 0, proc.stderr.decode(errors="replace"))

    def test_thirty_thousand_actions(self):
        with Scratch() as s:
            s.write("g.y", chain_grammar(30000))
            proc = s.grelk(["-J", "g.y"])
            self.assertEqual(proc.returncode, 0, proc.stderr.decode(errors="replace"))
            code = s.read("Parser.java").decode()
            self.assertIn("void yyactions1(int yyn)", code)  # more than one method of actions
            # packed tables: each rule finds its method by its entry in yyactions_group
            self.assertIn("final static short yyactions_group[] = yyunpack_short(", code)
            self.javac(s, "Parser.java", "ParserVal.java")
            run = subprocess.run(self.java("-cp", "classes", "Parser"), cwd=s.work,
                                 capture_output=True, timeout=RUN_TIMEOUT)
            self.assertEqual(run.stdout.decode(), "actions 30000\nresult 0\n")

    def test_packed_tables_of_the_extended_language(self):
        # 3000 unit rules: the tables are packed into strings, and with them the token table,
        # the token codes of the messages and the states' symbols that the destructors read
        n = 3000
        rules = "\n".join(f"e{i} : e{i + 1} ;" for i in range(n))
        grammar = ("%token T\n%token-table\n%define parse.error verbose\n"
                   "%destructor { System.out.println(\"discard\"); } <>\n%%\n"
                   f"s : e0 ;\n{rules}\ne{n} : T ;\n%%\n"
                   "int count;\n"
                   "int yylex() { return count++ < 2 ? T : 0; }\n"
                   "void yyerror(String s) { System.out.println(s); }\n"
                   "public static void main(String[] args) {\n"
                   "  System.out.println(yytname.length + \" \" + yytname[2] + \" \"\n"
                   "                     + yytname[yytname.length - 1]);\n"
                   "  System.out.println(\"result \" + new Parser().yyparse());\n}\n")
        with Scratch() as s:
            s.write("g.y", grammar)
            proc = s.grelk(["-J", "g.y"])
            self.assertEqual(proc.returncode, 0, proc.stderr.decode(errors="replace"))
            code = s.read("Parser.java").decode()
            for packed in ["yytname[] = yyunpack_names(", "yytokcode[] = yyunpack_short(",
                           "yystos[] = yyunpack_short("]:
                self.assertIn(packed, code)
            self.javac(s, "Parser.java", "ParserVal.java")
            run = subprocess.run(self.java("-cp", "classes", "Parser"), cwd=s.work,
                                 capture_output=True, timeout=RUN_TIMEOUT)
            # the second T meets the final state; recovery pops s and then drops the lookahead
            self.assertEqual(run.stdout.decode(),
                             f"{n + 6} T e{n}\n"
                             "syntax error, unexpected T, expecting end of file\n"
                             "discard\ndiscard\nresult 1\n")

    def test_packed_tables_parse_as_the_c_tables_do(self):
        # 5000 rules of the benchmark grammar: a table past 32767 cells, whose Java class
        # holds the tables as strings; both parsers take the same 20000 tokens.
        gen = load_bench_generator()
        g = gen.build(5000, gen.DEFAULT_SEED)
        names = gen.Sentences(g, gen.Rng(gen.DEFAULT_SEED + 1)).stream(20000)
        with Scratch() as s:
            for lang in ["c", "java"]:
                os.makedirs(os.path.join(s.work, lang))
                with open(os.path.join(s.work, lang, "g.y"), "w") as out:
                    gen.write_grammar(g, lang, out)
            results = {}
            for sub, args in [("c", ["-d", "g.y"]), ("java", ["-J", "-d", "g.y"])]:
                proc = subprocess.run(["grelk", *args], executable=TOOLS.grelk,
                                      cwd=os.path.join(s.work, sub), capture_output=True,
                                      env=s.env(), timeout=RUN_TIMEOUT)
                self.assertEqual(proc.returncode, 0, proc.stderr.decode(errors="replace"))
            header = s.read("c/y.tab.h").decode()
            table = int(re.search(r"#define YYTABLESIZE (\d+)", s.read("c/y.tab.c").decode())[1])
            self.assertGreater(table, 32767)
            self.assertIn("yyunpack_short(", s.read("java/Parser.java").decode())
            values = token_values(header)
            data = b"".join((ord(n[1]) if n.startswith("'") else values[n]).to_bytes(4, "little")
                            for n in names)
            s.write("stream.bin", data)
            cc = subprocess.run([TOOLS.cc, "-O1", "-w", "-o", "parse", "y.tab.c"],
                                cwd=os.path.join(s.work, "c"), capture_output=True)
            self.assertEqual(cc.returncode, 0, cc.stderr.decode(errors="replace"))
            proc = subprocess.run(["c/parse", "stream.bin"], cwd=s.work, capture_output=True,
                                  timeout=RUN_TIMEOUT)
            results["c"] = re.sub(rb"seconds [\d.]+ ", b"", proc.stdout)
            java_dir = os.path.join(s.work, "java")
            proc = subprocess.run([TOOLS.javac, "-nowarn", "-encoding", "UTF-8", "Parser.java",
                                   "ParserVal.java", "ParserTokens.java"], cwd=java_dir,
                                  capture_output=True, timeout=RUN_TIMEOUT)
            self.assertEqual(proc.returncode, 0, proc.stderr.decode(errors="replace"))
            proc = subprocess.run(self.java("-Xss64m", "-cp", "java", "Parser", "stream.bin"),
                                  cwd=s.work, capture_output=True, timeout=RUN_TIMEOUT)
            results["java"] = re.sub(rb"seconds [\d.]+ ", b"", proc.stdout)
            self.assertRegex(results["c"].decode(), r"^tokens 2\d{4} result 0 errors 0 actions \d+")
            self.assertEqual(results["java"], results["c"])


# -- write errors -------------------------------------------------------------------------------

WRITE_GRAMMAR = """%token NUM
%left '+' '-'
%left '*' '/'
%%
e : e '+' e
  | e '-' e
  | e '*' e
  | e '/' e
  | '(' e ')'
  | NUM
  ;
%%
"""
JAVA_TRAILER = "int yylex() { return 0; }\nvoid yyerror(String s) {}\n"
BIG_ACTION = "e : NUM { /* " + "a long action " * 400 + "*/ } ;\n"


def size_limited(blocks, ignore_xfsz):
    """A shell that limits every file it writes to `blocks` blocks (512 bytes each for sh, 1024
    for bash), ignoring SIGXFSZ or leaving it at its default, then runs the command given
    after it."""
    trap = 'trap "" XFSZ; ' if ignore_xfsz else ""
    return ["sh", "-c", f'{trap}ulimit -f {blocks}; exec "$0" "$@"']


class WriteErrors(unittest.TestCase, CleanEnding):
    """A file that cannot be written in full is a fatal error naming it; the run keeps no
    output and the files of an earlier run stay as they were. The file size limit gives the
    same ending whether the caller ignores SIGXFSZ or not."""

    def test_file_size_limit(self):
        # (options, grammar, limit in blocks, the file blamed: the first, in the order the run
        # checks them, that outgrows the limit). The definitions file of -d and the heads of
        # the outputs stay under the limits and are not blamed.
        tmp_action = re.escape("@TMP@/yacc.a") + "[A-Za-z0-9]{6}"
        cases = [
            ([], WRITE_GRAMMAR, 1, re.escape("y.tab.c")),
            (["-d"], WRITE_GRAMMAR, 1, re.escape("y.tab.c")),
            (["-v"], WRITE_GRAMMAR, 1, re.escape("y.output")),
            (["-r"], WRITE_GRAMMAR, 1, re.escape("y.code.c")),
            (["-J"], WRITE_GRAMMAR + JAVA_TRAILER, 4, re.escape("Parser.java")),
            # the actions wait in a temporary file until the output phase copies them
            ([], "%token NUM\n%%\n" + BIG_ACTION, 2, tmp_action),
        ]
        for (args, grammar, blocks, failing), ignore_xfsz in itertools.product(cases,
                                                                            (True, False)):
            with self.subTest(args=args, blocks=blocks, failing=failing,
                              ignore_xfsz=ignore_xfsz), Scratch() as s:
                s.write("g.y", grammar)
                self.assertEqual(s.grelk(args + ["g.y"]).returncode, 0, "fails without a limit")
                for name in os.listdir(s.work):
                    if name != "g.y":
                        os.remove(os.path.join(s.work, name))
                s.seed_earlier_outputs()
                before = E2E.snapshot(s.work)
                proc = s.grelk(args + ["g.y"], prefix=size_limited(blocks, ignore_xfsz))
                self.assertEqual(proc.returncode, 2, proc.stderr)
                name = failing.replace(re.escape("@TMP@"), re.escape(s.tmp))
                self.assertRegex(proc.stderr.decode(errors="replace"),
                                 "^" + re.escape(TOOLS.grelk) + ': f - cannot write "'
                                 + name + '"\n$')
                self.assertEqual(E2E.snapshot(s.work), before, "the run changed the directory")
                self.assertTmpdirEmpty(s)


# -- signals ------------------------------------------------------------------------------------

def preloaded(s, **settings):
    """The environment of a run under the injection library (inject.c) with `settings`
    (GRELK_INJECT, GRELK_FAIL), and the path of its fresh log."""
    log = os.path.join(s.root, "inject.log")
    if os.path.exists(log):
        os.remove(log)
    env = s.env()
    env.update(settings)
    env["LD_PRELOAD"] = TOOLS.inject
    env["GRELK_INJECT_LOG"] = log
    # the sanitizer runtime would insist on being loaded first
    env["ASAN_OPTIONS"] = ":".join(filter(None, [os.environ.get("ASAN_OPTIONS"),
                                                 "verify_asan_link_order=0"]))
    return env, log


class Signals(unittest.TestCase, CleanEnding):
    """A signal that ends a run removes every file of the run, leaves earlier outputs as they
    were and ends it with status 1."""

    def test_closed_error_pipe(self):
        # 5,000 warnings overfill the pipe long after its reader has gone.
        grammar = "%%\ns : " + " ".join(f"u{i}" for i in range(5000)) + " ;\n"
        with Scratch() as s:
            s.write("undef.y", grammar)
            s.seed_earlier_outputs()
            before = E2E.snapshot(s.work)
            proc = subprocess.Popen([TOOLS.grelk, "-d", "-v", "undef.y"], cwd=s.work,
                                    env=s.env(), stdin=subprocess.DEVNULL,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
            first = proc.stderr.readline()
            proc.stderr.close()
            status = proc.wait(timeout=RUN_TIMEOUT)
            self.assertIn(b"w - the symbol u0 is undefined", first)
            self.assertEqual(status, 1)
            self.assertEqual(E2E.snapshot(s.work), before, "the run changed the directory")
            self.assertTmpdirEmpty(s)

    def injected_run(self, s, args, call, n, sig, ignored):
        """Runs grelk with `sig` raised after the nth `call`; returns (status, raised)."""
        env, log = preloaded(s, GRELK_INJECT=f"{call}:{n}:{int(sig)}")

        def ignore():
            if ignored:
                signal.signal(sig, signal.SIG_IGN)
        proc = subprocess.run([TOOLS.grelk] + args, cwd=s.work, env=env,
                              stdin=subprocess.DEVNULL, capture_output=True,
                              timeout=RUN_TIMEOUT, preexec_fn=ignore)
        with open(log) as f:
            raised = "raised\n" in f.read().splitlines(keepends=True)
        return proc, raised

    def test_signal_at_each_step(self):
        # (signal, ignored by the caller, expected status): a handled signal ends the run with
        # status 1; an ignored one, and SIGXFSZ, which the run ignores, let it finish.
        signals = [(signal.SIGTERM, False, 1), (signal.SIGINT, False, 1),
                   (signal.SIGHUP, False, 1), (signal.SIGPIPE, False, 1),
                   (signal.SIGUSR1, False, 1), (signal.SIGHUP, True, 0),
                   (signal.SIGXFSZ, False, 0)]
        # (options, grammar, calls made over earlier outputs: files created (temporaries,
        # pending outputs, backups of the earlier ones), renames (the earlier outputs aside,
        # the new ones into place), files removed (temporaries, backups))
        runs = [(["-d", "-v"], WRITE_GRAMMAR, {"mkstemp": 8, "rename": 6, "unlink": 5}),
                (["-J", "-d", "-v"], WRITE_GRAMMAR + JAVA_TRAILER,
                 {"mkstemp": 10, "rename": 8, "unlink": 6})]
        for args, grammar, calls in runs:
            with Scratch() as s:
                s.write("g.y", grammar)
                self.assertEqual(s.grelk(args + ["g.y"]).returncode, 0)
                new = E2E.snapshot(s.work)
            for (sig, ignored, status), (call, steps) in itertools.product(
                    signals, calls.items()):
                for n in range(1, steps + 2):
                    with self.subTest(args=args, signal=sig.name, ignored=ignored, call=call,
                                      n=n), Scratch() as s:
                        s.write("g.y", grammar)
                        s.seed_earlier_outputs()
                        before = E2E.snapshot(s.work)
                        proc, raised = self.injected_run(s, args + ["g.y"], call, n, sig,
                                                         ignored)
                        # one step past the last: the run is over before the signal
                        self.assertEqual(raised, n <= steps, "the steps of the run changed")
                        after = E2E.snapshot(s.work)
                        self.assertTmpdirEmpty(s)
                        if not raised:
                            continue
                        self.assertEqual(proc.returncode, status,
                                         proc.stderr.decode(errors="replace"))
                        expected_new = {**before, **new}
                        if status == 0:
                            self.assertEqual(after, expected_new)
                        elif after != before:
                            self.assertEqual(after, expected_new, "old and new outputs mixed")


# -- the files that outputs replace ---------------------------------------------------------------

GRAMMAR_WITH_ERROR = "%token NUM\n%%\ne : NUM '+ ;\n"  # an unterminated literal
RR_GRAMMAR = "%%\ns : 'a' | a ;\na : 'a' ;\n"  # one reduce/reduce conflict


def plain_parser(grammar, args=()):
    """The parser grelk writes for `grammar` with -l (no line directive names its file) and
    `args`, as a regular y.tab.c."""
    with Scratch() as s:
        s.write("g.y", grammar)
        proc = s.grelk(["-l", *args, "g.y"])
        assert proc.returncode == 0, proc.stderr
        return s.read("y.tab.c")


def reader_of(path, into):
    """A thread that reads the FIFO `path` to its end and keeps the bytes in into[0]."""
    def read():
        with open(path, "rb") as f:
            into[0] = f.read()
    thread = threading.Thread(target=read, daemon=True)
    thread.start()
    return thread


class OutputFiles(unittest.TestCase, CleanEnding):
    """No output replaces the grammar; an output that is not a regular file is written in place
    and a symbolic link leads to the file it replaces; the outputs replace the earlier ones all
    or none; what cannot be removed or written is said, with status 2."""

    def run_grelk(self, s, args, env=None, stdin=None, stdout=subprocess.PIPE):
        return subprocess.run(["grelk"] + args, executable=TOOLS.grelk, cwd=s.work,
                              env=env or s.env(), stdin=stdin or subprocess.DEVNULL,
                              stdout=stdout, stderr=subprocess.PIPE, timeout=RUN_TIMEOUT)

    def test_no_output_replaces_the_grammar(self):
        java = WRITE_GRAMMAR + JAVA_TRAILER
        # (options, grammar file, its text, links to it, the output shown, the grammar shown,
        # whether the command line alone names the output: then it is refused before reading)
        cases = [
            (["-o", "g.y"], "g.y", WRITE_GRAMMAR, {}, "g.y", "g.y", True),
            (["-o", "./g.y"], "g.y", WRITE_GRAMMAR, {}, "./g.y", "g.y", True),
            (["-v"], "y.output", WRITE_GRAMMAR, {}, "y.output", "y.output", True),
            (["-b", "g", "-v"], "g.output", WRITE_GRAMMAR, {}, "g.output", "g.output", True),
            (["-o", "p.c", "-v"], "p.output", WRITE_GRAMMAR, {}, "p.output", "p.output", True),
            (["-r"], "y.code.c", WRITE_GRAMMAR, {}, "y.code.c", "y.code.c", True),
            (["-o", "p.c", "-r"], "p.code.c", WRITE_GRAMMAR, {}, "p.code.c", "p.code.c", True),
            (["-g"], "y.dot", WRITE_GRAMMAR, {}, "y.dot", "y.dot", True),
            (["-o", "p.c", "-g"], "p.dot", WRITE_GRAMMAR, {}, "p.dot", "p.dot", True),
            ([], "y.tab.c", WRITE_GRAMMAR, {}, "y.tab.c", "y.tab.c", False),
            (["-d"], "y.tab.h", WRITE_GRAMMAR, {}, "y.tab.h", "y.tab.h", False),
            (["-b", "g", "-d"], "g.tab.h", WRITE_GRAMMAR, {}, "g.tab.h", "g.tab.h", False),
            (["-o", "p.c", "-d"], "p.h", WRITE_GRAMMAR, {}, "p.h", "p.h", False),
            (["-J"], "Parser.java", java, {}, "Parser.java", "Parser.java", False),
            (["-J"], "ParserVal.java", java, {}, "ParserVal.java", "ParserVal.java", False),
            (["-J", "-d"], "ParserTokens.java", java, {}, "ParserTokens.java",
             "ParserTokens.java", False),
            (["-J", "-d", "-o", "gen/Calc.java"], "gen/CalcTokens.java", java, {},
             "gen/CalcTokens.java", "gen/CalcTokens.java", False),
            # a directive names the class, and so the file
            (["-d"], "CalcTokens.java", "%Jclass Calc\n" + java, {}, "CalcTokens.java",
             "CalcTokens.java", False),
            # other names of the same file
            ([], "g.y", WRITE_GRAMMAR, {"y.tab.c": "hard"}, "y.tab.c", "g.y", False),
            (["-o", "out.c"], "g.y", WRITE_GRAMMAR, {"out.c": "symbolic"}, "out.c", "g.y", True),
            (["-v"], "gen/g.y", WRITE_GRAMMAR, {"y.output": "symbolic"}, "y.output", "gen/g.y",
             True),
            (["-o", "-"], "g.y", WRITE_GRAMMAR, {"stdout": "append"}, "-", "g.y", True),
            (["-o", "p.c"], "p.c", WRITE_GRAMMAR, {"stdin": "read"}, "p.c", "-", True),
        ]
        for (args, grammar, text, links, output, shown, fixed), broken in itertools.product(
                cases, (False, True)):
            if broken and not fixed:
                continue
            with self.subTest(args=args, grammar=grammar, links=links, broken=broken), \
                    Scratch() as s:
                path = os.path.join(s.work, grammar)
                os.makedirs(os.path.dirname(path), exist_ok=True)
                s.write(grammar, GRAMMAR_WITH_ERROR if broken else text)
                stdin = stdout = None
                for name, kind in links.items():
                    if kind == "hard":
                        os.link(path, os.path.join(s.work, name))
                    elif kind == "symbolic":
                        os.symlink(os.path.relpath(path, s.work), os.path.join(s.work, name))
                    elif kind == "append":
                        stdout = open(path, "ab")
                    else:
                        stdin = open(path, "rb")
                before = E2E.snapshot(s.work)
                with stdin or open(os.devnull, "rb") as i, stdout or open(os.devnull, "wb") as o:
                    proc = self.run_grelk(s, args + (["-"] if stdin else [grammar]), stdin=i,
                                          stdout=o)
                self.assertFailedCleanly(s, proc, before, 2,
                                         f'grelk: f - the output "{output}" would replace the '
                                         f'grammar "{shown}"\n')
                for name, kind in links.items():
                    if kind == "symbolic":
                        self.assertTrue(os.path.islink(os.path.join(s.work, name)))

    def test_special_files_are_written_in_place(self):
        parser = plain_parser(WRITE_GRAMMAR)
        kinds = ["fifo", "link to the standard output", "dash", "standard output socket",
                 "listening socket", "report to a fifo"]
        for kind in kinds:
            with self.subTest(kind=kind), Scratch() as s:
                s.write("g.y", WRITE_GRAMMAR)
                got = [None]
                expected = parser
                args = ["-l", "-o", "p.c", "g.y"]
                stdout = subprocess.PIPE
                if kind in ("fifo", "report to a fifo"):
                    name = "p.c" if kind == "fifo" else "y.output"
                    os.mkfifo(os.path.join(s.work, name))
                    thread = reader_of(os.path.join(s.work, name), got)
                    if kind == "report to a fifo":
                        args = ["-l", "-v", "g.y"]
                        with Scratch() as r:
                            r.write("g.y", WRITE_GRAMMAR)
                            r.grelk(["-l", "-v", "g.y"])
                            expected = r.read("y.output")
                elif kind == "link to the standard output":
                    os.symlink("/proc/self/fd/1", os.path.join(s.work, "p.c"))
                elif kind == "dash":
                    args = ["-l", "-o", "-", "g.y"]
                elif kind == "standard output socket":
                    # A link of the scratch directory, not /dev/stdout: a run as root that
                    # replaced it would damage the system.
                    os.symlink("/proc/self/fd/1", os.path.join(s.work, "p.c"))
                    ours, stdout = socket.socketpair()
                else:
                    server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
                    server.bind(os.path.join(s.work, "p.c"))
                    server.listen(1)
                    ours = None
                after = set(os.listdir(s.work)) | ({"y.tab.c"} if "report" in kind else set())
                if kind == "listening socket":
                    def serve():
                        conn, _ = server.accept()
                        with conn:
                            got[0] = b"".join(iter(lambda: conn.recv(65536), b""))
                    thread = threading.Thread(target=serve, daemon=True)
                    thread.start()
                proc = self.run_grelk(s, args, stdout=stdout)
                if kind == "standard output socket":
                    stdout.close()
                    got[0] = b"".join(iter(lambda: ours.recv(65536), b""))
                    ours.close()
                elif kind in ("link to the standard output", "dash"):
                    got[0] = proc.stdout
                else:  # grelk has ended: what it wrote is there to read
                    thread.join(30)
                if kind == "listening socket":
                    server.close()
                self.assertEqual((proc.returncode, proc.stderr), (0, b""))
                self.assertEqual(got[0], expected)
                self.assertEqual(set(os.listdir(s.work)), after, "files added or removed")
                self.assertTmpdirEmpty(s)
                if kind in ("link to the standard output", "standard output socket"):
                    self.assertTrue(os.path.islink(os.path.join(s.work, "p.c")))
                elif kind in ("fifo", "report to a fifo"):
                    self.assertTrue(stat.S_ISFIFO(os.lstat(os.path.join(s.work, name)).st_mode))

    def test_symbolic_links_lead_to_the_file_they_replace(self):
        parser = plain_parser(WRITE_GRAMMAR)
        # (links: name -> what it holds, existing files: name -> mode, the file that receives
        # the parser)
        cases = [
            ({"p.c": "real.c"}, {"real.c": 0o640}, "real.c"),
            ({"p.c": "b.c", "b.c": "sub/real.c"}, {"sub/real.c": 0o600}, "sub/real.c"),
            ({"p.c": "sub/made.c"}, {}, "sub/made.c"),  # the file the link names is created
            ({"p.c": "@SUB@/real.c"}, {"sub/real.c": 0o644}, "sub/real.c"),  # absolute
        ]
        for links, files, receiver in cases:
            with self.subTest(links=links), Scratch() as s:
                s.write("g.y", WRITE_GRAMMAR)
                os.makedirs(os.path.join(s.work, "sub"))
                for name, mode in files.items():
                    s.write(name, EARLIER)
                    os.chmod(os.path.join(s.work, name), mode)
                for name, to in links.items():
                    os.symlink(to.replace("@SUB@", os.path.join(s.work, "sub")),
                               os.path.join(s.work, name))
                proc = self.run_grelk(s, ["-l", "-o", "p.c", "g.y"])
                self.assertEqual((proc.returncode, proc.stderr), (0, b""))
                self.assertEqual(s.read(receiver), parser)
                for name in links:
                    self.assertTrue(os.path.islink(os.path.join(s.work, name)), name)
                for name, mode in files.items():
                    self.assertEqual(stat.S_IMODE(os.stat(os.path.join(s.work, name)).st_mode),
                                     mode)
                written = {name for name in E2E.snapshot(s.work)} - {"g.y"} - set(files)
                self.assertEqual(written - set(links), set() if files else {receiver})
                self.assertTmpdirEmpty(s)
        with Scratch() as s:  # a loop of links leads nowhere
            s.write("g.y", WRITE_GRAMMAR)
            os.symlink("l2", os.path.join(s.work, "l1"))
            os.symlink("l1", os.path.join(s.work, "l2"))
            proc = self.run_grelk(s, ["-o", "l1", "g.y"])
            self.assertEqual((proc.returncode, proc.stderr), (2, b'grelk: f - cannot open "l1"\n'))
            self.assertEqual(sorted(os.listdir(s.work)), ["g.y", "l1", "l2"])
            self.assertTmpdirEmpty(s)

    # (options, grammar, earlier outputs, the calls of a run over them)
    COMMITS = [
        (["-d", "-v"], WRITE_GRAMMAR, True, {"mkstemp": 8, "rename": 6}),
        (["-d", "-v"], WRITE_GRAMMAR, False, {"mkstemp": 5, "rename": 3}),
        (["-J", "-d", "-v"], WRITE_GRAMMAR + JAVA_TRAILER, True, {"mkstemp": 10, "rename": 8}),
    ]

    def test_a_failed_rename_or_create_keeps_every_earlier_file(self):
        messages = {"rename": r'grelk: f - cannot rename "[^"\n]+" to "[^"\n]+"\n',
                    "mkstemp": r'grelk: f - cannot open "[^"\n]+"\n'}
        for args, grammar, earlier, calls in self.COMMITS:
            for call, steps in calls.items():
                for n in range(1, steps + 2):
                    with self.subTest(args=args, earlier=earlier, call=call, n=n), \
                            Scratch() as s:
                        s.write("g.y", grammar)
                        if earlier:
                            s.seed_earlier_outputs()
                        before = E2E.snapshot(s.work)
                        env, log = preloaded(s, GRELK_FAIL=f"{call}:{n}:{errno.EIO}")
                        proc = self.run_grelk(s, args + ["g.y"], env=env)
                        with open(log) as f:
                            failed = "failed\n" in f.read().splitlines(keepends=True)
                        self.assertEqual(failed, n <= steps, "the steps of the run changed")
                        if not failed:
                            self.assertEqual(proc.returncode, 0)
                            continue
                        self.assertEqual(proc.returncode, 2)
                        self.assertRegex(proc.stderr.decode(), "^" + messages[call] + "$")
                        self.assertEqual(E2E.snapshot(s.work), before, "files changed")
                        self.assertTmpdirEmpty(s)

    def test_what_cannot_be_removed_is_said(self):
        # The two temporaries go first, while the earlier outputs are still in place; the
        # backups of the earlier outputs go after the new ones took their names.
        with Scratch() as s:
            s.write("g.y", WRITE_GRAMMAR)
            self.assertEqual(s.grelk(["-d", "-v", "g.y"]).returncode, 0)
            new = E2E.snapshot(s.work)
        for n in range(1, 6):
            with self.subTest(n=n), Scratch() as s:
                s.write("g.y", WRITE_GRAMMAR)
                s.seed_earlier_outputs()
                before = E2E.snapshot(s.work)
                env, _ = preloaded(s, GRELK_FAIL=f"unlink:{n}:{errno.EIO}")
                proc = self.run_grelk(s, ["-d", "-v", "g.y"], env=env)
                self.assertEqual(proc.returncode, 2)
                m = re.fullmatch(r'grelk: f - cannot remove "([^"\n]+)"\n', proc.stderr.decode())
                self.assertIsNotNone(m, proc.stderr)
                stays = os.path.join(s.work, m.group(1))
                if n <= 2:
                    self.assertEqual(os.path.dirname(stays), s.tmp)
                    self.assertEqual(E2E.snapshot(s.work), before)
                else:
                    with open(stays, "rb") as f:
                        self.assertEqual(f.read(), EARLIER)
                    self.assertEqual(E2E.snapshot(s.work),
                                     {**before, **new, os.path.relpath(stays, s.work): EARLIER})
                    self.assertEqual(os.listdir(s.tmp), [])
        with Scratch() as s:  # a run that fails keeps its status
            s.write("g.y", GRAMMAR_WITH_ERROR)
            env, _ = preloaded(s, GRELK_FAIL=f"unlink:1:{errno.EIO}")
            proc = self.run_grelk(s, ["g.y"], env=env)
            self.assertEqual(proc.returncode, 1)
            self.assertRegex(proc.stderr.decode(), r'\ngrelk: f - cannot remove "[^"\n]+"\n$')

    @unittest.skipUnless(os.path.exists("/dev/full"), "no /dev/full")
    def test_explanations_that_cannot_be_written(self):
        # With -x the standard error is an output of the run; without it, its messages are not.
        for args, status in [(["-x", "-v"], 2), (["-v"], 0)]:
            with self.subTest(args=args), Scratch() as s:
                s.write("g.y", RR_GRAMMAR)
                s.seed_earlier_outputs()
                before = E2E.snapshot(s.work)
                with open("/dev/full", "wb") as full:
                    proc = subprocess.run(["grelk"] + args + ["g.y"], executable=TOOLS.grelk,
                                          cwd=s.work, env=s.env(), stdin=subprocess.DEVNULL,
                                          stdout=subprocess.DEVNULL, stderr=full,
                                          timeout=RUN_TIMEOUT)
                self.assertEqual(proc.returncode, status)
                self.assertEqual(E2E.snapshot(s.work) == before, status != 0)
                self.assertTmpdirEmpty(s)


# -- file names in line directives ---------------------------------------------------------------

def c_escaped(name, ascii=False):
    """A file name as a line directive quotes it: quotes and backslashes escaped, control
    characters by letter or in octal, and in the Java comment (`ascii`) every byte above 127."""
    shown = b""
    for b in os.fsencode(name):
        c = bytes([b])
        if c in (b'"', b"\\"):
            shown += b"\\" + c
        elif c in (b"\n", b"\r", b"\t"):
            shown += {b"\n": b"\\n", b"\r": b"\\r", b"\t": b"\\t"}[c]
        elif b < 32 or b == 127 or (ascii and b >= 128):
            shown += b"\\%03o" % b
        else:
            shown += c
    return os.fsdecode(shown)


DIRECTIVE_GRAMMAR = """%{
#include <stdio.h>
%}
%token NUM
%%
e : e '+' NUM { $$ = $1 + $3; }
  | NUM
  ;
%%
int yylex(void) { return 0; }
void yyerror(const char *s) { (void)s; }
"""
JAVA_DIRECTIVE_GRAMMAR = """%{
import java.util.List;
%}
%token NUM
%%
e : e '+' NUM { $$ = $1; }
  | NUM
  ;
%%
int yylex() { return 0; }
void yyerror(String s) {}
"""


def cc_accepts_newline_escape():
    with Scratch() as s:
        s.write("probe.c", '#line 1 "a\\nb"\nint probe;\n')
        return subprocess.run([TOOLS.cc, "-c", "probe.c", "-o", "probe.o"], cwd=s.work,
                              capture_output=True).returncode == 0


class LineDirectiveNames(unittest.TestCase):
    """Every line directive names its file as a C string literal: a double quote, a backslash
    and every control character in the name are escaped (in the Java comment every byte above
    127 as well), other names appear as they are, and the parser compiles."""

    def names(self):
        names = ["plain.y", 'quo"te.y', "back\\slash.y", "carriage\rreturn.y", "tab\tbed.y",
                 "bell\x07.y", "utf\u00e9.y", "latin" + os.fsdecode(b"\xe9") + ".y"]
        if cc_accepts_newline_escape():
            names.append("new\nline.y")
        return names

    def directive_names(self, text, marker):
        """The file names of all directives, each checked to fill its line exactly."""
        found = []
        for line in text.split("\n"):
            if line.startswith(marker):
                m = re.fullmatch(re.escape(marker) + r' \d+ "((?:[^"\\]|\\.)*)"', line)
                self.assertIsNotNone(m, f"malformed directive: {line!r}")
                found.append(m.group(1))
        return found

    def test_c_target(self):
        for name in self.names():
            for args, output in ([], "y.tab.c"), (["-b", 'o"ut'], 'o"ut.tab.c'):
                with self.subTest(name=name, args=args), Scratch() as s:
                    s.write(name, DIRECTIVE_GRAMMAR)
                    proc = s.grelk(args + [name])
                    self.assertEqual(proc.returncode, 0, proc.stderr)
                    text = s.read(output).decode(errors="surrogateescape")
                    shown = self.directive_names(text, "#line")
                    self.assertIn(c_escaped(name), shown)
                    self.assertIn(c_escaped(output), shown)
                    self.assertEqual(set(shown), {c_escaped(name), c_escaped(output)})
                    if name == "plain.y":
                        self.assertIn('#line 2 "plain.y"\n', text)
                    cc = subprocess.run([TOOLS.cc, "-c", output, "-o", "parser.o"], cwd=s.work,
                                        capture_output=True)
                    self.assertEqual(cc.returncode, 0, cc.stderr.decode(errors="replace"))

    def test_java_target(self):
        # The directive is a comment line there: an unescaped newline or carriage return would
        # end the comment, and javac reads the file as UTF-8. The Java target is chosen on the
        # command line, or by a directive after a code block whose directive was written for C.
        late = JAVA_DIRECTIVE_GRAMMAR.replace("%token NUM", "%Jclass Parser\n%token NUM")
        for name, (args, grammar) in itertools.product(
                self.names(), [(["-J"], JAVA_DIRECTIVE_GRAMMAR), ([], late)]):
            with self.subTest(name=name, args=args), Scratch() as s:
                s.write(name, grammar)
                proc = s.grelk(args + [name])
                self.assertEqual(proc.returncode, 0, proc.stderr)
                text = s.read("Parser.java")
                self.assertTrue(text.isascii(), "a byte above 127 in Parser.java")
                self.assertNotIn(b"\r", text)
                shown = self.directive_names(text.decode(), "//#line")
                self.assertEqual(set(shown), {c_escaped(name, ascii=True), "Parser.java"})
                javac = subprocess.run([TOOLS.javac, "-d", "classes", "Parser.java",
                                        "ParserVal.java"], cwd=s.work, capture_output=True)
                self.assertEqual(javac.returncode, 0, javac.stderr.decode(errors="replace"))


# -- every failing run ends clean ---------------------------------------------------------------

class EveryEndingCleansUp(unittest.TestCase, CleanEnding):
    """Every error case of the end-to-end suite, as it stands and with -d and -v added, leaves
    its directory as it was (earlier outputs included) and its TMPDIR empty."""

    def error_cases(self):
        root = os.path.join(SOURCE_DIR, "tests/e2e/cases")
        for name in sorted(os.listdir(root)):
            case = os.path.join(root, name)
            with open(os.path.join(case, "status")) as f:
                status = int(f.read().strip())
            if status != 0:
                yield name, case, status

    def run_case(self, case, extra):
        with Scratch() as s:
            for name in os.listdir(case):
                src = os.path.join(case, name)
                if name in E2E.META:
                    continue
                if os.path.isdir(src):
                    shutil.copytree(src, os.path.join(s.work, name))
                else:
                    shutil.copy(src, os.path.join(s.work, name))
            for name in OUTPUT_NAMES:
                if not os.path.exists(os.path.join(s.work, name)):
                    s.write(name, EARLIER)
            with open(os.path.join(case, "args")) as f:
                args = shlex.split(f.read())
            env = E2E.read_env(case, s.tmp)
            before = E2E.snapshot(s.work)
            stdin_path = os.path.join(case, "stdin")
            with open(stdin_path if os.path.exists(stdin_path) else os.devnull, "rb") as stdin:
                proc = subprocess.run(["grelk"] + extra + args, executable=TOOLS.grelk,
                                      cwd=s.work, env=env, stdin=stdin, capture_output=True,
                                      timeout=RUN_TIMEOUT)
            if proc.returncode != 0:
                self.assertEqual(E2E.snapshot(s.work), before, "the failed run changed files")
                tmp = env["TMPDIR"]
                self.assertEqual(sorted(os.listdir(tmp)) if os.path.isdir(tmp) else [], [])
            return proc.returncode

    def test_error_cases(self):
        cases = list(self.error_cases())
        self.assertTrue(cases, "no error cases found")
        for name, case, status in cases:
            with self.subTest(case=name):
                self.assertEqual(self.run_case(case, []), status)
            with self.subTest(case=name, extra="-d -v"):
                self.run_case(case, ["-d", "-v"])


def main():
    parser = argparse.ArgumentParser(add_help=False)
    parser.add_argument("--grelk", required=True)
    parser.add_argument("--cc", default=shutil.which("cc") or "cc")
    parser.add_argument("--javac", default=shutil.which("javac") or "javac")
    parser.add_argument("--inject", help="the signal injection library (inject.c)")
    known, rest = parser.parse_known_args()
    TOOLS.grelk = os.path.abspath(known.grelk)
    TOOLS.cc = known.cc
    TOOLS.javac = known.javac
    TOOLS.inject = known.inject and os.path.abspath(known.inject)
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()
