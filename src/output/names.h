// names.h: the tracing support of the generated parser: YYFINAL, the YYDEBUG default,
// YYMAXTOKEN, and the name table of the tokens and the text table of the rules.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "reader/grammar.h"
#include "run/options.h"
#include "run/run.h"

namespace grelk {

// The yyname entry of a token name (a plain name or a character or string literal), as it
// stands in the generated source, with its comma.
std::string name_entry(std::string_view name);

// The part of a yyrule entry that one right-side symbol adds, its leading blank included.
std::string rule_symbol(std::string_view name);

// The entries of the two tracing tables, each the text between the quotes of its string
// literal: yyname by token value up to the largest (empty where no token has the value, which
// the table holds as a null entry; no name is empty), yyrule by table rule number.
struct NameTables {
    int maxtoken = 0;
    std::vector<std::string> names;  // maxtoken + 1
    std::vector<std::string> rules;
};
NameTables name_tables(const Grammar& grammar);

// Constants to the code file, the two tables to the output file; `packed` writes the Java
// tables in the packed form (see jtables.h).
void output_debug(Run& run, const Options& options, const Grammar& grammar, int final_state);
void output_debug(Run& run, const Options& options, const Grammar& grammar, int final_state,
                  const NameTables& tables, bool packed);

}  // namespace grelk
