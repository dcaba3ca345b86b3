// jactions.h: the Java actions in methods of their own, for grammars whose action switch would
// pass the bytecode limit of one method, and the estimate that decides it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/writer.h"
#include "run/options.h"

namespace grelk {

// One case of the action switch as the reader wrote it: "case N:", the action, "break;".
struct ActionCase {
    int rule = 0;      // table rule number
    std::string text;  // the whole case
    long code = 0;     // estimated bytes of bytecode; see note [Java action switch]
};

// The cases of the action text, cut at the offsets where each begins, with their estimates.
std::vector<ActionCase> action_cases(const std::string& text, const std::vector<long>& offsets);

// The tokens of Java text that an estimate counts: names, numbers and literals are one each,
// every other visible character one; comments and white space none.
long java_tokens(std::string_view text);

// Estimated bytes of bytecode of cases first .. last-1 as one switch, the switch included;
// see note [Java action switch].
long switch_cost(const std::vector<ActionCase>& cases, std::size_t first, std::size_t last);

// Whether the actions stay in the switch of yyparse, as they always did; `classic_tables`:
// the tables keep their array initialisers. See note [Java action switch].
bool actions_fit(const std::vector<ActionCase>& cases, bool classic_tables);

// The first case of each group of the split form, in order: a new group begins where the
// estimate of the current one would pass the budget of a method.
std::vector<std::size_t> action_groups(const std::vector<ActionCase>& cases);

// The split form: the call in yyparse's switch to the code file, then, after yyparse, the
// method that finds a rule's group and one method per group. `packed`: the tables are packed
// into strings, and the group of each of the `nrules` table rules is one of them.
void output_actions_call(Writer& code, const Options& options);
void output_action_methods(Writer& code, const Options& options,
                           const std::vector<ActionCase>& cases, bool packed, std::size_t nrules);

}  // namespace grelk
