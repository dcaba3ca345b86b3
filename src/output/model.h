// model.h: the parser to write, built in one step after table packing: the numbers as the
// generated tables hold them, the token constants, the trace tables, the semantic actions as
// cases, and the layout the target takes. The writers read the model and nothing of the
// automaton.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "automaton/lalr.h"
#include "automaton/mkpar.h"
#include "output/compact.h"
#include "output/trace_tables.h"
#include "reader/grammar.h"
#include "run/options.h"
#include "run/run.h"

namespace grelk {

// The numeric arrays of the generated parser, as they are printed. The table arrays are views
// into the packed Tables the model was built from, which must outlive it.
struct ParserArrays {
    std::vector<int> yylhs;         // by table rule number: the value of the left side
    std::vector<int> yylen;         // the length of the right side
    std::vector<int> yydefred;      // by state: the default reduction's table rule, 0: none
    std::span<const int> yydgoto;   // by nonterminal value: the default goto
    std::span<const int> yysindex;  // by state
    std::span<const int> yyrindex;  // by state
    std::span<const int> yygindex;  // by nonterminal value
    std::span<const int> yytable;   // cells 0 .. YYTABLESIZE
    std::span<const int> yycheck;   // cells 0 .. YYTABLESIZE
    int nstates = 0;
};

// The arrays from the rules, the default reductions and the packed tables.
ParserArrays parser_arrays(const Grammar& grammar, const ParseActions& parse_actions,
                           const Tables& tables);

// A token whose name can stand as a constant of the generated code.
struct TokenConstant {
    std::string name;  // without the quotes of a literal name
    int value = 0;
};

// Whether a token name can become a constant: an identifier, bare or between double quotes.
bool is_C_identifier(std::string_view name);

// The tokens after error whose names are identifiers, in symbol order. With aliases (the
// extended language) a token is defined by its own name, and a string of no token's has none;
// each name after the grammar's api.token.prefix.
std::vector<TokenConstant> token_constants(const Grammar& grammar);

// One case of the switch of semantic actions (the user's code of a rule), as the reader wrote
// it: "case N:", the action, "break;".
struct SemanticAction {
    int rule = 0;      // table rule number
    std::string text;  // the whole case
};

// The cases of the reader's action text, cut at the offsets where each begins.
std::vector<SemanticAction> read_semantic_actions(const std::string& text,
                                                  const std::vector<long>& offsets);

// By table rule, the number of its case among `actions` (1 up, in rule order), 0 for a rule
// without one: the numbers the switch of the wide C form runs on.
std::vector<int> number_actions(const std::vector<SemanticAction>& actions, std::size_t nrules);

struct ParserModel {
    ParserArrays arrays;
    std::vector<TokenConstant> tokens;
    int errcode = 0;                               // the value of the error token
    int final_state = 0;                           // YYFINAL
    TraceTables trace;                             // yyname and yyrule
    std::vector<SemanticAction> semantic_actions;  // the cases of the action switch, by rule

    // Some rule holds a token of code 0 and shifts the end of input, which stays the lookahead
    // once shifted; see note [shifting the end of input] in model.cpp.
    bool shifts_end = false;

    // The layout of the C target: the wide records of note [wide tables] (wide_records.h),
    // whose switch runs on the action numbers, by table rule 1 up in rule order, 0 for none.
    bool wide = false;
    std::vector<int> action_numbers;
    // The layout of the Java target: the tables packed into strings (java_packed_tables.h),
    // the semantic actions split into methods (java_action_methods.h), each method a group
    // from its first case.
    bool packed = false;
    bool split = false;
    std::vector<std::size_t> groups;

    // The extended grammar language: YYUNDEF, a code that is no token; the tokens in the order
    // of their symbol numbers, each one's code and the name its syntax errors give it (the
    // text of a C string literal); with destructors each state's accessing symbol; and with
    // %token-table every symbol's name as yytname holds it (the text of its literal).
    int undefined_token = 0;
    std::vector<int> token_codes;
    std::vector<std::string> token_messages;
    std::vector<int> accessing_symbols;
    std::vector<std::string> token_table;
};

// The model of the parser that `options` choose, from the grammar, the resolved parse
// actions, the packed tables and the semantic actions the reader left in the run's action
// file. The model's arrays view `tables`.
ParserModel parser_model(Run& run, const Options& options, const Grammar& grammar,
                         const Lalr& lookaheads, const ParseActions& parse_actions,
                         const Tables& tables);

}  // namespace grelk
