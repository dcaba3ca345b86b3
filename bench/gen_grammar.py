#!/usr/bin/env python3
"""Writes language-shaped benchmark grammars for grelk, and token streams they accept.

The grammar is a small programming language: an expression sublanguage over eighteen
precedence levels (declared with %left, %right and %nonassoc), statements, declarations,
functions and nested blocks, grown to the requested size by families of top-level
declarations. Each family brings its own keywords, so the token count grows with the grammar
the way keywords do in real languages, and its own lists, optional parts (empty rules),
nested blocks and mid-rule actions. The only conflict is the dangling else.

Families route every expression through shared nonterminals (conditions, argument lists,
initialisers) and every nested statement through a block, so the places where a statement or
an operator may follow stay few and shared, as in real languages, and the automaton, its
relations and the packed table grow linearly with the grammar.

Everything depends only on the seed: the generator has its own random number generator, so
the output is the same with every Python version.

    gen_grammar.py --rules 1000 -o g1000.y                  a C grammar
    gen_grammar.py --rules 1000 --lang java -o g1000j.y     the same rules, Java code
    gen_grammar.py --rules 1000 --stream g1000.tok --tokens 1000000
                                                            also a sentence of 1e6 tokens
    gen_grammar.py --rules 1000 --family spread -o s1000.y  the second family
    gen_grammar.py --keywords 5000 -o k5000.y               5000 statement keywords
"""

import argparse
import sys

DEFAULT_SEED = 20261222


class Rng:
    """xorshift64*: small, fast enough and identical everywhere."""

    def __init__(self, seed):
        self.state = (seed * 0x9E3779B97F4A7C15 + 1) & 0xFFFFFFFFFFFFFFFF or 1

    def next(self):
        x = self.state
        x ^= x >> 12
        x ^= (x << 25) & 0xFFFFFFFFFFFFFFFF
        x ^= x >> 27
        self.state = x
        return (x * 0x2545F4914F6CDD1D) & 0xFFFFFFFFFFFFFFFF

    def below(self, n):
        return (self.next() >> 11) % n

    def chance(self, numerator, denominator):
        return self.below(denominator) < numerator

    def choice(self, items):
        return items[self.below(len(items))]


ACTION = object()  # a mid-rule action in a right side

# Operator levels, lowest first: (associativity, tokens). Named operators are tokens too.
PRECEDENCE = [
    ("right", ["'='", "ADD_ASSIGN", "SUB_ASSIGN", "MUL_ASSIGN", "DIV_ASSIGN"]),
    ("right", ["'?'"]),
    ("right", ["COALESCE"]),
    ("left", ["OROR"]),
    ("left", ["ANDAND"]),
    ("left", ["'|'"]),
    ("left", ["'^'"]),
    ("left", ["'&'"]),
    ("nonassoc", ["EQ", "NE"]),
    ("nonassoc", ["'<'", "'>'", "LE", "GE"]),
    ("nonassoc", ["DOTDOT"]),
    ("left", ["SHL", "SHR"]),
    ("left", ["'+'", "'-'"]),
    ("left", ["'*'", "'/'", "'%'"]),
    ("right", ["POW"]),
    ("right", ["UMINUS", "'!'", "'~'"]),
    ("left", ["INC", "DEC"]),
    ("left", ["'.'", "'['", "'('"]),
]

ASSIGN_OPS = PRECEDENCE[0][1]
# Binary operators of the flat chains, with the level index of each.
CHAIN_OPS = [(level, tok) for level, (_, toks) in enumerate(PRECEDENCE)
             if 2 <= level <= 14 for tok in toks]
NONASSOC_LEVELS = {level for level, (assoc, _) in enumerate(PRECEDENCE) if assoc == "nonassoc"}

CORE_TOKENS = ["IDENT", "NUMBER", "STRING", "TRUE", "FALSE", "NIL", "IF", "ELSE", "WHILE",
               "FOR", "RETURN", "BREAK", "CONTINUE", "VAR", "FUNC", "ARROW"]

SYLLABLES = ["ka", "lo", "mi", "ra", "te", "vo", "zan", "qu", "el", "dun", "sor", "pi",
             "gra", "ux", "bel", "tor", "wen", "ast", "fi", "mor", "nel", "os", "cri", "ha"]


class Grammar:
    def __init__(self):
        self.rules = []        # (lhs, [symbols]); a symbol is a name, a literal or ACTION
        self.finals = {}       # rule index -> final action text
        self.keywords = []     # family keywords, in order of creation
        self.used_names = set(CORE_TOKENS)
        for _, toks in PRECEDENCE:
            self.used_names.update(toks)

    def rule(self, lhs, *rhs, final=None):
        self.rules.append((lhs, list(rhs)))
        if final is not None:
            self.finals[len(self.rules) - 1] = final

    def count(self):
        """Rules as the generator numbers them: one more per mid-rule action."""
        return sum(1 + rhs.count(ACTION) for _, rhs in self.rules)

    def keyword(self, rng):
        while True:
            word = "".join(rng.choice(SYLLABLES) for _ in range(2 + rng.below(2))).upper()
            if word not in self.used_names:
                self.used_names.add(word)
                self.keywords.append(word)
                return word


def core_rules(g, closed=True):
    """The language without declarations; `closed`: a declaration ends with ';'."""
    r = g.rule
    r("program", "unit_list")
    r("unit_list")
    r("unit_list", "unit_list", "unit")
    r("unit", "stmt")
    r("unit", "func_def")
    if closed:
        r("unit", "decl", "';'")
    else:
        r("unit", "decl")
    r("func_def", "FUNC", "IDENT", "'('", "param_list_opt", "')'", "ret_opt", "block")
    r("param_list_opt")
    r("param_list_opt", "param_list")
    r("param_list", "param")
    r("param_list", "param_list", "','", "param")
    r("param", "IDENT", "type_opt")
    r("ret_opt")
    r("ret_opt", "ARROW", "type")
    r("type", "IDENT")
    r("type", "type", "'['", "']'")
    r("type", "type", "'*'")
    r("type_opt")
    r("type_opt", "':'", "type")
    r("init_opt")
    r("init_opt", "init")
    r("init", "'='", "expr")
    r("block", "'{'", ACTION, "stmt_list", "'}'")
    r("stmt_list")
    r("stmt_list", "stmt_list", "stmt")
    r("cond", "'('", "expr", "')'", final="{ $$ = $2; }")
    r("stmt", "expr", "';'")
    r("stmt", "';'")
    r("stmt", "block")
    r("stmt", "VAR", "IDENT", "type_opt", "init_opt", "';'")
    r("stmt", "IF", "cond", "stmt")
    r("stmt", "IF", "cond", "stmt", "ELSE", "stmt")
    r("stmt", "WHILE", "cond", ACTION, "stmt")
    r("stmt", "FOR", "'('", "expr_opt", "';'", "expr_opt", "';'", "expr_opt", "')'", "stmt")
    r("stmt", "RETURN", "expr_opt", "';'")
    r("stmt", "BREAK", "';'")
    r("stmt", "CONTINUE", "';'")
    r("expr_opt")
    r("expr_opt", "expr")
    r("arg_list_opt")
    r("arg_list_opt", "arg_list")
    r("arg_list", "expr")
    r("arg_list", "arg_list", "','", "expr")
    for _, tok in CHAIN_OPS:
        r("expr", "expr", tok, "expr")
    for tok in ASSIGN_OPS:
        r("expr", "expr", tok, "expr")
    r("expr", "expr", "'?'", "expr", "':'", "expr", "%prec '?'")
    r("expr", "'-'", "expr", "%prec UMINUS")
    r("expr", "'!'", "expr")
    r("expr", "'~'", "expr")
    r("expr", "expr", "INC")
    r("expr", "expr", "DEC")
    r("expr", "expr", "'.'", "IDENT")
    r("expr", "expr", "'['", "expr", "']'")
    r("expr", "expr", "'('", "arg_list_opt", "')'")
    r("expr", "primary", final="{ $$ = $1; }")
    for tok in ["IDENT", "NUMBER", "STRING", "TRUE", "FALSE", "NIL"]:
        r("primary", tok)
    r("primary", "'('", "expr", "')'", final="{ $$ = $2; }")
    r("primary", "'['", "arg_list_opt", "']'")


# Families: each adds one top-level declaration form with its own keywords and nonterminals.
# Declarations are closed by ';', as statements of a command language are, so what may
# follow one stays a single token however many keywords the language has.

def family_clause(g, rng, i):
    """A keyword statement over a condition list, with a mid-rule action before its body."""
    a = g.keyword(rng)
    lst = f"clauses_{i}"
    g.rule("decl", a, "'('", lst, "')'", ACTION, "block")
    g.rule(lst, "arg_list")
    g.rule(lst, lst, "';'", "arg_list")


def family_decl(g, rng, i):
    """A declaration with two optional parts."""
    a, b = g.keyword(rng), g.keyword(rng)
    opt_b = f"decl_tail_{i}"
    g.rule("decl", a, "IDENT", "type_opt", opt_b)
    g.rule(opt_b)
    g.rule(opt_b, "init")
    g.rule(opt_b, b, "arg_list")


def family_items(g, rng, i):
    """A named block of items; items nest blocks of the same family."""
    a, b = g.keyword(rng), g.keyword(rng)
    items, item = f"items_{i}", f"item_{i}"
    g.rule("decl", a, "IDENT", "'{'", ACTION, items, "'}'")
    g.rule(items)
    g.rule(items, items, item)
    g.rule(item, "IDENT", "init", "';'")
    g.rule(item, b, "arg_list", "';'")
    g.rule(item, a, "'{'", items, "'}'")


def family_switch(g, rng, i):
    """A selection with labelled cases and an optional default case."""
    a, b, c = g.keyword(rng), g.keyword(rng), g.keyword(rng)
    cases, default = f"cases_{i}", f"default_{i}"
    g.rule("decl", a, "cond", "'{'", cases, default, "'}'")
    g.rule(cases)
    g.rule(cases, cases, b, "expr", "':'", "block")
    g.rule(default)
    g.rule(default, c, "':'", "block")


def family_handlers(g, rng, i):
    """A guarded block with one or more handlers and an optional final block."""
    a, b, c = g.keyword(rng), g.keyword(rng), g.keyword(rng)
    handlers, handler, fin = f"handlers_{i}", f"handler_{i}", f"finally_{i}"
    g.rule("decl", a, "block", handlers, fin)
    g.rule(handlers, handler)
    g.rule(handlers, handlers, handler)
    g.rule(handler, b, "'('", "IDENT", "type_opt", "')'", ACTION, "block")
    g.rule(fin)
    g.rule(fin, c, "block")


def family_function(g, rng, i):
    """A function-like declaration with its own parameter list."""
    a = g.keyword(rng)
    params, seq = f"params_{i}", f"param_seq_{i}"
    g.rule("decl", a, "IDENT", "'('", params, "')'", "ret_opt", "block")
    g.rule(params)
    g.rule(params, seq)
    g.rule(seq, "IDENT", "type_opt")
    g.rule(seq, seq, "','", "IDENT", "type_opt")


def family_enum(g, rng, i):
    """An enumeration with optional values and an optional trailing comma."""
    a = g.keyword(rng)
    items, item, comma = f"enum_items_{i}", f"enum_item_{i}", f"enum_comma_{i}"
    g.rule("decl", a, "IDENT", "'{'", items, comma, "'}'")
    g.rule(items, item)
    g.rule(items, items, "','", item)
    g.rule(item, "IDENT", "init_opt")
    g.rule(comma)
    g.rule(comma, "','")


def family_property(g, rng, i):
    """A typed property with a list of accessors, each introduced by its own keyword."""
    a, b, c, d = g.keyword(rng), g.keyword(rng), g.keyword(rng), g.keyword(rng)
    accessors, accessor = f"accessors_{i}", f"accessor_{i}"
    g.rule("decl", a, "IDENT", "':'", "type", "'{'", accessors, "'}'")
    g.rule(accessors, accessor)
    g.rule(accessors, accessors, accessor)
    g.rule(accessor, b, "'('", "IDENT", "type_opt", "')'", ACTION, "block")
    g.rule(accessor, c, "block")
    g.rule(accessor, d, "'='", "expr", "';'")


FAMILIES = [family_property, family_clause, family_decl, family_items, family_switch,
            family_handlers, family_function, family_enum]


def build(target_rules, seed):
    g = Grammar()
    core_rules(g)
    rng = Rng(seed)
    rng.choice(FAMILIES)(g, rng, 0)   # decl has at least one form
    i = 0
    while g.count() < target_rules:
        i += 1
        rng.choice(FAMILIES)(g, rng, i)
    return g


# The second family: declarations spread over many small nonterminals. A declaration is a
# head, a row of parts, most of them optional, and a body; each part is a nonterminal of its
# own with its own lists. A declaration is not closed by ';': what may follow one is every
# token that may begin a unit, and that set grows with the grammar, so the lookahead sets of
# the reductions at the end of every declaration grow with it, while the states that reduce
# them have nothing to shift and keep their tables small. Each declaration kind has a family
# of tokens of its own, its keyword and the words that open its parts. No two parts of a row
# begin with the same token and no part begins with a token that may begin a unit, so the
# only conflict is the dangling else.

def part_word(g, rng, part, words):
    """A word and one name, a list of names, an argument list or a condition."""
    word = words[0]
    shape = rng.below(4)
    if shape == 0:
        g.rule(part, word, "IDENT")
    elif shape == 1:
        names = part + "_names"
        g.rule(part, word, names)
        g.rule(names, "IDENT")
        g.rule(names, names, "','", "IDENT")
    elif shape == 2:
        g.rule(part, word, "'('", "arg_list_opt", "')'")
    else:
        g.rule(part, word, "cond")


def part_modifiers(g, rng, part, words):
    """Any number of modifiers, each a word, some with an argument."""
    item = part + "_mod"
    g.rule(part, part, item)
    for word in words:
        if rng.chance(1, 2):
            g.rule(item, word)
        else:
            g.rule(item, word, "'('", "IDENT", "')'")


def part_generic(g, rng, part, words):
    """Type parameters: '<' names '>', each name with an optional bound."""
    names, name = part + "_tparams", part + "_tparam"
    g.rule(part, "'<'", names, "'>'")
    g.rule(names, name)
    g.rule(names, names, "','", name)
    g.rule(name, "IDENT")
    g.rule(name, "IDENT", "':'", "IDENT")


def part_bases(g, rng, part, words):
    """Base types: ':' and a parenthesised list of types."""
    types = part + "_types"
    g.rule(part, "':'", "'('", types, "')'")
    g.rule(types, "type")
    g.rule(types, types, "','", "type")


def part_attributes(g, rng, part, words):
    """Attributes: '@' names, each with an optional argument list."""
    attr = part + "_attr"
    g.rule(part, part, attr)
    g.rule(attr, "'@'", "IDENT")
    g.rule(attr, "'@'", "IDENT", "'('", "arg_list_opt", "')'")


def part_fields(g, rng, part, words):
    """Fields and statement blocks in braces, after a word."""
    fields, field = part + "_fields", part + "_field"
    g.rule(part, "'{'", fields, "'}'")
    g.rule(fields)
    g.rule(fields, fields, field)
    g.rule(field, "IDENT", "type_opt", "init_opt", "';'")
    g.rule(field, words[0], "block")


def part_block(g, rng, part, words):
    """A statement block after a word."""
    g.rule(part, words[0], "block")


def part_required(g, rng, part, words):
    """A part that must be there: a name or a parenthesised parameter list after a word."""
    g.rule(part, words[0], "IDENT")
    g.rule(part, words[0], "'('", "param_list_opt", "')'")


# (maker, words it takes, optional): an optional part also has an empty rule. A part that
# takes no word begins with a token of its own, and is used once in a row.
SPREAD_PARTS = [(part_word, 1, True), (part_modifiers, 2, True), (part_block, 1, True),
                (part_required, 1, False), (part_generic, 0, True), (part_bases, 0, True),
                (part_attributes, 0, True)]


def spread_body(g, rng, body, words):
    """The end of a declaration: fields in braces, a block, or a value list after '='."""
    shape = rng.below(3)
    if shape == 0 and words:
        part_fields(g, rng, body, words + words)
    elif shape == 1:
        g.rule(body, "block")
    else:
        g.rule(body, "'='", "'('", "arg_list_opt", "')'")


def spread_kind(g, rng, i):
    """One declaration kind: decl_i : head_i name_i part ... part body_i."""
    keyword = g.keyword(rng)
    words = [g.keyword(rng) for _ in range(1 + rng.below(2))]
    head, name, body = f"head_{i}", f"name_{i}", f"body_{i}"
    g.rule(head, keyword)
    g.rule(head, keyword, "'!'")
    g.rule(name, "IDENT")
    g.rule(name, name, "'.'", "IDENT")
    used = set()
    parts = []
    for _ in range(2 + rng.below(4)):
        maker, nwords, optional = rng.choice(SPREAD_PARTS)
        if nwords > len(words) or (nwords == 0 and maker in used):
            continue
        used.add(maker)
        part = f"p{len(parts)}_{i}"
        if optional:
            g.rule(part)
        maker(g, rng, part, words[:nwords])
        words = words[nwords:]
        parts.append(part)
    spread_body(g, rng, body, words[:1])
    g.rule("decl", f"decl_{i}")
    g.rule(f"decl_{i}", head, name, *parts, body)


def build_spread(target_rules, seed):
    g = Grammar()
    core_rules(g, closed=False)
    rng = Rng(seed)
    spread_kind(g, rng, 0)
    i = 0
    while g.count() < target_rules:
        i += 1
        spread_kind(g, rng, i)
    return g


FAMILY_BUILDERS = {"language": build, "spread": build_spread}


def write_keyword_statements(n, out):
    """N statement keywords, each beginning a statement of its own (s_j : K_j e ';'): a state
    per keyword reduces on every keyword."""
    for k in range(0, n, 10):
        out.write("%token " + " ".join(f"K{j}" for j in range(k, min(n, k + 10))) + "\n")
    out.write("%token ID\n%%\nprogram : stmts ;\nstmts : stmt | stmts stmt ;\nstmt")
    for j in range(n):
        out.write(f"\n\t{':' if j == 0 else '|'} s{j}")
    out.write("\n\t;\n")
    for j in range(n):
        out.write(f"s{j} : K{j} e ';' ;\n")
    out.write("e : ID | e '+' ID ;\n")


def is_token(sym):
    return sym.startswith("'") or sym.isupper()


C_PROLOGUE = """\
%{
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
int yyparse(void);
%}
"""

C_EPILOGUE = """\
%%
/* The scanner hands out a token stream read in advance: int32 token values, 0 at the end. */
static int *toks;
static long ntoks, pos;
static int nacts, nerrors;

int yylex(void)
{
    return pos < ntoks ? toks[pos++] : 0;
}

void yyerror(const char *msg)
{
    if (nerrors++ < 5)
        fprintf(stderr, "%s at token %ld\\n", msg, pos);
}

int main(int argc, char **argv)
{
    FILE *f;
    long size;
    struct timespec t0, t1;
    int result;
    double seconds;

    if (argc != 2 || !(f = fopen(argv[1], "rb")))
        return fprintf(stderr, "usage: parser TOKENFILE\\n"), 2;
    fseek(f, 0, SEEK_END);
    size = ftell(f);
    fseek(f, 0, SEEK_SET);
    toks = malloc(size);
    ntoks = (long)fread(toks, sizeof *toks, size / sizeof *toks, f);
    fclose(f);
    clock_gettime(CLOCK_MONOTONIC, &t0);
    result = yyparse();
    clock_gettime(CLOCK_MONOTONIC, &t1);
    seconds = (t1.tv_sec - t0.tv_sec) + (t1.tv_nsec - t0.tv_nsec) / 1e9;
    printf("tokens %ld seconds %.6f result %d errors %d actions %d\\n",
           ntoks, seconds, result, nerrors, nacts);
    return result != 0 || nerrors != 0;
}
"""

# The C grammar as a pure parser with locations: its yylex fills the location of each token, the
# column being the token's place in the stream; the rest is the same.
C_PURE_PROLOGUE = """\
%define api.pure full
%locations
""" + C_PROLOGUE + """\
%code {
int yylex(YYSTYPE *lvalp, YYLTYPE *llocp);
void yyerror(YYLTYPE *llocp, const char *msg);
}
"""

C_PURE_EPILOGUE = C_EPILOGUE.replace("""\
int yylex(void)
{
    return pos < ntoks ? toks[pos++] : 0;
}

void yyerror(const char *msg)
{""", """\
int yylex(YYSTYPE *lvalp, YYLTYPE *llocp)
{
    (void) lvalp;
    llocp->first_column = (int) pos + 1;
    llocp->last_column = (int) pos + 2;
    return pos < ntoks ? toks[pos++] : 0;
}

void yyerror(YYLTYPE *llocp, const char *msg)
{
    (void) llocp;""")
assert C_PURE_EPILOGUE != C_EPILOGUE

JAVA_PROLOGUE = """\
%{
import java.nio.ByteBuffer;
import java.nio.ByteOrder;
import java.nio.file.Files;
import java.nio.file.Paths;
%}
"""

JAVA_EPILOGUE = """\
%%
// The scanner hands out a token stream read in advance: int32 token values, 0 at the end.
int[] toks;
int pos;
int nacts, nerrors;

int yylex()
{
  return pos < toks.length ? toks[pos++] : 0;
}

void yyerror(String msg)
{
  if (nerrors++ < 5)
    System.err.println(msg + " at token " + pos);
}

public static void main(String[] args) throws Exception
{
  ByteBuffer bytes = ByteBuffer.wrap(Files.readAllBytes(Paths.get(args[0])));
  int[] stream = new int[bytes.capacity() / 4];
  bytes.order(ByteOrder.LITTLE_ENDIAN).asIntBuffer().get(stream);
  int rounds = args.length > 1 ? Integer.parseInt(args[1]) : 1;
  int result = 0;
  Parser p = null;
  long t0 = 0, t1 = 0;
  for (int r = 0; r < rounds; r++) {   // earlier rounds warm the JIT up
    p = new Parser();
    p.toks = stream;
    t0 = System.nanoTime();
    result = p.yyparse();
    t1 = System.nanoTime();
  }
  System.out.printf("tokens %d seconds %.6f result %d errors %d actions %d%n",
                    stream.length, (t1 - t0) / 1e9, result, p.nerrors, p.nacts);
  System.exit(result != 0 || p.nerrors != 0 ? 1 : 0);
}
"""


PROLOGUES = {"c": C_PROLOGUE, "c-pure": C_PURE_PROLOGUE, "java": JAVA_PROLOGUE}
EPILOGUES = {"c": C_EPILOGUE, "c-pure": C_PURE_EPILOGUE, "java": JAVA_EPILOGUE}


def write_grammar(g, lang, out):
    out.write(PROLOGUES[lang])
    names = CORE_TOKENS + g.keywords
    for k in range(0, len(names), 8):
        out.write("%token " + " ".join(names[k:k + 8]) + "\n")
    for assoc, toks in PRECEDENCE:
        out.write(f"%{assoc} " + " ".join(toks) + "\n")
    out.write("%start program\n%%\n")
    counter = "nacts++;"
    prev = None
    for index, (lhs, rhs) in enumerate(g.rules):
        head = f"{lhs}\n\t:" if lhs != prev else "\t|"
        parts = [f"{{ {counter} }}" if s is ACTION else s for s in rhs]
        if index in g.finals:
            parts.append(g.finals[index])
        text = " ".join(parts) if parts else "/* empty */"
        nxt = g.rules[index + 1][0] if index + 1 < len(g.rules) else None
        end = "\n\t;\n" if nxt != lhs else "\n"
        out.write(f"{head} {text}{end}")
        prev = lhs
    out.write(EPILOGUES[lang])


class Sentences:
    """Random sentences of the grammar that its parser accepts (precedence included)."""

    def __init__(self, g, rng):
        self.rng = rng
        self.alts = {}
        for lhs, rhs in g.rules:
            syms = [s for s in rhs if s is not ACTION and not s.startswith("%prec")]
            self.alts.setdefault(lhs, []).append(syms)
        self.cost = self.min_costs()

    def min_costs(self):
        cost = {lhs: float("inf") for lhs in self.alts}
        changed = True
        while changed:
            changed = False
            for lhs, alts in self.alts.items():
                for syms in alts:
                    c = sum(1 if is_token(s) else cost[s] for s in syms)
                    if c < cost[lhs]:
                        cost[lhs], changed = c, True
        return cost

    def derive(self, sym, depth, out):
        if is_token(sym):
            out.append(sym)
            return
        if sym == "expr":
            self.expr(depth, out)
            return
        alts = self.alts[sym]
        if depth > 7:
            syms = min(alts, key=lambda a: sum(1 if is_token(s) else self.cost[s] for s in a))
        else:
            syms = self.rng.choice(alts)
            # A left-recursive list grows by one element with probability one half.
            if syms and syms[0] == sym and not self.rng.chance(1, 2):
                syms = min(alts, key=len)
        for s in syms:
            self.derive(s, depth if s == sym else depth + 1, out)

    def expr(self, depth, out):
        self.chain(depth, out)
        if depth < 9 and self.rng.chance(1, 12):
            out.append("'?'")
            self.expr(depth + 1, out)
            out.append("':'")
            self.expr(depth + 1, out)
        elif depth < 9 and self.rng.chance(1, 10):
            out.append(self.rng.choice(ASSIGN_OPS))
            self.expr(depth + 1, out)

    def chain(self, depth, out):
        """Operands joined by binary operators; a non-associative level appears only once."""
        self.operand(depth, out)
        used = set()
        for _ in range(self.rng.below(4) if depth < 9 else 0):
            level, tok = self.rng.choice(CHAIN_OPS)
            if level in NONASSOC_LEVELS:
                if level in used:
                    continue
                used.add(level)
            out.append(tok)
            self.operand(depth, out)

    def operand(self, depth, out):
        if depth < 9 and self.rng.chance(1, 8):
            out.append(self.rng.choice(["'-'", "'!'", "'~'"]))
        self.primary(depth, out)
        while depth < 9 and self.rng.chance(1, 6):
            kind = self.rng.below(5)
            if kind == 0:
                out.append(self.rng.choice(["INC", "DEC"]))
            elif kind == 1:
                out += ["'.'", "IDENT"]
            elif kind == 2:
                out.append("'['")
                self.expr(depth + 1, out)
                out.append("']'")
            else:
                out.append("'('")
                self.derive("arg_list_opt", depth + 1, out)
                out.append("')'")

    def primary(self, depth, out):
        kind = self.rng.below(12)
        if depth < 9 and kind == 0:
            out.append("'('")
            self.expr(depth + 1, out)
            out.append("')'")
        elif depth < 9 and kind == 1:
            out.append("'['")
            self.derive("arg_list_opt", depth + 1, out)
            out.append("']'")
        else:
            out.append(self.rng.choice(["IDENT", "IDENT", "IDENT", "NUMBER", "NUMBER",
                                        "STRING", "TRUE", "FALSE", "NIL"]))

    def stream(self, ntokens):
        out = []
        while len(out) < ntokens:
            self.derive("unit", 0, out)
        return out


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--rules", type=int, help="about this many rules")
    ap.add_argument("--keywords", type=int,
                    help="instead: a grammar of this many statement keywords")
    ap.add_argument("--lang", choices=["c", "c-pure", "java"], default="c",
                    help="c-pure: the C grammar as a pure parser with locations")
    ap.add_argument("--family", choices=sorted(FAMILY_BUILDERS), default="language",
                    help="language: declarations closed by ';' (the default); spread: "
                    "declarations of many small nonterminals, not closed")
    ap.add_argument("--seed", type=int, default=DEFAULT_SEED)
    ap.add_argument("-o", "--output", help="grammar file (default: standard output)")
    ap.add_argument("--stream", help="also write a token stream, one token name a line")
    ap.add_argument("--tokens", type=int, default=1000000, help="length of the stream")
    args = ap.parse_args()
    if (args.rules is None) == (args.keywords is None):
        ap.error("give --rules or --keywords")
    if args.keywords is not None:
        with open(args.output, "w") if args.output else sys.stdout as out:
            write_keyword_statements(args.keywords, out)
        return

    g = FAMILY_BUILDERS[args.family](args.rules, args.seed)
    if args.output:
        with open(args.output, "w") as out:
            write_grammar(g, args.lang, out)
    else:
        write_grammar(g, args.lang, sys.stdout)
    if args.stream:
        toks = Sentences(g, Rng(args.seed + 1)).stream(args.tokens)
        with open(args.stream, "w") as out:
            out.write("\n".join(toks) + "\n")


if __name__ == "__main__":
    main()
