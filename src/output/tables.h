// tables.h: the token constants and the numeric parse tables of the generated parser, in the C
// or the Java form, and the definitions file of -d.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "automaton/mkpar.h"
#include "run/options.h"
#include "run/run.h"
#include "base/writer.h"
#include "output/compact.h"
#include "reader/grammar.h"

namespace grelk {

// Appends an element of an array block as "%5d," prints it, without the cost of a format.
void append_element(std::string& text, int16_t value);

// Writes one array block: `header` (one %Nd conversion) with elements[0], then the other
// elements "%5d," ten to a line; `close` adds the closing "\n};\n".
void output_array(Writer& w, const char* header, std::span<const int16_t> elements,
                  bool close = true);

// Whether a token name can become a constant: an identifier, bare or between double quotes.
bool is_C_identifier(std::string_view name);

// Token constants and YYERRCODE to the code file; with -d the definitions file as well.
void output_defines(Run& run, const Options& options, const Grammar& grammar);

// yylhs and yylen, then yydefred, to the output file.
void output_rule_data(Run& run, const Options& options, const Grammar& grammar);
void output_yydefred(Run& run, const Options& options, const ParseActions& actions);

// yydgoto, the three index arrays, yytable and yycheck to the output file and YYTABLESIZE to
// the code file.
void output_actions(Run& run, const Options& options, const Grammar& grammar,
                    const Tables& tables);

}  // namespace grelk
