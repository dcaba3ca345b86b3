// examples.h: inputs that lead the parser into a conflict, found in the LR(0) states, and how
// each action of the conflict derives them.
#pragma once

#include <cstdint>
#include <vector>

#include "automaton/closure.h"
#include "automaton/lr0.h"
#include "reader/grammar.h"

namespace grelk {

// One action of a conflict on a token: its shift (accept in the final state on $end), or the
// reduction of `rule`.
struct ConflictAction {
    bool shift = false;
    int rule = 0;  // a reduction's rule; for a shift, filled in with the rule that shifts
};

// A sequence of symbols that takes the parser from state 0 to the conflict state, then the
// token, then the symbols that complete it into a sentential form when every action that
// uses the example agrees on them (empty otherwise).
struct Example {
    std::vector<int> prefix;
    std::vector<int> completion;
};

// How the parser derives its example when it takes one action. The rule's part of the example
// begins at prefix[begin]; for a shift it ends with the first `rule_rest` symbols of
// `completion` (the rest of the rule after the token), for a reduction at the conflict.
struct Derivation {
    int example = 0;  // index into ConflictExamples::examples
    int rule = 0;
    int begin = 0;
    int rule_rest = 0;
    std::vector<int> completion;  // the symbols after the token, on this derivation
};

enum class Coverage {
    ONE_EXAMPLE,  // one example on which every action can go on to shift the token
    MERGED,       // none exists: the reductions' lookaheads come from different contexts
    BOUND,        // the search stopped at its bound before it found one
};

struct ConflictExamples {
    Coverage coverage = Coverage::ONE_EXAMPLE;
    std::vector<Example> examples;
    std::vector<Derivation> derivations;  // one per action, in the order given
};

// Holds what every search reuses: closures, predecessors, shortest access paths, FIRST sets.
// See note [example search] in examples.cpp.
class ExampleFinder {
public:
    ExampleFinder(const Grammar& grammar, const Lr0& automaton);

    // The examples of the conflict on `token` in `state` between `actions` (a shift first if
    // any, then reductions by ascending rule). Fills in the rule of a shift.
    ConflictExamples find(int state, int token, std::vector<ConflictAction>& actions);

    // Bounds on the nodes each search expands, for tests that drive the fallback.
    int joint_bound = 20000;
    int single_bound = 400000;

private:
    struct Walk;

    const std::vector<int>& closure_of(int state);
    int goto_on(int state, int symbol) const;
    int rule_of(int item) const { return item_rule[item]; }
    int dot_of(int item) const { return item - g.rrhs[item_rule[item]]; }
    bool starts_rule(int item) const { return item == g.rrhs[item_rule[item]]; }
    // What follows the nonterminal after the dot of `item`: 1 when `token` can come first,
    // 0 when everything derives the empty string, -1 otherwise.
    int follows(int item, int token) const;
    bool first_has(int symbol, int token) const;
    std::vector<int> access_path(int state) const;
    std::vector<int> expand_first(int item, int token);
    const std::vector<int>& first_costs(int token);

    // The shortest prefix ending in `state` on which every item of `items`, complete in that
    // state, can be followed by `token`. `outcome` says whether one was found, none exists,
    // or the search stopped after expanding `bound` nodes.
    std::vector<int> joint_prefix(int state, int token, std::vector<int> items, int bound,
                                  Coverage& outcome);
    // The derivation of the walk's prefix with `item` on top, and for a reduction `token` next.
    Derivation derive(Walk& walk, int item, int token, bool shift);
    Derivation derive_shift(Walk& walk, int state, int token, const Derivation& reduction);
    std::vector<int> choose_examples(int state, int token,
                                     const std::vector<ConflictAction>& actions,
                                     const std::vector<int>& reduce_items,
                                     ConflictExamples& result);

    const Grammar& g;
    const Lr0& a;
    ItemClosure items;
    std::vector<int> item_rule;              // nitems: the rule an item belongs to
    std::vector<std::vector<int>> closures;  // per state, filled on first use
    std::vector<uint8_t> closed;             // per state: closures[state] is filled
    std::vector<int> succ_start;             // nstates + 1, into succ_target
    std::vector<int> succ_target;            // successors by ascending accessing symbol
    std::vector<int> pred_start;             // nstates + 1, into pred_state
    std::vector<int> pred_state;             // predecessors, ascending
    std::vector<int> depth;                  // symbols on a shortest path from state 0
    std::vector<int> parent;                 // the state before on that path; -1 at 0
    int tokensetsize = 0;
    std::vector<uint32_t> first;               // per nonterminal: the tokens it starts with
    std::vector<std::vector<int>> cost_cache;  // per token, see first_costs
};

}  // namespace grelk
