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

// The conflicts of the report that one block explains: of a state, on a token, of one kind.
struct ConflictExplanation {
    int state = 0;
    int token = 0;
    bool shift_reduce = false;  // the kind as counted
    // The action the parser keeps first (the shift or acceptance), then those it drops, by
    // rule; where the shift did not stay (see kept_instead) the reductions by rule, the one
    // kept among them.
    std::vector<ConflictAction> actions;
    ConflictExamples examples;
    std::string fix;  // empty: no declarations resolve it
    std::vector<std::string> notes;
    std::string text;  // the block after "PROGRAM: ", lines ending in newlines
};

struct Explanations {
    std::vector<ConflictExplanation> conflicts;  // by state, then token; what explain kept
};

// What the token of a shift/reduce conflict keeps when the shift it was counted against did
// not stay: a later rule won over the shift by precedence, or %nonassoc removed it.
struct KeptInstead {
    std::string action;  // "reduce 6" (a table rule number) or "error"; empty: the shift stayed
    int rule = 0;        // the reduction kept, if it is one
    std::string note;    // says what happened
};
KeptInstead kept_instead(const Grammar& grammar, const ParseActions& actions,
                         const Conflict& conflict);

// What explain keeps of a block once it is written: all of it, only the text that the
// report repeats, or nothing, so that a run holds no more than it needs.
enum class KeepBlocks { ALL, TEXT, NONE };

// Explains every conflict, block by block, and writes each block to d.err as it is made.
Explanations explain(const Diagnostics& d, const Grammar& grammar, const Lr0& automaton,
                     const ParseActions& actions, KeepBlocks keep = KeepBlocks::ALL);

}  // namespace grelk
