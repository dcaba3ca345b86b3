// names.h: the tracing support of the generated parser: YYFINAL, the YYDEBUG default,
// YYMAXTOKEN, and the name table of the tokens and the text table of the rules.
#pragma once

#include <string>
#include <string_view>

#include "run/options.h"
#include "run/run.h"
#include "reader/grammar.h"

namespace grelk {

// The yyname entry of a token name (a plain name or a character or string literal), as it
// stands in the generated source, with its comma.
std::string name_entry(std::string_view name);

// The part of a yyrule entry that one right-side symbol adds, its leading blank included.
std::string rule_symbol(std::string_view name);

// Constants to the code file, the two tables to the output file.
void output_debug(Run& run, const Options& options, const Grammar& grammar, int final_state);

}  // namespace grelk
