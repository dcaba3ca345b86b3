// lalr.h: per-state tables, the goto numbering and the LALR(1) lookahead set of every reduction.
#pragma once

#include <cstdint>
#include <vector>

#include "automaton/lr0.h"
#include "automaton/sets.h"
#include "reader/grammar.h"

namespace grelk {

struct Lalr {
    std::vector<int> accessing_symbol;  // nstates
    // Per state, the index of its record in Lr0::shift_list and Lr0::reduction_list.
    std::vector<int> shift_table;      // nstates; -1: no successors
    std::vector<int> reduction_table;  // nstates; -1: no complete items

    // Lookahead rows first_row[s] .. first_row[s+1]-1 belong to state s.
    std::vector<int> first_row;  // nstates + 1
    std::vector<int> LAruleno;   // one rule per row
    // The lookahead tokens of row k are the set numbered LA[k] in LAsets, where equal sets
    // are one; see note [shared sets].
    std::vector<int> LA;  // one per row
    SharedSets LAsets{0};

    int ngotos = 0;
    std::vector<int> goto_map;    // indexed by symbol, entries ntokens .. nsyms used
    std::vector<int> from_state;  // ngotos
    std::vector<int> to_state;    // ngotos
};

// The tables above. Writes no message: only memory bounds the number of gotos.
Lalr lalr(const Grammar& grammar, const Lr0& automaton);

}  // namespace grelk
