// grammar.h: the packed grammar, the result of the reading phase that every later phase reads.
//
// Symbols are numbered tokens first: 0 `$end`, 1 `error`, the other tokens in order of first
// appearance, then `start_symbol` (= ntokens) `$accept`, start_symbol + 1 the start symbol and
// the other nonterminals. Rules 0 and 1 are placeholders, rule 2 is `$accept : goal $end`; a
// table rule number is the packed number minus 2.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "run/options.h"

namespace grelk {

// A %expect or %expect-rr directive: the number of conflicts of its kind the author accepts.
struct ExpectedConflicts {
    int count = -1;  // -1: no directive
    int lineno = 0;  // the directive's line
};

// User text copied from the grammar, and the line of the grammar it begins on (for its line
// directive).
struct CodeBlock {
    int lineno = 0;
    std::string text;
};

// The kinds of %code block, by where the parser places them.
enum class CodeKind : uint8_t {
    TOP,       // %code top: the very top of the code file
    REQUIRES,  // %code requires: before the value type, in the code file and the header
    PROVIDES,  // %code provides: after the value type and the token numbers, in both
    PLAIN,     // %code: the code file only, after what the header also holds
};
constexpr std::size_t ncode_kinds = 4;

// A %destructor or %printer as it applies: the symbols it covers (packed numbers, ascending)
// and its code, in which every $$ already names the value of that kind of symbol.
struct SymbolCode {
    std::vector<int> symbols;
    CodeBlock code;
};

// The message a syntax error gives: "syntax error", or with verbose and detailed also the
// unexpected token and, when there are few, the expected ones.
enum class ErrorMessages : uint8_t { SIMPLE, VERBOSE, DETAILED };

// How reentrant the parser is. A pure parser keeps all its state in yyparse, and yylex takes
// pointers to the value and the location; `full` also passes yyerror the location where `true`
// passes it only when yyparse has parameters.
enum class Purity : uint8_t { IMPURE, PURE, FULL };

// A parameter of yyparse or of yylex: its declaration as the grammar writes it, and the name
// of the argument it declares.
struct Parameter {
    std::string declaration;
    std::string name;
};

// What the extended grammar language says of the parser's interface beyond its tables. A
// classic grammar leaves every field as it is here.
struct ParserInterface {
    ErrorMessages parse_error = ErrorMessages::SIMPLE;  // %define parse.error, %error-verbose
    bool token_table = false;                           // %token-table: yytname
    bool has_initial_action = false;
    CodeBlock initial_action;             // %initial-action, its $$ made yylval
    std::vector<SymbolCode> destructors;  // %destructor, by the order of their first symbol
    std::vector<SymbolCode> printers;     // %printer, the same
    Purity pure = Purity::IMPURE;         // %define api.pure, %pure-parser
    std::vector<Parameter> parse_params;  // %parse-param and %param, in order
    std::vector<Parameter> lex_params;    // %lex-param and %param, in order
    bool locations = false;               // %locations, or a location in some action
    std::string location_type;            // %define api.location.type; empty: the default struct
    std::string value_type;               // %define api.value.type {T}; empty: as the tags choose
    // %define api.prefix: the prefix of the functions and variables (through the options, as
    // -p) and, upper-cased in place of YY, of the types, their guards and the special tokens
    std::string api_prefix;
    std::string token_prefix;  // %define api.token.prefix: before every token's C name
};

struct Grammar {
    int nsyms = 0;
    int ntokens = 0;
    int nvars = 0;         // nsyms - ntokens, $accept included
    int start_symbol = 0;  // ntokens: the number of $accept
    int nrules = 0;        // the three placeholder rules included
    int nitems = 0;        // the four reserved item entries included

    std::vector<std::string> symbol_name;  // nsyms
    std::vector<int> symbol_value;         // token value; a nonterminal's number among them
    std::vector<int> symbol_prec;          // 0: none
    std::vector<uint8_t> symbol_assoc;     // Assoc

    std::vector<int> ritem;        // nitems: right sides, each closed by -(rule number)
    std::vector<int> rlhs;         // nrules
    std::vector<int> rrhs;         // nrules + 1; rrhs[nrules] == nitems
    std::vector<int> rprec;        // nrules
    std::vector<uint8_t> rassoc;   // nrules
    std::vector<int> rprec_token;  // nrules: the symbol a %prec names; 0: none
    std::vector<int> rline;        // nrules: the line a rule begins on

    // The extended grammar language. A grammar that uses none of it is classic: every field
    // below stays empty or false, and the output is the classic one.
    bool extended = false;  // some declaration or construct of that language was read
    // The string aliases: by symbol, the token's own name where symbol_name holds its alias
    // as written (LE where symbol_name is "<="), else empty; no entries without an alias.
    std::vector<std::string> alias_token_name;
    std::array<std::vector<CodeBlock>, ncode_kinds> code;  // %code blocks by kind, in order
    ParserInterface interface;
    // A rule's own %expect and %expect-rr, by rule; no entries when no rule has one.
    std::vector<ExpectedConflicts> rule_expect_sr;
    std::vector<ExpectedConflicts> rule_expect_rr;

    // What the output phase needs from the reading.
    bool unionized = false;  // a %union was read
    std::string union_text;  // "typedef union" and its braces, as the header holds them
    int ntags = 0;           // distinct tags seen anywhere (declarations or $<tag> references)
    std::string ident_text;  // the #ident lines, which head the output file after the banner

    GrammarOptions run_options;  // what the declarations ask of the run

    ExpectedConflicts expect_sr;  // %expect
    ExpectedConflicts expect_rr;  // %expect-rr
    // Where the text temporary holds a line directive in the C form, written before a %J
    // directive switched the target to Java: the output turns each into a Java comment.
    std::vector<long> c_directives;  // byte offsets, ascending
    // Where the %union's typedef lies in the text temporary, from its line directive through
    // its line end, so that the C output can guard it as the header does; -1 without one.
    long union_begin = -1;
    long union_end = -1;
    // Where each action's "case" line begins in the action temporary, in rule order, so that
    // the Java output can give groups of actions methods of their own.
    std::vector<long> action_cases;  // byte offsets, ascending

    // The text after a second section mark, for the trailing-code copy. `has_trailer` is false
    // when the rules section ended at the end of the file.
    bool has_trailer = false;
    int trailer_lineno = 0;    // the line of the second "%%"
    std::string trailer_line;  // the rest of that line after "%%", with its newline
    std::string trailer_rest;  // every later byte of the grammar file
};

}  // namespace grelk
