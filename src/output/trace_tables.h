// trace_tables.h: the tracing tables of the generated parser: the name table of the tokens
// and the text table of the rules.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "reader/grammar.h"

namespace grelk {

// The yyname entry of a token name (a plain name or a character or string literal), as it
// stands in the generated source, with its comma.
std::string name_entry(std::string_view name);

// The part of a yyrule entry that one right-side symbol adds, its leading blank included.
std::string rule_symbol(std::string_view name);

// The entries of the two tracing tables, each the text between the quotes of its string
// literal: yyname by token value up to the largest (empty where no token has the value, which
// the table holds as a null entry; no name is empty), yyrule by table rule number.
struct TraceTables {
    int maxtoken = 0;
    std::vector<std::string> names;  // maxtoken + 1
    std::vector<std::string> rules;
};
TraceTables trace_tables(const Grammar& grammar);

// The yyname entries as they stand between the braces of the table: each name in quotes, or
// `null_entry` where no token has the value, each followed by a comma; a line break comes
// before the first entry and before each one that would pass 80 columns.
std::string name_entries(const TraceTables& tables, std::string_view null_entry);

// The yyrule entries, each in quotes and followed by a comma, one a line.
std::string rule_entries(const TraceTables& tables);

}  // namespace grelk
