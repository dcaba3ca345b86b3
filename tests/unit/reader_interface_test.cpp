// reader_interface_test.cpp: the declarations of the extended grammar language that shape the
// parser's interface as the reader takes them in: purity, the parameters of yyparse and yylex,
// locations and the references to them, the prefixes, the value and location types, and the
// errors and refusals that name them.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "reader_fixture.h"
#include "run/options.h"

namespace grelk {
namespace {

using test::read_clean;
using test::read_text;

std::string grammar_with(const std::string& declarations) {
    return "%token A\n" + declarations + "\n%%\ns : A ;\n";
}

// The order of the list is kept, so comparing the result with a vector checks the order in which
// parameters were appended as well as their names.
std::vector<std::string> names(const std::vector<Parameter>& params) {
    std::vector<std::string> result;
    for (const Parameter& p : params) result.push_back(p.name);
    return result;
}

TEST(Purity, EachSpellingSetsItsKindAndTheLastOneWins) {
    // The last case gives two values: "full" is read first and "false" replaces it, so the result
    // is IMPURE and not the stronger of the two.
    const std::vector<std::pair<const char*, Purity>> cases = {
        {"%define api.pure", Purity::PURE},
        {"%define api.pure true", Purity::PURE},
        {"%define api.pure full", Purity::FULL},
        {"%define api.pure false", Purity::IMPURE},
        {"%pure-parser", Purity::PURE},
        {"%define api.pure full\n%define api.pure false", Purity::IMPURE},
    };
    for (const auto& [declarations, pure] : cases) {
        SCOPED_TRACE(declarations);
        // read_clean also expects an empty message text, so repeating %define api.pure with
        // another value must pass without a warning.
        const Grammar g = read_clean(grammar_with(declarations)).g;
        EXPECT_EQ(g.interface.pure, pure);
        // This holds for "%define api.pure false" too: using the declaration marks the grammar as
        // extended even when the value equals the default.
        EXPECT_TRUE(g.extended);
    }
    // The default is checked on a grammar without declarations, so IMPURE here cannot come from a
    // %define.
    EXPECT_EQ(read_clean("%%\ns : ;\n").g.interface.pure, Purity::IMPURE);
}

TEST(Parameters, AppendInOrderEachNamedByTheIdentifierItDeclares) {
    // One %parse-param may hold several brace groups, and each becomes a parameter of its own.
    // %param adds to both lists, so scanner comes third for yyparse, after calc and v, but first
    // for yylex, ahead of YYLEX_PARAM.
    const Grammar g = read_clean(grammar_with("%parse-param {struct calc *calc} { int v[N] }\n"
                                              "%param {void *scanner}\n"
                                              "%lex-param {YYLEX_PARAM}\n"
                                              "%parse-param {void (*report)(struct calc *, int)}\n"
                                              "%parse-param {const char *const name}"))
                          .g;
    const ParserInterface& i = g.interface;
    // The name is not simply the last word: "int v[N]" gives v and not N, and the function pointer
    // gives report although its own parameter list follows. For "struct calc *calc" the name is
    // the identifier after the star, not the tag.
    EXPECT_EQ(names(i.parse_params),
              (std::vector<std::string>{"calc", "v", "scanner", "report", "name"}));
    // A group of a single word, YYLEX_PARAM, is accepted and is its own name.
    EXPECT_EQ(names(i.lex_params), (std::vector<std::string>{"scanner", "YYLEX_PARAM"}));
    // the declaration as written, without the blanks around it
    EXPECT_EQ(i.parse_params[1].declaration, "int v[N]");
    // The nested parentheses and the comma stay inside one declaration; only braces separate
    // parameters.
    EXPECT_EQ(i.parse_params[3].declaration, "void (*report)(struct calc *, int)");
}

TEST(Parameters, BracesThatDeclareNoNameOrNoBracesAreErrors) {
    // The message quotes the group without its outer blanks, so "{ }" is shown as {}. In the
    // second case {int x} is fine and the error names only {*}. Without braces it is a plain
    // syntax error, which echoes the source line with the caret under the "i" of int.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"%parse-param { }", "yacc: e - line 2 of \"g.y\", %parse-param {} declares no name\n"},
        {"%lex-param {int x} {*}",
         "yacc: e - line 2 of \"g.y\", %lex-param {*} declares no name\n"},
        {"%param int x", "yacc: e - line 2 of \"g.y\", syntax error\n%param int x\n       ^\n"},
    };
    for (const auto& [declarations, message] : cases) {
        SCOPED_TRACE(declarations);
        // With no options given, read_text adds the file name g.y itself, which is the name the
        // expected messages quote.
        const auto r = read_text(grammar_with(declarations));
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, message);
    }
}

TEST(Locations, ADeclarationOrAnyReferenceAsksForThem) {
    // The declaration alone is enough; no action in this grammar uses a location. The three checks
    // below do the reverse and have a reference but no %locations.
    EXPECT_TRUE(read_clean(grammar_with("%locations")).g.interface.locations);
    EXPECT_TRUE(read_clean("%%\ns : 'a' { f(@1); } ;\n").g.interface.locations);
    EXPECT_TRUE(read_clean("%destructor { g(@$); } <>\n%%\ns : 'a' ;\n").g.interface.locations);
    EXPECT_TRUE(read_clean("%initial-action { @$.first_line = 0; }\n%%\ns : 'a' ;\n")
                    .g.interface.locations);
    // an @ that refers to no position asks for nothing, and stays as written
    const auto r = read_clean("%%\ns : 'a' { @foo; \"@1\"; } ;\n", {"-l"});
    // The symbols of the rule do not include foo, and the "@1" stands inside a string literal, so
    // neither counts as a reference. A bare unknown name is left alone like this, while the
    // bracketed @[nope] is an error in a later test.
    EXPECT_FALSE(r.g.interface.locations);
    EXPECT_FALSE(r.g.extended);
    EXPECT_EQ(r.actions, "case 1:\n{ @foo; \"@1\"; }\nbreak;\n");
}

// A grammar paired with the complete action text expected from it, compared exactly, blanks
// included.
struct Translation {
    const char* grammar;  // read with -l
    const char* actions;  // the action file
};

TEST(Locations, ReferencesNameTheResultOrTheLocationStack) {
    // In a rule with n symbols before the action, @k becomes yylsp[k - n]. With e '+' e, n is 3,
    // so @1 is yylsp[-2] and @3 is yylsp[0]; with 'a' 'b', n is 2, so @0 is yylsp[-2]. A mid-rule
    // action takes a position itself: the final action in the last case counts 'a', the action and
    // 'b', so @2 is yylsp[-1]. It is also numbered as a rule before the one that holds it, hence
    // case 1.
    const std::vector<Translation> cases = {
        {"%%\ne : e '+' e { @$ = @1; g(@3); } ;\n",
         "case 1:\n{ yyloc = yylsp[-2]; g(yylsp[0]); }\nbreak;\n"},
        // named positions, the left side's name meaning @$; a position with a name of its own
        // is known by that name only; @0 and @-1 lie below the rule
        {"%%\ne[res] : e[l] '+' f[r-x] { @res = @l; @[r-x]; @f; } ;\nf : ;\n",
         "case 1:\n{ yyloc = yylsp[-2]; yylsp[0]; @f; }\nbreak;\n"},
        {"%%\ne : 'a' 'b' { @0; @-1; } ;\n", "case 1:\n{ yylsp[-2]; yylsp[-3]; }\nbreak;\n"},
        // in a mid-rule action, counted among the symbols before it
        {"%%\ne : 'a' { @$ = @1; } 'b' { @2; @3; } ;\n",
         "case 1:\n{ yyloc = yylsp[0]; }\nbreak;\ncase 2:\n{ yylsp[-1]; yylsp[0]; }\nbreak;\n"},
    };
    for (const Translation& c : cases) {
        SCOPED_TRACE(c.grammar);
        EXPECT_EQ(read_clean(c.grammar, {"-l"}).actions, c.actions);
    }
    // a destructor's and a printer's @$ is the location of the value they see
    const Grammar g = read_clean(
                          "%token <s> W\n%destructor { free($$); g(@$); } W\n"
                          "%initial-action { @$.first_line = 7; $$.s = 0; }\n"
                          "%union { char *s; }\n%%\ns : W ;\n")
                          .g;
    // This must be an ASSERT, since the next line indexes element 0 and would read past the end of
    // an empty vector.
    ASSERT_EQ(g.interface.destructors.size(), 1u);
    // W was declared with the tag s, so $$ gains the member .s, though %union comes later in the
    // grammar. The text is what stood between the braces, with its blanks.
    EXPECT_EQ(g.interface.destructors[0].code.text, " free((*yyvaluep).s); g((*yylocationp)); ");
    // Here $$ has no tag to add: the .s after yylval is the one written in the grammar.
    EXPECT_EQ(g.interface.initial_action.text, " yylloc.first_line = 7; yylval.s = 0; ");
}

TEST(Locations, AnUnknownOrAmbiguousNameAndTheJavaTargetAreErrors) {
    // In the first case e is the left side and also positions 1 and 3, so the bare name cannot be
    // resolved. In the second, the message drops the brackets and shows @nope.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"%%\ne : e '+' e { @e; } ;\n",
         "yacc: e - line 2 of \"g.y\", @e names more than one symbol of the rule\n"},
        {"%%\ne : f { @[nope]; } ;\nf : ;\n",
         "yacc: e - line 2 of \"g.y\", @nope names no symbol of the rule\n"},
    };
    for (const auto& [grammar, message] : cases) {
        SCOPED_TRACE(grammar);
        const auto r = read_text(grammar);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, message);
    }
    // One reference of each form: the result, a position, a position below the rule and a name.
    // The rule has two symbols and names the first x, so it is the target that makes these fail
    // and not the reference.
    for (const char* ref : {"@$", "@2", "@-1", "@x"}) {
        SCOPED_TRACE(ref);
        const auto r = read_text(std::string("%%\ne : f[x] f { ") + ref + "; } ;\nf : ;\n", {"-J"});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, std::string("yacc: e - line 2 of \"g.y\", ") + ref +
                             " (a location) is not supported with the Java target\n");
    }
    // a Java annotation is no location
    read_clean("%%\ne : { @Deprecated int x; } ;\n", {"-J"});
}

TEST(Prefixes, ApiPrefixRenamesTypesAndNamesNamePrefixOnlyTheNames) {
    const auto api = read_clean(grammar_with("%define api.prefix {calc_}"));
    // api.prefix is recorded twice, in the interface and as the symbol prefix of the run options;
    // %name-prefix below sets only the second.
    EXPECT_EQ(api.g.interface.api_prefix, "calc_");
    EXPECT_EQ(api.g.run_options.symbol_prefix, "calc_");
    // The equals sign between the keyword and the string is optional.
    for (const char* spelling : {"%name-prefix \"calc_\"", "%name-prefix=\"calc_\""}) {
        SCOPED_TRACE(spelling);
        const auto name = read_clean(grammar_with(spelling));
        EXPECT_EQ(name.g.interface.api_prefix, "");
        EXPECT_EQ(name.g.run_options.symbol_prefix, "calc_");
    }
    const Grammar tokens = read_clean(grammar_with("%define api.token.prefix {TOK_}")).g;
    EXPECT_EQ(tokens.interface.token_prefix, "TOK_");
    // A is the first token the grammar declares, yet it has number 2, since two symbols are
    // numbered ahead of it.
    EXPECT_EQ(tokens.symbol_name[2], "A");  // the grammar still names the token A
}

TEST(Prefixes, TheCommandLinePrefixWinsOverTheGrammars) {
    // complete_options is called directly on hand-made options, so no grammar is read here.
    Diagnostics d;
    GrammarOptions grammar;
    grammar.symbol_prefix = "calc_";
    Options command_line;
    // Nothing was set on the command line, so the value from the grammar fills the gap.
    EXPECT_EQ(complete_options(d, command_line, grammar).symbol_prefix, "calc_");
    // The grammar still says calc_, so p_ can only come from the command line.
    command_line.symbol_prefix = "p_";
    EXPECT_EQ(complete_options(d, command_line, grammar).symbol_prefix, "p_");
}

TEST(Types, TheValueAndLocationTypesAreTheTextsGiven) {
    // The braces are delimiters and are not part of the stored type, whose inner blank is kept.
    const ParserInterface i = read_clean(grammar_with("%define api.value.type {struct value}\n"
                                                      "%define api.location.type {struct span}"))
                                  .g.interface;
    EXPECT_EQ(i.value_type, "struct value");
    EXPECT_EQ(i.location_type, "struct span");
    // A quoted string works like braces and loses its quotes. The bare word double is refused, as
    // the InterfaceErrors cases show.
    EXPECT_EQ(read_clean(grammar_with("%define api.value.type \"double\"")).g.interface.value_type,
              "double");
    // what %union does anyway
    EXPECT_EQ(
        read_clean(grammar_with("%define api.value.type union-directive")).g.interface.value_type,
        "");
}

TEST(InterfaceErrors, BadValuesContradictionsAndWhatIsNotBuilt) {
    // Each entry holds only the middle of the message; the loop adds the position and the newline.
    // The conflicting pairs are given in both orders, because whichever declaration comes second
    // has to notice the first, and the wording is the same either way.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"%define api.pure maybe", "\"maybe\" is no value of %define api.pure"},
        {"%define api.prefix {1x}", "\"1x\" is no value of %define api.prefix"},
        {"%define api.prefix", "\"\" is no value of %define api.prefix"},
        {"%define api.token.prefix {a-b}", "\"a-b\" is no value of %define api.token.prefix"},
        {"%define api.location.type {}", "\"\" is no value of %define api.location.type"},
        {"%define api.value.type double", "\"double\" is no value of %define api.value.type"},
        {"%define api.value.type union", "%define api.value.type union is not supported"},
        {"%define api.value.type variant", "%define api.value.type variant is not supported"},
        {"%name-prefix \"a-b\"", "%name-prefix \"a-b\" is no C identifier"},
        {"%name-prefix \"p\" %define api.prefix {q}",
         "%name-prefix and %define api.prefix cannot be used together"},
        {"%define api.prefix {q}\n%name-prefix \"p\"",
         "%name-prefix and %define api.prefix cannot be used together"},
        {"%union { int n; } %define api.value.type {int}",
         "%union and %define api.value.type cannot be used together"},
        {"%define api.value.type {int} %union { int n; }",
         "%union and %define api.value.type cannot be used together"},
    };
    for (const auto& [declarations, what] : cases) {
        SCOPED_TRACE(declarations);
        const std::string grammar = grammar_with(declarations);
        const auto r = read_text(grammar);
        EXPECT_EQ(r.status, 1);
        // the line of the second declaration
        const int line = std::string(declarations).find('\n') == std::string::npos ? 2 : 3;
        EXPECT_EQ(r.err, "yacc: e - line " + std::to_string(line) + " of \"g.y\", " + what + "\n");
    }
}

TEST(InterfaceErrors, JavaRefusesEachByName) {
    // The refusal names the declaration without its value, so "%define api.pure full" is reported
    // as %define api.pure. %pure-parser is reported under its own spelling, not as the %define it
    // resembles.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"%locations", "%locations"},
        {"%pure-parser", "%pure-parser"},
        {"%define api.pure full", "%define api.pure"},
        {"%parse-param {int x}", "%parse-param"},
        {"%lex-param {int x}", "%lex-param"},
        {"%param {int x}", "%param"},
        {"%name-prefix \"p\"", "%name-prefix"},
        {"%define api.prefix {p}", "%define api.prefix"},
        {"%define api.token.prefix {T_}", "%define api.token.prefix"},
        {"%define api.value.type {double}", "%define api.value.type"},
        {"%define api.location.type {struct span}", "%define api.location.type"},
    };
    for (const auto& [declaration, what] : cases) {
        SCOPED_TRACE(declaration);
        // The declarations are the only reason to fail here: the rest of the grammar is a token
        // and one rule without an action.
        const auto r = read_text(grammar_with(declaration), {"-J"});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, std::string("yacc: e - line 2 of \"g.y\", ") + what +
                             " is not supported with the Java target\n");
    }
}

}  // namespace
}  // namespace grelk
