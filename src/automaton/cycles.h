// cycles.h: the nonterminals that derive themselves alone (A =>+ A), on which the parser can
// reduce without end.
#pragma once

#include <vector>

#include "automaton/lr0.h"
#include "base/diagnostics.h"
#include "reader/grammar.h"

namespace grelk {

// The nonterminals that derive one another alone, one group per cycle, each ascending; the
// groups by the first rule (in grammar order) that derives a member of the group alone. Reads
// the nullable symbols of the LR(0) phase. See note [cycles] in cycles.cpp.
struct Cycle {
    std::vector<int> members;  // nonterminals
    int rule = 0;              // the first rule of a member that derives a member alone
};
std::vector<Cycle> find_cycles(const Grammar& grammar, const Lr0& automaton);

// Warns of each cycle at the line of its first rule, whose left side it names first.
void warn_cycles(const Diagnostics& d, const Grammar& grammar, const Lr0& automaton);

}  // namespace grelk
