// fixes.h: the precedence declarations that resolve a conflict when appended to the
// declarations section, and the notes that say which way they resolve it and what else would.
#pragma once

#include <string>
#include <vector>

#include "automaton/mkpar.h"
#include "reader/grammar.h"
#include "report/examples.h"

namespace grelk {

struct ConflictAdvice {
    std::string fix;  // declarations joined by " ; "; empty: none can resolve it
    std::vector<std::string> notes;
};

// The advice on the conflict of kind `shift_reduce` on `token` in `state` between `conflict`
// (as ExampleFinder::find left them: a shift first with the rule of the item that shifts; only
// reductions where the shift did not stay). `shift_dot` is the dot position of that item.
ConflictAdvice advise(const Grammar& grammar, const ParseActions& actions, int state, int token,
                      bool shift_reduce, const std::vector<ConflictAction>& conflict,
                      int shift_dot);

// The rule as the notes write it: "expr : expr '+' expr", or "an empty label".
std::string rule_text(const Grammar& grammar, int rule);

}  // namespace grelk
