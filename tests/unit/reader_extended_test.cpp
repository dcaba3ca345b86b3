// reader_extended_test.cpp: the constructs of the extended grammar language as the reader
// takes them in: aliases, %empty, named references, typed mid-rule actions, the names of the
// end of input and the error token, %code, %destructor and %printer, the file and switch
// declarations, and the errors that name what is refused.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "automaton/mkpar.h"
#include "grammar_builder.h"
#include "reader_fixture.h"

namespace grelk {
namespace {

using test::read_clean;
using test::read_text;
using test::symbol;

// Each grammar of `cases` ends the run with status 1 and its message.
void expect_errors(const std::vector<std::pair<const char*, const char*>>& cases) {
    // The whole error text is compared, not a part of it, so a case fails as well when the reader
    // adds a further message. The EXPECT macros let the loop go on after a failure, and the trace
    // names the grammar at fault.
    for (const auto& [grammar, message] : cases) {
        SCOPED_TRACE(grammar);
        const auto r = read_text(grammar);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, message);
    }
}

// The right side of packed rule r as symbol names.
std::string rhs(const Grammar& g, int r) {
    std::string text;
    // rrhs gives the place in ritem where the rule's right side starts, and the first negative
    // item ends it, so an empty rule yields "". In the tests below the first rule of a grammar is
    // packed rule 3, which is why their checks start at that number.
    for (int i = g.rrhs[r]; g.ritem[i] >= 0; ++i)
        text += (text.empty() ? "" : " ") + g.symbol_name[g.ritem[i]];
    return text;
}

TEST(Aliases, AStringAfterATokenNameIsThatTokenEverywhere) {
    const Grammar g = read_clean(
                          "%left \"<=\"\n"  // before the alias: the name takes its precedence
                          "%token LE \"<=\" GE 300 \">=\" <s> WORD \"word\" X \"x\"\n"
                          "%left \">=\"\n"
                          "%%\n"
                          "e : e \"<=\" e | e GE e %prec \">=\" | \"word\" | 'x' | \"x\" ;\n")
                          .g;
    EXPECT_TRUE(g.extended);
    // $end, error, LE, GE, WORD, X, 'x': the strings take no number of their own
    EXPECT_EQ(g.ntokens, 7);
    // The lookup goes by the shown name, quotes included, and gives -1 for a name that is not
    // there. Since le and ge index the symbol tables below, the two ASSERT lines must stop the
    // test before a -1 is used; they rule out 0 as well, the number of the end of input.
    const int le = symbol(g, "\"<=\"");
    const int ge = symbol(g, "\">=\"");
    ASSERT_GT(le, 0);
    ASSERT_GT(ge, 0);
    EXPECT_EQ(symbol(g, "LE"), -1);  // shown by its alias
    EXPECT_EQ(g.alias_token_name[le], "LE");
    EXPECT_EQ(g.alias_token_name[ge], "GE");
    EXPECT_EQ(g.alias_token_name[symbol(g, "'x'")], "");
    EXPECT_EQ(g.symbol_value[ge], 300);
    // The first %left names "<=" and the second ">=", so the levels are 1 and 2. One alias gets
    // its level before the %token line that introduces it and the other after, and both levels
    // must land on the named token.
    EXPECT_EQ(g.symbol_prec[le], 1);
    EXPECT_EQ(g.symbol_prec[ge], 2);
    EXPECT_EQ(rhs(g, 3), "e \"<=\" e");
    EXPECT_EQ(rhs(g, 4), "e \">=\" e");
    // Rule 4 writes the token as GE and its %prec as ">=". Both spellings lead to the same symbol,
    // whose level is 2.
    EXPECT_EQ(g.rprec[4], 2);
    EXPECT_EQ(rhs(g, 5), "\"word\"");
    // "x" is X's alias and 'x' the character: two tokens
    EXPECT_EQ(rhs(g, 6), "'x'");
    EXPECT_EQ(rhs(g, 7), "\"x\"");
    EXPECT_NE(symbol(g, "'x'"), symbol(g, "\"x\""));
}

TEST(Aliases, OneAliasATokenAndOneTokenAnAlias) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"%token A \"a\" B \"a\"\n%%\ns : A ;\n",
         "yacc: e - line 1 of \"g.y\", \"a\" is already the alias of A\n"},
        {"%token A \"a\"\n%token A \"b\"\n%%\ns : A ;\n",
         "yacc: e - line 2 of \"g.y\", A already has the alias \"a\"\n"},
    };
    expect_errors(cases);
    // the same alias again is no second one
    read_clean("%token A \"a\"\n%token A \"a\"\n%%\ns : A ;\n");
}

TEST(EndOfInput, ATokenOfValueZeroAndYYEOFAreTheEndYYerrorIsTheErrorToken) {
    const Grammar g = read_clean(
                          "%token END 0 \"end of input\" NUM\n%%\n"
                          "s : NUM \"end of input\" | error YYEOF | NUM YYerror END ;\n")
                          .g;
    // END has the value 0 and an alias, so here it becomes symbol 0 instead of a new token. YYEOF
    // and YYerror add nothing to the count either, as they stand for symbols that are already
    // there.
    EXPECT_EQ(g.ntokens, 3);  // the end, error, NUM
    EXPECT_EQ(g.symbol_name[0], "\"end of input\"");
    EXPECT_EQ(g.alias_token_name[0], "END");
    EXPECT_EQ(rhs(g, 3), "NUM \"end of input\"");
    EXPECT_EQ(rhs(g, 4), "error \"end of input\"");
    EXPECT_EQ(rhs(g, 5), "NUM error \"end of input\"");

    // YYEOF alone leaves the end named as the report has always named it
    const Grammar plain = read_clean("%%\ns : 'a' YYEOF ;\n").g;
    EXPECT_EQ(plain.symbol_name[0], "$end");
    // Without any alias the table itself is empty, not filled with empty strings, so it cannot be
    // indexed by symbol number unless its size is looked at first.
    EXPECT_TRUE(plain.alias_token_name.empty());
    EXPECT_EQ(plain.ntokens, 3);
    // a classic grammar keeps a token of value 0 as a token of its own
    const Grammar classic = read_clean("%token END 0\n%%\ns : END ;\n").g;
    // The three are the end, error and END. In the first grammar of this test, which uses an
    // alias, the same declaration of value 0 made no token of its own, so the count depends on
    // whether the grammar is an extended one.
    EXPECT_EQ(classic.ntokens, 3);
    EXPECT_FALSE(classic.extended);
}

TEST(EmptyRules, PercentEmptyStandsAloneInItsAlternative) {
    // The alternatives are packed rules 3, 4 and 5. The last one shows that an action may follow
    // %empty, and that its right side still holds no symbol.
    const Grammar g = read_clean("%%\ns : %empty | 'a' s | %empty { x; } ;\n").g;
    EXPECT_EQ(rhs(g, 3), "");
    EXPECT_EQ(rhs(g, 5), "");
    for (const char* bad : {"s : %empty 'a' ;", "s : 'a' %empty ;", "s : 'a' { x; } %empty ;"}) {
        SCOPED_TRACE(bad);
        const auto r = read_text(std::string("%%\n") + bad + "\n");
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, "yacc: e - line 2 of \"g.y\", %empty in a rule that has symbols\n");
    }
}

// The action file is compared as exact text. The -l option keeps line directives out of it, so
// that the expected strings hold nothing but the case labels and the translated actions.
struct Translation {
    const char* grammar;  // read with -l
    const char* actions;  // the action file
};

TEST(NamedReferences, NameAPositionByBracketsOrByItsSymbol) {
    // A name becomes its position less the number of symbols before the action. In exp[l] '+'
    // exp[r] the name l is position 1 of 3, giving yyvsp[-2], and r is position 3, giving
    // yyvsp[0]. A mid-rule action takes a position too: with B, mid and C before the last action,
    // mid is 2 - 3 = -1 and B is 1 - 3 = -2.
    const std::vector<Translation> cases = {
        {"%%\nexp[res] : exp[l] '+' exp[r] { $res = $l + $r; } ;\n",
         "case 1:\n{ yyval = yyvsp[-2] + yyvsp[0]; }\nbreak;\n"},
        // a symbol's own name, once in the rule; the left side's is $$
        {"%token NUM\n%%\nexp : NUM { $exp = $NUM; } ;\n",
         "case 1:\n{ yyval = yyvsp[0]; }\nbreak;\n"},
        // brackets for names with dots and dashes; a name then a member
        {"%%\na : b.c[x-y] d { $[x-y] $d.f } ;\nb.c : ;\nd : ;\n",
         "case 1:\n{ yyvsp[-1] yyvsp[0].f }\nbreak;\n"},
        // a mid-rule action named after its braces, and tags given explicitly
        {"%token B C\n%%\na : B { $$ = 1; }[mid] C { $mid $<t>B $<t>mid } ;\n",
         "case 1:\n{ yyval = 1; }\nbreak;\ncase 2:\n{ yyvsp[-1] yyvsp[-2].t yyvsp[-1].t }\nbreak;\n"},
        // in typed mode a name takes its symbol's tag
        {"%token <n> NUM\n%type <n> e\n%%\ne : NUM[v] { $$ = $v; } ;\n",
         "case 1:\n{ yyval.n = yyvsp[0].n; }\nbreak;\n"},
        // an alternative keeps its left side's name
        {"%%\ne[r] : 'a' { $r = 1; } | 'b' { $r = 2; } ;\n",
         "case 1:\n{ yyval = 1; }\nbreak;\ncase 2:\n{ yyval = 2; }\nbreak;\n"},
        // a classic grammar copies a $name that names nothing (an identifier may begin with $)
        {"%token B\n%%\na : B { $foo = $B; } ;\n", "case 1:\n{ $foo = yyvsp[0]; }\nbreak;\n"},
    };
    for (const Translation& c : cases) {
        SCOPED_TRACE(c.grammar);
        EXPECT_EQ(read_clean(c.grammar, {"-l"}).actions, c.actions);
    }
    // the Java form counts down from the top
    EXPECT_EQ(read_clean("%%\ne : e[l] '+' e[r] { $$ = $l + $r; } ;\n", {"-l", "-J"}).actions,
              "case 1:\n{ yyval = val_peek(2) + val_peek(0); }\nbreak;\n");
}

TEST(NamedReferences, AnUnknownOrAmbiguousNameIsAnError) {
    // In the second case $e could be the left side or either operand, and that is an error even
    // without brackets in the grammar, whereas a plain grammar may copy a name that matches
    // nothing. The fourth case has its action on the line after the rule's start, and the message
    // gives the action's line. In the last one the caret stands under the opening bracket.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"%%\ne : e[l] '+' e { $x; } ;\n",
         "yacc: e - line 2 of \"g.y\", $x names no symbol of the rule\n"},
        {"%%\ne : e '+' e { $e; } ;\n",
         "yacc: e - line 2 of \"g.y\", $e names more than one symbol of the rule\n"},
        // a position with a name of its own is known by that name only
        {"%%\ne : f[l] { $f; } ;\n",
         "yacc: e - line 2 of \"g.y\", $f names no symbol of the rule\n"},
        {"%%\ne : f[l]\n { $[nope]; } ;\n",
         "yacc: e - line 3 of \"g.y\", $nope names no symbol of the rule\n"},
        {"%%\ne : f[] ;\n", "yacc: e - line 2 of \"g.y\", syntax error\ne : f[] ;\n     ^\n"},
    };
    expect_errors(cases);
}

TEST(TypedMidRuleActions, TheTagTypesTheActionsValueAndLaterReferences) {
    // The action is the second of three positions, so $2 in the final action is 2 - 3 = -1 and
    // takes the tag n from the braces, while $$ and $3 take s from the declarations of a and C.
    // Inside the mid-rule action $$ is typed by the same tag n.
    const auto r = read_clean(
        "%union { int n; char *s; }\n%token <s> B C\n%type <s> a\n%%\n"
        "a : B <n>{ $$ = 1; } C { $$ = $3; printf(\"%d\", $2); } ;\n",
        {"-l"});
    EXPECT_EQ(r.actions,
              "case 1:\n{ yyval.n = 1; }\nbreak;\ncase 2:\n{ yyval.s = yyvsp[0].s; "
              "printf(\"%d\", yyvsp[-1].n); }\nbreak;\n");
    // a tag on the last action types nothing
    const auto last = read_text("%%\na : 'b' <n>{ x; } ;\n");
    // The misplaced tag is a warning, so the run goes on and ends with status 0.
    EXPECT_EQ(last.status, 0);
    EXPECT_EQ(last.err,
              "yacc: w - line 2 of \"g.y\", the tag of a rule's last action is ignored: only a "
              "mid-rule action takes one\n");
}

// In s : x z w the reference $2 is z, tagged b by the second tag on its line, at 2 - 3 = -1; $$
// takes c from s. The rule of w has no action and therefore gets no case.
TEST(Types, SeveralTagsOneTaglessAndTypesOfCxx) {
    // each symbol takes the tag before it
    EXPECT_EQ(read_clean("%type <a> x <b> z\n%type <c> s\n%type w\n%%\n"
                         "s : x z w { $$ = $2; } ;\nx : { $$ = 0; } ;\nz : { $$ = 0; } ;\nw : ;\n",
                         {"-l"})
                  .actions,
              "case 1:\n{ yyval.c = yyvsp[-1].b; }\nbreak;\ncase 2:\n{ yyval.a = 0; }\nbreak;\n"
              "case 3:\n{ yyval.b = 0; }\nbreak;\n");
    // a C++ type reads as a tag
    const Grammar g =
        read_clean("%token <std::vector<int> > V <Node *> N <::T> T\n%%\ns : V N T ;\n").g;
    EXPECT_TRUE(g.extended);
    // The count shows that a tag is not cut at an inner angle bracket or at the colons:
    // std::vector<int>, Node * and ::T make one tag each.
    EXPECT_EQ(g.ntags, 3);
}

TEST(CodeBlocks, KeptByKindInOrderWithTheirLines) {
    const Grammar g = read_clean(
                          "%code top {\n#include <stdio.h>\n}\n"
                          "%code requires { typedef int T; }\n"
                          "%code {\nstatic int a;\n}\n"
                          "%code provides { void f(T); }\n"
                          "%code requires {\n  /* } */ char *s = \"}\";\n}\n"
                          "%%\ns : ;\n")
                          .g;
    const auto& top = g.code[static_cast<std::size_t>(CodeKind::TOP)];
    const auto& requires_ = g.code[static_cast<std::size_t>(CodeKind::REQUIRES)];
    const auto& provides = g.code[static_cast<std::size_t>(CodeKind::PROVIDES)];
    const auto& plain = g.code[static_cast<std::size_t>(CodeKind::PLAIN)];
    ASSERT_EQ(top.size(), 1u);
    EXPECT_EQ(top[0].lineno, 2);
    EXPECT_EQ(top[0].text, "#include <stdio.h>\n");
    ASSERT_EQ(requires_.size(), 2u);
    EXPECT_EQ(requires_[0].lineno, 4);
    EXPECT_EQ(requires_[0].text, " typedef int T; ");
    EXPECT_EQ(requires_[1].lineno, 10);
    EXPECT_EQ(requires_[1].text, "  /* } */ char *s = \"}\";\n");
    ASSERT_EQ(provides.size(), 1u);
    EXPECT_EQ(provides[0].text, " void f(T); ");
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].lineno, 6);
    EXPECT_EQ(plain[0].text, "static int a;\n");
    EXPECT_FALSE(read_clean("%%\ns : ;\n").g.extended);
}

TEST(SymbolCodes, OwnCodeWinsOverTagWhichWinsOverTheDefaults) {
    const Grammar g = read_clean(
                          "%union { char *s; int n; }\n"
                          "%token <s> WORD NAME\n%token <n> NUM\n%token PLAIN\n%type <s> item\n"
                          "%destructor { free($$); } <s>\n"
                          "%destructor { drop($$, $<n>$); } <*>\n"
                          "%destructor { none(); } <>\n"
                          "%destructor { own($$); } NAME\n"
                          "%printer { fprintf(yyo, \"%s\", $$); } <s>\n"
                          "%%\n"
                          "list : %empty | list item | list NUM | list PLAIN | list NAME ;\n"
                          "item : WORD ;\n")
                          .g;
    const auto& d = g.interface.destructors;
    // The entries come in the order of their first symbol, not of their declarations. The code for
    // NAME is declared last but stands second, because NAME is numbered right after WORD. In each
    // text $$ has taken the tag of the symbols it serves: NUM gets .n from its own tag, and $<n>$
    // names that tag outright.
    std::vector<std::string> seen;
    for (const SymbolCode& c : d) {
        std::string line = c.code.text + ":";
        for (int sym : c.symbols) line += " " + g.symbol_name[sym];
        seen.push_back(line);
    }
    // list is untagged: <>; the tokens by symbol number, then the nonterminals
    EXPECT_EQ(seen, (std::vector<std::string>{
                        " free((*yyvaluep).s); : WORD item",
                        " own((*yyvaluep).s); : NAME",
                        " drop((*yyvaluep).n, (*yyvaluep).n); : NUM",
                        " none(); : PLAIN list",
                    }));
    EXPECT_EQ(d[0].code.lineno, 6);
    ASSERT_EQ(g.interface.printers.size(), 1u);
    EXPECT_EQ(g.interface.printers[0].code.text, " fprintf(yyo, \"%s\", (*yyvaluep).s); ");
    const auto twice = read_text("%destructor { a; } X\n%destructor { b; } X\n%%\ns : X ;\n");
    // Own code beats a tag's code without complaint, but two codes given to the same symbol by
    // name are an error, reported at the second one.
    EXPECT_EQ(twice.status, 1);
    EXPECT_EQ(twice.err, "yacc: e - line 2 of \"g.y\", a second %destructor for X\n");
}

TEST(InitialAction, ItsValueIsYylval) {
    const Grammar g =
        read_clean("%union { int n; }\n%initial-action { $$ = 0; $<n>$ = 1; }\n%%\ns : ;\n").g;
    EXPECT_TRUE(g.interface.has_initial_action);
    // Unlike the code of a destructor, this code works on yylval itself and not through yyvaluep.
    // A bare $$ stays without a member even though the grammar has a %union; a member appears
    // where the tag is written out.
    EXPECT_EQ(g.interface.initial_action.text, " yylval = 0; yylval.n = 1; ");
    EXPECT_EQ(g.interface.initial_action.lineno, 2);
}

TEST(Interface, ErrorMessagesAndTheTokenTable) {
    // Both settings are checked in each case, so that neither declaration can change the other's
    // value unseen. In the third case the later %define takes back what %error-verbose has set.
    struct Case {
        const char* declaration;
        ErrorMessages parse_error;
        bool token_table;
    };
    const std::vector<Case> cases = {
        {"%define parse.error verbose", ErrorMessages::VERBOSE, false},
        {"%define parse.error detailed", ErrorMessages::DETAILED, false},
        {"%error-verbose\n%define parse.error simple", ErrorMessages::SIMPLE, false},
        {"%error-verbose", ErrorMessages::VERBOSE, false},
        {"%token-table", ErrorMessages::SIMPLE, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.declaration);
        const Grammar g = read_clean(std::string(c.declaration) + "\n%%\ns : ;\n").g;
        EXPECT_EQ(g.interface.parse_error, c.parse_error);
        EXPECT_EQ(g.interface.token_table, c.token_table);
    }
}

TEST(FileDeclarations, SetTheOptionsTheCommandLineLeavesOpen) {
    const std::string grammar =
        "%defines \"parse.h\"\n%output \"parse.c\"\n%file-prefix=\"p\"\n%verbose\n%debug\n%yacc\n"
        "%require \"3.2\"\n%define api.header.include {\"parse.h\"}\n%define parse.lac full\n"
        "%%\ns : ;\n";
    const auto r = read_clean(grammar);
    // o refers into r, so r has to live to the end of the test. The reader records the grammar's
    // wishes apart from the command line's options; complete_options brings the two together
    // below.
    const GrammarOptions& o = r.g.run_options;
    EXPECT_TRUE(o.defines);
    EXPECT_EQ(o.defines_file_name, "parse.h");
    EXPECT_EQ(o.output_file_name, "parse.c");
    EXPECT_EQ(o.file_prefix, "p");
    EXPECT_TRUE(o.verbose);
    EXPECT_TRUE(o.debug);
    EXPECT_TRUE(read_clean("%define parse.trace\n%header\n%%\ns : ;\n").g.run_options.debug);

    Diagnostics d;
    // With no names on the command line, everything the grammar asks for comes through: the three
    // flags as well as the output, defines and prefix names.
    const Options plain = complete_options(d, getargs(d, {"grelk", "g.y"}), o);
    EXPECT_TRUE(plain.dflag && plain.vflag && plain.tflag);
    EXPECT_EQ(plain.output_file_name, "parse.c");
    EXPECT_EQ(plain.defines_file_name, "parse.h");
    EXPECT_EQ(plain.file_prefix, "p");
    // the command line's names win over every name of the grammar
    const Options named = complete_options(d, getargs(d, {"grelk", "-o", "x.c", "g.y"}), o);
    EXPECT_EQ(named.output_file_name, "x.c");
    // Giving -o sets aside the grammar's other names too: the defines name is empty again and the
    // prefix is back to "y", not "p".
    EXPECT_EQ(named.defines_file_name, "");
    EXPECT_EQ(named.file_prefix, "y");
    const Options prefixed = complete_options(d, getargs(d, {"grelk", "-b", "q", "g.y"}), o);
    // With -b the output name of the grammar has to go, since parse.c would otherwise stand
    // against the prefix q that the user asked for.
    EXPECT_EQ(prefixed.output_file_name, "");
    EXPECT_EQ(prefixed.file_prefix, "q");
}

TEST(Precedence, PercentPrecedenceGivesALevelWithoutAssociativity) {
    const Grammar g =
        read_clean("%precedence NEG\n%left '+'\n%%\ne : e '+' e | '-' e %prec NEG | 'n' ;\n").g;
    const int neg = symbol(g, "NEG");
    // The %precedence line counts as a level like %left does, so NEG has 1 and '+' would have 2.
    // Rule 4, the one with %prec NEG, takes both the level's kind and its marker from NEG, not
    // from '-'.
    EXPECT_EQ(g.symbol_prec[neg], 1);
    EXPECT_EQ(g.symbol_assoc[neg], static_cast<uint8_t>(Assoc::PRECEDENCE));
    EXPECT_EQ(g.rassoc[4], static_cast<uint8_t>(Assoc::PRECEDENCE));
}

TEST(Nonterminals, PercentNtermDeclaresThemWithTheirTags) {
    const auto r =
        read_clean("%nterm <n> e <s> f\n%%\ne : f { $$ = $1; } ;\nf : { $$ = 0; } ;\n", {"-l"});
    EXPECT_EQ(r.actions,
              "case 1:\n{ yyval.n = yyvsp[0].s; }\nbreak;\ncase 2:\n{ yyval.s = 0; }\nbreak;\n");
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"%token A\n%nterm A\n%%\ns : A ;\n",
         "yacc: e - line 2 of \"g.y\", A is declared both a token and a nonterminal\n"},
        {"%nterm A\n%token A\n%%\ns : A ;\n",
         "yacc: e - line 2 of \"g.y\", A is declared both a token and a nonterminal\n"},
        {"%nterm A\n%%\ns : A ;\n", "yacc: e - the nonterminal A has no rules\n"},
    };
    expect_errors(cases);
}

TEST(RuleExpectations, ARuleKeepsItsOwnCounts) {
    const Grammar g =
        read_clean("%%\ne : e '+' e %expect 1 | e '*' e %expect-rr 0 %expect 2 | 'n' ;\n").g;
    // The counts are indexed by packed rule number, so the table must be as long as the rule list
    // before entries 3 to 5 are read.
    ASSERT_EQ(g.rule_expect_sr.size(), static_cast<std::size_t>(g.nrules));
    EXPECT_EQ(g.rule_expect_sr[3].count, 1);
    EXPECT_EQ(g.rule_expect_sr[4].count, 2);
    EXPECT_EQ(g.rule_expect_rr[4].count, 0);
    // A count of -1 means that the rule gives none, which differs from an expected 0 as in rule 4
    // for reduce/reduce conflicts. A grammar in which no rule has a count leaves the table empty.
    EXPECT_EQ(g.rule_expect_sr[5].count, -1);
    EXPECT_TRUE(read_clean("%%\ns : ;\n").g.rule_expect_sr.empty());
    const auto twice = read_text("%%\ne : 'n' %expect 1\n %expect 2 ;\n");
    EXPECT_EQ(twice.err, "yacc: e - line 3 of \"g.y\", %expect is already given on line 2\n");
}

// e '+' e and e '*' e each lose two shift/reduce conflicts, on '+' and on '*'.
TEST(RuleExpectations, CountOnlyTheConflictsOfTheirRule) {
    // There are four conflicts in all. A rule's %expect takes that rule's two out of the total,
    // and the count in the declarations is held against what is left: 2 with 2 agrees, but 4 with
    // 2 fails because two remain. The rule's conflicts leave the summary even if its own number is
    // wrong, as with %expect 1. An %expect-rr 0 takes out no shift/reduce conflict, so the summary
    // shows 4.
    struct Case {
        const char* declarations;
        const char* plus;  // after e '+' e
        const char* summary;
        const char* err;  // of check_expected_conflicts
    };
    const std::vector<Case> cases = {
        {"", "%expect 2", "grelk: 2 shift/reduce conflicts.\n", ""},
        {"%expect 2", "%expect 2", "", ""},
        {"%expect 4", "", "", ""},
        {"", "%expect 1", "grelk: 2 shift/reduce conflicts.\n",
         "grelk: e - line 3 of \"g.y\", expected 1 shift/reduce conflict, found 2\n"},
        {"%expect 4", "%expect 2", "grelk: 2 shift/reduce conflicts.\n",
         "grelk: e - line 1 of \"g.y\", expected 4 shift/reduce conflicts, found 2\n"},
        {"", "%expect-rr 0", "grelk: 4 shift/reduce conflicts.\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.declarations) + " / " + c.plus);
        const std::string grammar =
            std::string(c.declarations) + "\n%%\ne : e '+' e " + c.plus + " | e '*' e | 'n' ;\n";
        const test::Phases ph(read_clean(grammar).g);
        EXPECT_EQ(ph.err, c.summary);
        test::MemStream err;
        Diagnostics d;
        d.err = err.fp();
        d.myname = "grelk";
        d.input_file_name = "g.y";
        // A mismatch ends the run by throwing and a match simply returns, so both ways are allowed
        // here. The comparison of the text afterwards tells them apart: it is empty for the cases
        // that agree.
        try {
            check_expected_conflicts(d, ph.g, ph.p);
        } catch (const RunEnd& end) {
            EXPECT_EQ(end.status, 1);
        }
        EXPECT_EQ(err.text(), c.err);
    }
}

// What grelk does not build is named in the first line of its error.
TEST(Refusals, NameWhatIsNotBuilt) {
    // The message repeats the value when the value is what is refused, as with lr.type ielr, and
    // just the name when the variable itself is unknown, as with api.fancy.thing. A value that
    // parse.error does not have at all is worded differently from custom, which is recognised but
    // not supported.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"%glr-parser", "%glr-parser is not supported"},
        {"%skeleton \"lalr1.cc\"", "%skeleton is not supported"},
        {"%language \"c++\"", "%language \"c++\" is not supported"},
        {"%define lr.type ielr", "%define lr.type ielr is not supported"},
        {"%define api.push-pull push", "%define api.push-pull push is not supported"},
        {"%define api.token.raw", "%define api.token.raw is not supported"},
        {"%define parse.error custom", "%define parse.error custom is not supported"},
        {"%define api.fancy.thing {x}", "%define api.fancy.thing is not supported"},
        {"%code imports { x }", "%code imports is not supported"},
        {"%require \"3.9\"", "%require \"3.9\": grelk reads the grammar language of version 3.8"},
        {"%require \"4.0.1\"",
         "%require \"4.0.1\": grelk reads the grammar language of version 3.8"},
        {"%require \"three\"", "%require \"three\" names no version"},
        {"%define parse.error loud", "\"loud\" is no value of %define parse.error"},
    };
    for (const auto& [declaration, what] : cases) {
        SCOPED_TRACE(declaration);
        const auto r = read_text(std::string("%token A\n") + declaration + "\n%%\ns : A ;\n");
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, std::string("yacc: e - line 2 of \"g.y\", ") + what + "\n");
    }
    for (const char* rule : {"s : A %dprec 1 ;", "s : A %merge <f> ;"}) {
        SCOPED_TRACE(rule);
        const auto r = read_text(std::string("%token A\n%%\n") + rule + "\n");
        EXPECT_EQ(r.status, 1);
        // For the two rule modifiers just the end of the message is checked, so its beginning may
        // change without breaking this test.
        EXPECT_TRUE(r.err.ends_with("is not supported\n")) << r.err;
    }
    // what is read and ignored, and the versions grelk reads
    for (const char* fine :
         {"%define lr.type lalr", "%define api.push-pull pull", "%require \"3.8.2\"",
          "%require \"2.7\"", "%define api.token.raw false", "%language \"C\""})
        read_clean(std::string(fine) + "\n%%\ns : ;\n");
}

// In Java a destructor's or printer's $$ is the value yyvalue, narrowed by the tag as $<tag>
// is in actions, whether Java was chosen on the command line or by a %J directive that comes
// after the declaration; the declarations of the parser's interface are read there too.
TEST(SymbolCodes, InJavaTheValueIsYyvalue) {
    const std::string declarations =
        "%token <sval> WORD\n%token PLAIN\n"
        "%destructor { drop($$, $<ival>$); } WORD PLAIN\n"
        "%printer { yyo.print($$); } <>\n"
        "%initial-action { $$ = null; }\n%token-table\n%define parse.error verbose\n";
    // Both ways of choosing Java must give the same texts. With %Jclass the target is known only
    // after the codes have been read, so their $$ cannot be given its final form for C at the
    // point where it is met.
    for (const bool directive : {false, true}) {
        SCOPED_TRACE(directive ? "%Jclass" : "-J");
        const std::string grammar =
            declarations + (directive ? "%Jclass Calc\n" : "") + "%%\ns : WORD PLAIN ;\n";
        const Grammar g = directive ? read_clean(grammar).g : read_clean(grammar, {"-J"}).g;
        const auto& d = g.interface.destructors;
        // One %destructor has become two entries, because $$ reads differently for its two
        // symbols: WORD is tagged and gives yyvalue.sval, PLAIN is not and gives yyvalue. The
        // explicit $<ival>$ is the same in both.
        ASSERT_EQ(d.size(), 2u);
        EXPECT_EQ(d[0].code.text, " drop(yyvalue.sval, yyvalue.ival); ");
        EXPECT_EQ(d[1].code.text, " drop(yyvalue, yyvalue.ival); ");
        ASSERT_EQ(g.interface.printers.size(), 1u);
        EXPECT_EQ(g.interface.printers[0].code.text, " yyo.print(yyvalue); ");
        // The <> form reaches the untagged symbols of the grammar, the token PLAIN and the
        // nonterminal s. WORD is left out because it has a tag, and the end and error tokens are
        // not listed.
        EXPECT_EQ(g.interface.printers[0].symbols,
                  (std::vector<int>{symbol(g, "PLAIN"), symbol(g, "s")}));
        EXPECT_EQ(g.interface.initial_action.text, " yylval = null; ");
        EXPECT_TRUE(g.interface.token_table);
        EXPECT_EQ(g.interface.parse_error, ErrorMessages::VERBOSE);
    }
    read_clean("%error-verbose\n%%\ns : ;\n", {"-J"});
    // the Java parser keeps no locations
    const auto r = read_text("%token A\n%printer { f(@$); } <>\n%%\ns : A ;\n", {"-J"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err,
              "yacc: e - line 2 of \"g.y\", @$ (a location) is not supported with the "
              "Java target\n");
}

}  // namespace
}  // namespace grelk
