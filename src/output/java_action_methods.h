// java_action_methods.h: the semantic actions of the Java parser in methods of their own, for
// grammars whose action switch would pass the bytecode limit of one method, and the estimate
// that decides it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/writer.h"
#include "output/model.h"
#include "output/template_engine.h"

namespace grelk {

// The tokens of Java text that an estimate counts: names, numbers and literals are one each,
// every other visible character one; comments and white space none.
long java_tokens(std::string_view text);

// Estimated bytes of bytecode of each case; see note [Java action switch].
std::vector<long> java_code(const std::vector<SemanticAction>& cases);

// Estimated bytes of bytecode of cases first .. last-1 as one switch, the switch included;
// `code` as java_code gives it. See note [Java action switch].
long switch_cost(const std::vector<SemanticAction>& cases, const std::vector<long>& code,
                 std::size_t first, std::size_t last);

// Whether the actions stay in the switch of yyparse, as they always did; `classic_tables`:
// the tables keep their array initialisers. See note [Java action switch].
bool actions_fit(const std::vector<SemanticAction>& cases, const std::vector<long>& code,
                 bool classic_tables);

// The first case of each group of the split form, in order: a new group begins where the
// estimate of the current one would pass the budget of a method.
std::vector<std::size_t> action_groups(const std::vector<SemanticAction>& cases,
                                       const std::vector<long>& code);

// The split form after yyparse, from the sections of `parser_java`: the method that finds a
// rule's group, by a binary search or, with packed tables, by an array, and one method per
// group of model.groups.
void output_action_methods(Writer& code, const Template& parser_java, Fill& fill,
                           const ParserModel& model);

}  // namespace grelk
