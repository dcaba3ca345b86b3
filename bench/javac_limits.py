#!/usr/bin/env python3
"""Where javac stops, and where grelk changes the form of the Java parser.

A class file holds at most 65535 bytes of bytecode in one method. The classic Java form fills
the tables with array initialisers and runs every action in one switch of yyparse; past the
limit grelk packs the tables into strings and splits the actions over methods. This script
measures, with the javac on the PATH:

- tables: the benchmark grammar (bench/gen_grammar.py) at sizes around the limit, each written
  back into the classic form (the packed strings decoded into array initialisers again) and
  compiled: the largest size javac accepts, the smallest it refuses, and the size from which
  grelk packs the tables; the class initialiser's code length beside the model of
  src/output/java_packed_tables.cpp, which the switch point is taken from;
- actions: grammars of n rules with a one-call action each, the split form written back into
  one switch and compiled: the largest n javac accepts and the n from which grelk splits;
- the bytes of bytecode per token of a few kinds of action code, for the estimate of
  src/output/java_action_methods.cpp (2.5 bytes per token, braces included).

    javac_limits.py --grelk build/grelk [--work DIR]
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import gen_grammar  # noqa: E402

CODE_LIMIT = 65535
TABLES = ["yylhs", "yylen", "yydefred", "yydgoto", "yysindex", "yyrindex", "yygindex"]


def run(cmd, cwd):
    return subprocess.run(cmd, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                          text=True)


def unpack(pieces):
    """The numbers of a packed array (see note [packed numbers]), without the count."""
    numbers, v, shift = [], 0, 0
    for c in "".join(pieces):
        c = ord(c)
        if c >= ord("]"):
            v |= (c - ord("]")) << shift
            shift += 5
            continue
        v |= (c - ord("#")) << shift
        numbers.append((v >> 1) ^ -(v & 1))
        v, shift = 0, 0
    return numbers[1:]


def entries(pieces):
    """The entries of a packed name table as Java source text, None for null."""
    text, out, cur, i = "".join(pieces), [], "", 0
    while i < len(text):
        atom = text[i:i + 2] if text[i] == "\\" else text[i]
        i += len(atom)
        if atom == "\\n":
            out.append(cur)
            cur = ""
        else:
            cur += atom
    out.append(cur)
    return [e if e else None for e in out]


DECL = re.compile(r'^((?:final )?static (short|int|String) (\w+)\[\]) = '
                  r'(yyunpack(?:_short|_names)?)\(\n((?:".*",\n)*".*")\);\n', re.M)


def classic_tables(java):
    """The packed tables of a generated class written back as array initialisers."""
    def replace(m):
        head, kind, name, _, body = m.groups()
        pieces = re.findall(r'"(.*)"', body)
        if kind == "String":
            items = ",".join("null" if e is None else f'"{e}"' for e in entries(pieces))
            return f"{head} = {{{items}}};\n"
        values = ",".join(map(str, unpack(pieces)))
        if name in ("yytable", "yycheck"):
            return (f"static {kind} {name}[];\nstatic {{ {name}(); }}\n"
                    f"static void {name}() {{\n{name} = new {kind}[]{{{values}}};\n}}\n")
        return f"{head} = {{{values}}};\n"
    return DECL.sub(replace, java)


def one_switch(java):
    """A class of the split action form with every case back in yyparse's switch."""
    cases = "".join(re.findall(r"void yyactions\d+\(int yyn\)\n\{\n    switch\(yyn\)\n      \{\n"
                               r"(.*?)      \}//switch\n\}\n", java, re.S))
    java = re.sub(r"      default:\n        yyactions\(yyn\);[^\n]*\n", lambda _: cases, java)
    return re.sub(r"\n\n\n//#+\n// method: yyactions .*?(?=\n\n\n//## run\(\))", "", java,
                  flags=re.S)


def compiles(work, java, files):
    with open(os.path.join(work, "Parser.java"), "w") as f:
        f.write(java)
    out = run(["javac", "-nowarn", "-encoding", "UTF-8", "-d", "classes", "Parser.java", *files],
              work)
    if out.returncode == 0:
        return True
    if "code too large" in out.stdout or "too many constants" in out.stdout:
        return False
    sys.exit(f"javac failed for another reason:\n{out.stdout[:2000]}")


def code_length(work, method):
    """Bytes of code of a method of the compiled Parser class, from javap."""
    out = run(["javap", "-c", "-p", "-cp", "classes", "Parser"], work).stdout
    body = out.split(f"  {method}\n    Code:\n", 1)
    if len(body) < 2:
        return None
    offsets = re.findall(r"^\s+(\d+): (\w+)", body[1].split("\n\n", 1)[0], re.M)
    last, op = offsets[-1]
    return int(last) + 1  # every method here ends with a one-byte return


def generate(grelk, work, text, flags):
    os.makedirs(work, exist_ok=True)
    with open(os.path.join(work, "g.y"), "w") as f:
        f.write(text)
    out = run([grelk, *flags, "g.y"], work)
    if out.returncode != 0:
        sys.exit(out.stdout)
    with open(os.path.join(work, "Parser.java")) as f:
        return f.read()


def bench_grammar(size):
    g = gen_grammar.build(size, gen_grammar.DEFAULT_SEED)
    out = []

    class Out:
        def write(self, s):
            out.append(s)
    gen_grammar.write_grammar(g, "java", Out())
    return "".join(out)


def tables(grelk, work):
    print("## Tables: the benchmark grammar in the classic form\n")
    print("| rules | grelk's form | javac on the classic form | class initialiser bytes |")
    print("|---:|---|---|---:|")
    accepted, refused, packs = None, None, None
    for size in [700, 800, 805, 810, 820, 830, 835, 840, 900, 1000]:
        d = os.path.join(work, f"t{size}")
        java = generate(grelk, d, bench_grammar(size), ["-J", "-d"])
        packed = "yyunpack(" in java or "yyunpack_short(" in java
        ok = compiles(d, classic_tables(java), ["ParserVal.java", "ParserTokens.java"])
        length = code_length(d, "static {};") if ok else None
        print(f"| {size} | {'packed' if packed else 'classic'} | "
              f"{'compiles' if ok else 'code too large'} | {length or '-'} |")
        if ok:
            accepted = size
        elif refused is None:
            refused = size
        if packed and packs is None:
            packs = size
    print(f"\njavac accepts the classic form up to {accepted} rules of those tried and refuses "
          f"it from {refused}; grelk packs from {packs}.\n")


def actions_grammar(n):
    rules = [f"s : T e ;", "e : a0 ;"] + [f"a{i} : a{i + 1} {{ f(); }} ;" for i in range(n)]
    return ("%token T\n%%\n" + "\n".join(rules) + f"\na{n} : T ;\n%%\nvoid f() {{}}\n"
            "int yylex() { return 0; }\nvoid yyerror(String s) {}\n")


def actions(grelk, work):
    print("## Actions: n rules with a one-call action each, in one switch\n")
    print("| actions | grelk's tables | grelk's actions | javac on one switch | yyparse bytes |")
    print("|---:|---|---|---|---:|")
    accepted, refused, splits = None, None, None
    for n in [2000, 2400, 2500, 2600, 3000, 4000, 4800, 4900, 5000, 5600]:
        d = os.path.join(work, f"a{n}")
        java = generate(grelk, d, actions_grammar(n), ["-J"])
        split = "yyactions(yyn);" in java
        packed = "= yyunpack" in java
        ok = compiles(d, one_switch(java), ["ParserVal.java"])
        length = code_length(d, "int yyparse();") if ok else None
        print(f"| {n} | {'packed' if packed else 'classic'} | "
              f"{'split' if split else 'one switch'} | "
              f"{'compiles' if ok else 'code too large'} | {length or '-'} |")
        if ok:
            accepted = n
        elif refused is None:
            refused = n
        if split and splits is None:
            splits = n
    print(f"\njavac accepts one switch up to {accepted} actions of those tried and refuses it "
          f"from {refused}; grelk splits from {splits}. Where grelk packs the tables it also "
          "splits every yyparse estimated past 8000 bytes, the most HotSpot compiles.\n")


# Action code of a few kinds, each a case of its own 200 times over.
STYLES = {
    "a call": "f();",
    "a count": "nacts++;",
    "a value": "yyval = val_peek(2);",
    "a new value": "yyval = new ParserVal(val_peek(2).ival + val_peek(0).ival);",
    "a message": 'System.out.println("rule " + yyn + " " + val_peek(1).sval);',
    "field arithmetic": "a += b; c = a * 2 + d;",
    "increments": "a++; b++; c++; d--;",
    "array elements": "t[a] = b; t[b] += c;",
    "a condition": "if (a > b) a = b; else b = a;",
    "a loop": "for (int i = 0; i < a; i++) b += i;",
}


def tokens(text):
    """Tokens as java_action_methods.cpp counts them: names, numbers and literals one each, every other
    visible character one."""
    return len(re.findall(r'"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'|[A-Za-z0-9_$]+|\S', text))


def styles(work):
    print("## Bytecode per token of action code\n")
    print("| action, in braces | tokens | bytes per case | bytes per token |")
    print("|---|---:|---:|---:|")
    d = os.path.join(work, "styles")
    os.makedirs(d, exist_ok=True)
    for name, act in STYLES.items():
        text = "{ " + act + " }"
        cases = "\n".join(f"case {i}:\n{text}\nbreak;" for i in range(1, 201))
        src = ("class Parser {\nint a, b, c, d, nacts, yyn; int[] t = new int[10];\n"
               "ParserVal yyval;\nParserVal val_peek(int i) { return new ParserVal(); }\n"
               "void f() {}\nvoid run(int yyn) {\nswitch (yyn) {\n" + cases + "\n}\n}\n}\n"
               "class ParserVal { int ival; String sval; ParserVal() {} "
               "ParserVal(int i) { ival = i; } }\n")
        if not compiles(d, src, []):
            sys.exit(f"{name} did not compile")
        # the switch: 16 bytes and 4 per case; each case ends with a 3-byte jump
        per_case = (code_length(d, "void run(int);") - 1 - 16 - 4 * 200) / 200
        n = tokens(text)
        print(f"| {name} | {n} | {per_case:.1f} | {(per_case - 3) / n:.2f} |")
    print()


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--grelk", required=True)
    ap.add_argument("--work", help="scratch directory (default: a fresh temporary one)")
    ap.add_argument("--only", choices=["tables", "actions", "styles"], help="one part alone")
    args = ap.parse_args()
    for tool in ["javac", "javap"]:
        if shutil.which(tool) is None:
            sys.exit(f"javac_limits: {tool} not found")
    grelk = os.path.abspath(args.grelk)
    work = args.work or tempfile.mkdtemp(prefix="grelk-javac.")
    if args.only in (None, "tables"):
        tables(grelk, work)
    if args.only in (None, "actions"):
        actions(grelk, work)
    if args.only in (None, "styles"):
        styles(work)
    if not args.work:
        shutil.rmtree(work)


if __name__ == "__main__":
    main()
