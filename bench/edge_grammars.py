#!/usr/bin/env python3
"""Grammars just under the limits that 16-bit numbers once set, for the output identity check:
each one is as large as the generator could take while every number fitted 16 bits, so its
output must stay byte for byte what it was. Everything here is fixed: the same text on every
run and every Python.

    edge_grammars.py NAME            writes the grammar NAME to standard output
    edge_grammars.py --list          the names

The states grammar stops at 26,484 states: its chain states have rows of their own, and one
state more than that needed a table cell past the old limit of 32,500, which came first.
"""

import argparse
import sys


def symbols(k=32763):
    """k tokens with declared values 1 .. (256 is the error token's): k + 4 symbols, 32767."""
    values = [v for v in range(1, k + 2) if v != 256][:k]
    decl = " ".join(f"t{i} {v}" for i, v in enumerate(values))
    return f"%token {decl}\n%%\ns : t{k - 1} ;\n"


def token_numbering(k=32511):
    """k tokens numbered by the generator from 257: the last one is 32767."""
    return "%token " + " ".join(f"t{i}" for i in range(k)) + f"\n%%\ns : t{k - 1} ;\n"


def token_value(v=32767):
    return f"%token A {v}\n%%\ns : A ;\n"


def precedence(levels=32767):
    """`levels` precedence declarations, the last two naming the operators of an ambiguous
    expression grammar, whose conflicts they resolve."""
    return ("%left\n" * (levels - 2) + "%token x\n%left p\n%left q\n%%\n"
            "e : e p e | e q e | x ;\n")


def rules_and_items(r=32763):
    """r empty alternatives: 32766 rules and 32767 items."""
    return "%%\ns :" + " |" * (r - 1) + " ;\n"


def gotos(b=766):
    """1 + 32 * 1000 + b = 32767 gotos (see the reliability tests for how they arise)."""
    rhs = " ".join(["t P"] * 1000 + ["t Q"] * b)
    chain = "".join(f"Y{j} : Y{j + 1} ;\n" for j in range(1, 31))
    return f"%token t q u\n%%\ns : {rhs} ;\nP : Y1 q ;\n{chain}Y31 : u ;\nQ : u ;\n"


def table_cells(extra=7):
    """Eleven rows over the same 2947 keys that no two rows can share, the last `extra`
    entries longer: the packed table ends at cell 32599, the last one the limit allowed."""
    k, m = 2946, 11
    tokens = ([f"t{i}" for i in range(k)] + [f"c{j}" for j in range(m)]
              + [f"d{j}" for j in range(m)] + [f"e{i}" for i in range(extra)])
    rules = ["s : " + " | ".join(f"c{j} Y{j}" for j in range(m)) + " ;"]
    for j in range(m):
        more = "".join(f" | e{i}" for i in range(extra)) if j == m - 1 else ""
        rules.append(f"Y{j} : W | d{j}{more} ;")
    rules.append("W : " + " | ".join(f"t{i}" for i in range(k)) + " ;")
    return "%token " + " ".join(tokens) + "\n%%\n" + "\n".join(rules) + "\n"


def states(chain=24378, n=8):
    """A_i derives the words over a_0 .. a_n-1 that end in a_i and use it once; a chain of
    `chain` tokens adds one state per token: 26,484 states."""
    names = " ".join(f"a{i}" for i in range(n))
    alts = [f"A{i}" for i in range(n)] + [" ".join(["t"] * chain)]
    rules = [f"s : {' | '.join(alts)} ;"]
    for i in range(n):
        rhs = [f"a{j} A{i}" for j in range(n) if j != i] + [f"a{i}"]
        rules.append(f"A{i} : {' | '.join(rhs)} ;")
    return f"%token {names} t\n%%\n" + "\n".join(rules) + "\n"


# name -> (builder, flags of the runs). Only the precedence grammar gave a Java class that
# compiled, so only its -J output must be kept; the report of the states grammar lists its
# 24,378-symbol rule once per chain state (1.2 GB), so it runs without -v.
GRAMMARS = {
    "symbols": (symbols, [["-v", "-d"]]),
    "token-numbering": (token_numbering, [["-v", "-d"]]),
    "token-value": (token_value, [["-v", "-d"]]),
    "precedence": (precedence, [["-v", "-d"], ["-J"]]),
    "rules-items": (rules_and_items, [["-v", "-d"]]),
    "gotos": (gotos, [["-v", "-d"]]),
    "table-cells": (table_cells, [["-v", "-d"]]),
    "states": (states, [["-d"]]),
}


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("name", nargs="?", choices=sorted(GRAMMARS))
    ap.add_argument("--list", action="store_true")
    args = ap.parse_args()
    if args.list or args.name is None:
        print("\n".join(GRAMMARS))
        return
    sys.stdout.write(GRAMMARS[args.name][0]())


if __name__ == "__main__":
    main()
