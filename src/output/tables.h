// tables.h: the token constants and the numeric parse tables of the generated parser, in the C
// or the Java form, and the definitions file of -d.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "automaton/mkpar.h"
#include "base/writer.h"
#include "output/compact.h"
#include "output/skeleton.h"
#include "reader/grammar.h"
#include "run/options.h"
#include "run/run.h"

namespace grelk {

// The numeric arrays of the generated parser, as they are printed.
struct ParserArrays {
    std::vector<int> yylhs;     // by table rule number: the value of the left side
    std::vector<int> yylen;     // the length of the right side
    std::vector<int> yydefred;  // by state: the default reduction's table rule, 0 for none
    std::vector<int> yydgoto;   // by nonterminal value: the default goto
    std::vector<int> yysindex;  // by state
    std::vector<int> yyrindex;  // by state
    std::vector<int> yygindex;  // by nonterminal value
    std::vector<int> yytable;   // cells 0 .. YYTABLESIZE
    std::vector<int> yycheck;
    int nstates = 0;
};

// The arrays from the rules, the default reductions and the packed tables.
ParserArrays parser_arrays(const Grammar& grammar, const ParseActions& actions,
                           const Tables& tables);

// Whether the C parser takes the wide form of note [wide tables]: some array holds a number
// past 16 bits. Every other grammar keeps the classic arrays, byte for byte.
bool wide_c_tables(const ParserArrays& arrays);

// The records of the wide C form, field after field, record after record; see note [wide
// tables].
struct WideTables {
    static constexpr int reduction_fields = 5;  // len, lhs, gindex, dgoto, action
    static constexpr int index_fields = 2;      // sindex, rindex
    static constexpr int cell_fields = 2;       // check, table
    std::vector<int> reductions;                // by table rule
    std::vector<int> index;                     // by state
    std::vector<int> cells;                     // cells 0 .. YYTABLESIZE
};

// The records from the arrays; `rule_actions`: by table rule, the number of its case in the
// action switch (1 up, in rule order), 0 for a rule without an action.
WideTables wide_tables(const ParserArrays& arrays, const std::vector<int>& rule_actions);

// Whether every element fits the 16-bit element type (`short`) the arrays have by default;
// an array that holds a wider number is printed with `int` elements.
bool fits_short(std::span<const int> elements);
constexpr bool fits_short(int value) { return -32768 <= value && value <= 32767; }

// The type of a Java constant: `short` as every table element by default, `int` when the value
// does not fit.
const char* java_constant_type(int value);

// Adds the element type of each array and of the state stack to the values of a C template
// section (STATE_TYPE, YYLHS_TYPE, ...): `int` where a number does not fit 16 bits (a state
// number, for the stack), `short` otherwise.
// ACTION_TYPE, of the action numbers of the wide form, holds `nactions`.
void add_element_types(Fill& fill, const ParserArrays& arrays, int nactions = 0);

// Appends an element of an array block as "%5d," prints it, without the cost of a format.
void append_element(std::string& text, int value);

// Writes one array block: `header` (one %Nd conversion) with elements[0], then the other
// elements "%5d," ten to a line; `close` adds the closing "\n};\n".
void output_array(Writer& w, const char* header, std::span<const int> elements, bool close = true);

// Whether a token name can become a constant: an identifier, bare or between double quotes.
bool is_C_identifier(std::string_view name);

// Token constants and YYERRCODE to the code file; with -d the definitions file as well.
void output_defines(Run& run, const Options& options, const Grammar& grammar);

// yylhs and yylen, then yydefred, to the output file. `packed`: the packed Java form (see
// jtables.h), whose unpacking methods come before yylhs.
void output_rule_data(Run& run, const Options& options, const ParserArrays& arrays,
                      bool packed = false);
void output_yydefred(Run& run, const Options& options, const ParserArrays& arrays,
                     bool packed = false);

// The wide C form of all the tables: the record types (and with -r, to the code file as well),
// yyreductions, yydefred, yyindex, YYTABLESIZE (to the code file) and yycells; `fill` gives the
// field types and the prefix.
void output_wide_tables(Run& run, const Options& options, const Fill& fill,
                        const ParserArrays& arrays, const WideTables& wide);

// yydgoto, the three index arrays, yytable and yycheck to the output file and YYTABLESIZE to
// the code file.
void output_actions(Run& run, const Options& options, const ParserArrays& arrays,
                    bool packed = false);

}  // namespace grelk
