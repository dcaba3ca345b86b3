// explain.h: every conflict of the report explained: examples, how each action derives them,
// and the precedence declarations that would resolve it.
#pragma once

#include <string>
#include <vector>

#include "automaton/lr0.h"
#include "automaton/mkpar.h"
#include "base/diagnostics.h"
#include "reader/grammar.h"
#include "report/examples.h"

namespace grelk {

// One conflict line of the report: a state and a token, with the action the parser keeps and
// those it drops.
struct ConflictExplanation {
    int state = 0;
    int token = 0;
    std::vector<ConflictAction> actions;  // the shift (or accept) first, then by rule
    ConflictExamples examples;
    std::string fix;  // empty: no declarations resolve it
    std::vector<std::string> notes;
    std::string text;  // the block as printed, lines ending in newlines
};

struct Explanations {
    std::vector<ConflictExplanation> conflicts;  // by state, then token; what explain kept
};

// What explain keeps of a block once it is written: all of it, only the text that the
// report repeats, or nothing, so that a run holds no more than it needs.
enum class KeepBlocks { ALL, TEXT, NONE };

// Explains every conflict, state by state, and writes each block to d.err as it is made.
Explanations explain(const Diagnostics& d, const Grammar& grammar, const Lr0& automaton,
                     const ParseActions& actions, KeepBlocks keep = KeepBlocks::ALL);

}  // namespace grelk
