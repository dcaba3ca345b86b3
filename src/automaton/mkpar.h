// mkpar.h: the resolved parse actions of every state, conflicts, rules never reduced and
// default reductions.
#pragma once

#include <cstdint>
#include <vector>

#include "automaton/lalr.h"
#include "automaton/lr0.h"
#include "base/diagnostics.h"
#include "reader/grammar.h"

namespace grelk {

// The three codes share one byte: the action lists are the largest table of a run.
struct action {
    int16_t symbol = 0;          // the token
    int16_t number = 0;          // SHIFT: target state; REDUCE: rule
    int16_t prec = 0;
    uint8_t action_code : 2 = 0; // SHIFT or REDUCE
    uint8_t assoc : 2 = 0;       // Assoc
    uint8_t suppressed : 2 = 0;  // Suppression
};
static_assert(sizeof(action) == 8);

struct ParseActions {
    // Per state, ascending symbol; for one symbol the shift first, then reductions by rule.
    std::vector<std::vector<action>> parser;
    int final_state = 0;
    std::vector<int16_t> SRconflicts;  // nstates
    std::vector<int16_t> RRconflicts;  // nstates
    int SRtotal = 0;
    int RRtotal = 0;
    std::vector<int16_t> rules_used;   // nrules
    int nunused = 0;
    std::vector<int16_t> defred;       // nstates; 0: no default reduction
};

// Writes the never-reduced and conflict summaries to d.err; a kind of conflict whose count a
// %expect directive names is left out.
ParseActions make_parser(const Diagnostics& d, const Grammar& grammar, const Lr0& automaton,
                         const Lalr& lookaheads);

// An error, naming the directive's line, when a %expect or %expect-rr count is not met.
void check_expected_conflicts(const Diagnostics& d, const Grammar& grammar,
                              const ParseActions& actions);

}  // namespace grelk
