// reader_messages_test.cpp: every message the reading phase gives, with its line, its
// position report and the status it ends the run with.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reader_fixture.h"

namespace grelk {
namespace {

using test::read_text;

// Checks the reader's messages from a table: each row pairs a small grammar with the exit status
// and the complete error output it must give, and one loop reads the grammar and compares both. A
// row therefore also claims that nothing else is printed. A warning row needs a grammar that reads
// to its end with its symbols defined, or lines such as "the symbol A is undefined" would join the
// expected text. An error row needs no such care, since the error ends the run: "s : A { $$ = 1;
// }" style rows expect the error alone. A separate test covers the name shown for standard input.
struct Message {
    const char* grammar;
    // Must agree with the letter after "yacc:" in the expected text, e with 1 and w with 0.
    // Several warnings in one row still leave it 0, as in the row that reports A, B and C as
    // undefined.
    int status;       // 1 for an error, 0 for a warning
    // A message with a position report takes three lines: the message, the source line as written,
    // and the caret line. For "\tfoo @bar" the caret line is the tab, four blanks for "foo " and
    // then the caret, which puts it under the @. Messages about names, types or the end of input
    // have the first line only, and so do syntax errors met where no source line is left to show.
    // Spacing counts too: the message about conflicting %prec specifiers has two blanks after
    // "of".
    const char* err;  // everything written to the error stream
};

// clang-format off
const std::vector<Message> messages = {
    // end of input
    {"%token A\n", 1, "yacc: e - line 1 of \"g.y\", unexpected end-of-file\n"},
    {"%type <a\n", 1, "yacc: e - line 1 of \"g.y\", unexpected end-of-file\n"},
    {"%%\ns\n", 1, "yacc: e - line 2 of \"g.y\", unexpected end-of-file\n"},
    // syntax errors: the caret counts a tab as a tab and every other byte as a blank
    {"%token A\n  @foo\n", 1, "yacc: e - line 2 of \"g.y\", syntax error\n  @foo\n  ^\n"},
    {"%%\ns : x\n\tfoo @bar\n", 1,
     "yacc: e - line 3 of \"g.y\", syntax error\n\tfoo @bar\n\t    ^\n"},
    {"%left. A\n", 1, "yacc: e - line 1 of \"g.y\", syntax error\n%left. A\n^\n"},
    {"%prec A\n", 1, "yacc: e - line 1 of \"g.y\", syntax error\n%prec A\n^\n"},
    {"%type 1\n", 1, "yacc: e - line 1 of \"g.y\", syntax error\n%type 1\n      ^\n"},
    {"%start 'a'\n", 1, "yacc: e - line 1 of \"g.y\", syntax error\n%start 'a'\n       ^\n"},
    {"%ident x\n", 1, "yacc: e - line 1 of \"g.y\", syntax error\n%ident x\n       ^\n"},
    {"%%\n%token A\n", 1, "yacc: e - line 2 of \"g.y\", syntax error\n%token A\n^\n"},
    {"%%\n%Jclass=C\n", 1, "yacc: e - line 2 of \"g.y\", syntax error\n%Jclass=C\n^\n"},
    {"%%\n'a' : ;\n", 1, "yacc: e - line 2 of \"g.y\", syntax error\n'a' : ;\n^\n"},
    {"%%\n$s : ;\n", 1, "yacc: e - line 2 of \"g.y\", syntax error\n$s : ;\n^\n"},
    {"%%\ns ; x\n", 1, "yacc: e - line 2 of \"g.y\", syntax error\ns ; x\n    ^\n"},
    {"%%\n", 1, "yacc: e - line 1 of \"g.y\", syntax error\n"},
    {"%%\ns : A %precx B ;\n", 1,
     "yacc: e - line 2 of \"g.y\", syntax error\ns : A %precx B ;\n      ^\n"},
    {"%%\ns : A %token B ;\n", 1,
     "yacc: e - line 2 of \"g.y\", syntax error\ns : A %token B ;\n      ^\n"},
    {"%%\ns : A %prec 1 ;\n", 1,
     "yacc: e - line 2 of \"g.y\", syntax error\ns : A %prec 1 ;\n            ^\n"},
    {"%%\ns : A %prec ;\n", 1, "yacc: e - line 2 of \"g.y\", syntax error\n"},
    // unterminated constructs: the line and place where they began
    {"%token A /* x\n\n", 1,
     "yacc: e - line 1 of \"g.y\", unmatched /*\n%token A /* x\n         ^\n"},
    {"%token A\n%token 'a\n", 1,
     "yacc: e - line 2 of \"g.y\", unterminated string\n%token 'a\n       ^\n"},
    {"%token \"a\\\n", 1,
     "yacc: e - line 1 of \"g.y\", unterminated string\n%token \"a\\\n       ^\n"},
    {"%{\nx\n", 1, "yacc: e - line 1 of \"g.y\", unmatched %{\n%{\n^\n"},
    {"%{ \"abc\n%}\n", 1,
     "yacc: e - line 1 of \"g.y\", unterminated string\n%{ \"abc\n   ^\n"},
    {"%{ /* a\n", 1, "yacc: e - line 1 of \"g.y\", unmatched /*\n%{ /* a\n   ^\n"},
    {"%token A\n %union { int i;\n", 1,
     "yacc: e - line 2 of \"g.y\", unterminated %union declaration\n %union { int i;\n ^\n"},
    {"%union { char *s = \"a\n", 1,
     "yacc: e - line 1 of \"g.y\", unterminated string\n%union { char *s = \"a\n                   ^\n"},
    {"%union { /*\n", 1, "yacc: e - line 1 of \"g.y\", unmatched /*\n%union { /*\n         ^\n"},
    // input ending after a line comment: the message is the enclosing text's
    {"%{ // x\n", 1, "yacc: e - line 1 of \"g.y\", unmatched %{\n%{ // x\n^\n"},
    {"%union { // x\n", 1,
     "yacc: e - line 1 of \"g.y\", unterminated %union declaration\n%union { // x\n^\n"},
    {"%%\ns : { x\n", 1, "yacc: e - line 2 of \"g.y\", unterminated action\ns : { x\n    ^\n"},
    {"%%\ns : = x\n", 1, "yacc: e - line 2 of \"g.y\", unterminated action\ns : = x\n    ^\n"},
    {"%%\ns : { // x\n", 1,
     "yacc: e - line 2 of \"g.y\", unterminated action\ns : { // x\n    ^\n"},
    {"%%\ns : { \"abc\n} ;\n", 1,
     "yacc: e - line 2 of \"g.y\", unterminated string\ns : { \"abc\n      ^\n"},
    {"%%\ns : { /* x\n", 1, "yacc: e - line 2 of \"g.y\", unmatched /*\ns : { /* x\n      ^\n"},
    // the union
    {"%union { int i; }\n%union { int j; }\n", 1,
     "yacc: e - line 2 of \"g.y\", too many %union declarations\n%union { int j; }\n^\n"},
    // tags and literal escapes
    {"%token <1x> A\n", 1, "yacc: e - line 1 of \"g.y\", illegal tag\n%token <1x> A\n       ^\n"},
    {"%token <.x> A\n", 1, "yacc: e - line 1 of \"g.y\", illegal tag\n%token <.x> A\n       ^\n"},
    {"%token <x y> A\n", 1, "yacc: e - line 1 of \"g.y\", illegal tag\n%token <x y> A\n       ^\n"},
    {"%token '\\777'\n", 1,
     "yacc: e - line 1 of \"g.y\", illegal character\n%token '\\777'\n        ^\n"},
    {"%token '\\x100'\n", 1,
     "yacc: e - line 1 of \"g.y\", illegal character\n%token '\\x100'\n        ^\n"},
    {"%token 'a\\xg'\n", 1,
     "yacc: e - line 1 of \"g.y\", illegal character\n%token 'a\\xg'\n         ^\n"},
    // a Java directive's stack size
    {"%Jstack 0\n", 1,
     "yacc: e - line 1 of \"g.y\", the stack size \"0\" is not a number from 1 to 2147483647\n"},
    {"%token A\n%Jstack=-1 /* c */\n", 1,
     "yacc: e - line 2 of \"g.y\", the stack size \"-1\" is not a number from 1 to 2147483647\n"},
    {"%Jstack 2147483648\n", 1,
     "yacc: e - line 1 of \"g.y\", the stack size \"2147483648\" is not a number from 1 to "
     "2147483647\n"},
    // reserved names
    {"%token $end\n", 1, "yacc: e - line 1 of \"g.y\", illegal use of reserved symbol $end\n"},
    {"%token .\n", 1, "yacc: e - line 1 of \"g.y\", illegal use of reserved symbol .\n"},
    {"%type <t> $accept\n", 1,
     "yacc: e - line 1 of \"g.y\", illegal use of reserved symbol $accept\n"},
    {"%%\ns : $$12 ;\n", 1, "yacc: e - line 2 of \"g.y\", illegal use of reserved symbol $$12\n"},
    // the start symbol
    {"%start e\n%token e\n", 1,
     "yacc: e - line 2 of \"g.y\", the start symbol e cannot be declared to be a token\n"},
    {"%token e\n%start e\n", 1, "yacc: e - line 2 of \"g.y\", the start symbol e is a token\n"},
    {"%token e\n%%\ne : ;\n", 1, "yacc: e - line 3 of \"g.y\", the start symbol e is a token\n"},
    {"%start a\n%start s\n%%\ns : a ;\na : ;\n", 0,
     "yacc: w - line 2 of \"g.y\", the start symbol has been redeclared\n"},
    {"%start s\n%%\na : ;\n", 1, "yacc: e - the start symbol s is undefined\n"},
    // redeclarations
    {"%type <a> A\n%token <b> A\n%%\ns : A ;\n", 0,
     "yacc: w - line 2 of \"g.y\", the type of A has been redeclared\n"},
    {"%left A\n%right A\n%%\ns : A ;\n", 0,
     "yacc: w - line 2 of \"g.y\", the precedence of A has been redeclared\n"},
    {"%token A 1\n%token A\n2\n%%\ns : A ;\n", 0,
     "yacc: w - line 3 of \"g.y\", the value of A has been redeclared\n"},
    // rules
    {"%%\n%%\n", 1, "yacc: e - line 2 of \"g.y\", no grammar has been specified\n"},
    {"%token A\n%%\ns : A ;\n\nA : ;\n", 1,
     "yacc: e - line 5 of \"g.y\", a token appears on the lhs of a production\n"},
    {"%%\ns : ;\n'a'\n: ;\n", 1,
     "yacc: e - line 3 of \"g.y\", a token appears on the lhs of a production\n"},
    {"%left A\n%left B\n%%\ns : A %prec A %prec B ;\n", 0,
     "yacc: w - line 4 of  \"g.y\", conflicting %prec specifiers\n"},
    {"%type <t> e\n%%\ne : ;\nf : e ;\n", 0,
     "yacc: w - line 4 of \"g.y\", the default action assigns an undefined value to $$\n"},
    {"%%\ns : A ;\n", 0, "yacc: w - the symbol A is undefined\n"},
    // value references
    {"%%\ns : { $2 } ;\n", 0,
     "yacc: w - line 2 of \"g.y\", $2 references beyond the end of the current rule\n"},
    {"%%\ns : { $<t>x } ;\n", 1,
     "yacc: e - line 2 of \"g.y\", illegal $-name\ns : { $<t>x } ;\n      ^\n"},
    {"%%\ns : { $<t>- } ;\n", 1,
     "yacc: e - line 2 of \"g.y\", illegal $-name\ns : { $<t>- } ;\n      ^\n"},
    {"%%\ns : { $<t\n>x } ;\n", 1, "yacc: e - line 2 of \"g.y\", illegal $-name\ns : { $<t\n      ^\n"},
    {"%token <t> A\n%%\ns : A { $$ = 1; } ;\n", 1, "yacc: e - line 3 of \"g.y\", $$ is untyped\n"},
    {"%type <t> s\n%%\ns : A\n{ $$ = $1; } ;\n", 1,
     "yacc: e - line 4 of \"g.y\", $1 (A) is untyped\n"},
    {"%type <t> s\n%%\ns : { $1 } ;\n", 1, "yacc: e - line 3 of \"g.y\", $1 is untyped\n"},
    {"%type <t> s\n%%\ns : A { $0 } ;\n", 1, "yacc: e - line 3 of \"g.y\", $0 is untyped\n"},
    {"%type <t> s\n%%\ns : A { $-1 } ;\n", 1, "yacc: e - line 3 of \"g.y\", $-1 is untyped\n"},
    {"%%\ns : A B { x } C { $2 } ;\n", 0,
     "yacc: w - the symbol A is undefined\nyacc: w - the symbol B is undefined\n"
     "yacc: w - the symbol C is undefined\n"},
    {"%%\ns : A { $<t>$ } C { $2 } ;\n", 1, "yacc: e - line 2 of \"g.y\", $2 ($$1) is untyped\n"},
    // an explicit tag turns on typed references from there on, in the same action too
    {"%%\ns : A { $1; $<t>$ = $1; } ;\n", 1, "yacc: e - line 2 of \"g.y\", $1 (A) is untyped\n"},
};
// clang-format on

TEST(ReaderMessages, EveryMessage) {
    // The checks in the body are EXPECT and not ASSERT, so a failing row does not stop the loop
    // and one run shows every row that differs.
    for (const Message& m : messages) {
        // All rows fail at the same source lines, so the grammar is attached to the failure output
        // to tell which row it was. The trace lasts until the end of this iteration.
        SCOPED_TRACE(m.grammar);
        // An error comes back as a status in the result instead of ending the test process, which
        // lets error rows and warning rows share this loop.
        const auto r = read_text(m.grammar);
        // Compared apart from the text, so that a right message with the wrong exit status still
        // fails.
        EXPECT_EQ(r.status, m.status);
        // Compares the whole output, so an extra, missing or reordered message fails. The row with
        // three undefined symbols thus also fixes their order as A, B, C.
        EXPECT_EQ(r.err, m.err);
    }
}

// Reads the same grammar as the first row of the table, so the two expected texts differ only in
// the file name: "g.y" there, nothing between the quotes here. It stands outside the table because
// a row has no place for arguments.
TEST(ReaderMessages, StandardInputHasAnEmptyFileName) {
    // The "-" argument selects standard input. The grammar stops after its declarations, without
    // the %% that the rules need, which is what brings on the end-of-file error.
    const auto r = read_text("%token A\n", {"-"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "yacc: e - line 1 of \"\", unexpected end-of-file\n");
}

}  // namespace
}  // namespace grelk
