// examples.h: inputs that lead the parser into a conflict, found in the LR(0) states, and how
// each action of the conflict derives them.
#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "automaton/closure.h"
#include "automaton/lr0.h"
#include "base/hash_index.h"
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
    ONE_EXAMPLE,  // one input, completed, on which every action goes on to the end
    NEXT_TOKEN,   // every action is possible on one prefix, but the token after the conflict's
                  // tells them apart: one completed example per action
    UNJOINED,     // every action is possible on one prefix, but no one completion for all was
                  // found within the bound: one completed example per action
    MERGED,       // no prefix suits every reduction: their lookaheads come from different
                  // contexts
    BOUND,        // the search for a prefix stopped at its bound before it found one
};

struct ConflictExamples {
    Coverage coverage = Coverage::ONE_EXAMPLE;
    std::vector<Example> examples;
    std::vector<Derivation> derivations;  // one per action, in the order given
};

// Holds what every search reuses: closures, predecessors, shortest access paths, FIRST sets,
// and what the conflicts met so far had in common. See note [example search] in examples.cpp.
class ExampleFinder {
public:
    ExampleFinder(const Grammar& grammar, const Lr0& automaton);
    ~ExampleFinder();

    // The examples of the conflict on `token` in `state` between `actions` (a shift first if
    // any, then reductions by ascending rule). Fills in the rule of a shift.
    ConflictExamples find(int state, int token, std::vector<ConflictAction>& actions);

    // Bounds on the work of the searches, for a run and for tests that drive the fallbacks:
    // the nodes one search for a prefix expands (of several reductions, of one), the work
    // (nodes weighted by their size) of the search that takes waiting items one at a time
    // before the search by sets takes over, the nodes one search for a common completion
    // makes, and the work of every search of a run together. A search for a prefix or a
    // completion that reaches a bound stops, and its conflict says so.
    int joint_bound = 20000;
    int single_bound = 400000;
    int64_t item_bound = 4000;
    int unify_bound = 2000;
    int64_t run_bound = 10'000'000;

private:
    struct Walk;
    struct Side;
    struct Resolution {
        int first = -1;      // the first context that puts the token next, or -1
        int wait_begin = 0;  // else the contexts after which everything derives the empty
        int wait_end = 0;    // string, as wait_pool[wait_begin .. wait_end-1]
    };

    const std::vector<int>& closure_of(int state);
    std::span<const int> contexts(int state, int symbol);
    // The contexts of `symbol` in `state` for `token`, computed once.
    Resolution resolve(int state, int symbol, int token);
    int goto_on(int state, int symbol) const;
    int rule_of(int item) const { return item_rule[item]; }
    int dot_of(int item) const { return item - g.rrhs[item_rule[item]]; }
    bool starts_rule(int item) const { return item == g.rrhs[item_rule[item]]; }
    // What follows the nonterminal after the dot of `item`: 1 when `token` can come first,
    // 0 when everything derives the empty string, -1 otherwise.
    int follows(int item, int token) const;
    // Whether the symbols from ritem[at] to the end of the rule can begin with `token` or
    // derive the empty string.
    bool may_begin(int at, int token) const;
    bool first_has(int symbol, int token) const;
    bool left_derives(int from, int symbol);
    std::vector<int> access_path(int state) const;
    std::vector<int> expand_first(int item, int token);
    const std::vector<int>& first_costs(int token);
    bool spend(int64_t work);

    // The waiting items of a search for a prefix by sets, numbered in `item_sets`: the items
    // the set leaves in `state` once its rule starts have taken their contexts, or `resolved`,
    // or `dead`.
    int close_set(int state, std::span<const int> items, int token);
    int step_back(int set, int state, int token);
    // The shortest prefix ending in `state` on which every item of `items`, complete in that
    // state, can be followed by `token`. `outcome` says whether one was found, none exists,
    // or the search stopped after expanding `bound` nodes.
    std::vector<int> joint_prefix(int state, int token, const std::vector<int>& items, int bound,
                                  Coverage& outcome);
    std::vector<int> item_prefix(int state, int token, const std::vector<int>& items, int bound,
                                 Coverage& outcome);
    std::vector<int> set_prefix(int state, int token, const std::vector<int>& items, int bound,
                                Coverage& outcome);
    // The A* search of both: from the node `start` (a state, then what waits in it), with
    // `expand(current, key, push)` pushing the successors of a node built in `key`.
    template <typename Expand>
    std::vector<int> shortest_prefix(const std::vector<int>& start, int bound, int64_t work_bound,
                                     Coverage& outcome, Expand&& expand);
    // The index in `walks` of the walk of `prefix`, which ends in `state`; built on first use.
    int walk_of(int state, const std::vector<int>& prefix);
    int64_t& link(Walk& walk, int i, int item);
    void build_tree(Walk& walk);
    void completion_below(Walk& walk, int i, int item, std::vector<int>& out);
    // The derivation of the walk's prefix with `item` on top, and for a reduction `token` next.
    // `unexpanded`, when given, receives what follows the prefix on it before the nonterminals
    // after the token are expanded, down to $end.
    Derivation derive(Walk& walk, int item, int token, bool shift,
                      std::vector<int>* unexpanded = nullptr);
    Derivation derive_shift(Walk& walk, int state, int token, const Derivation& reduction);
    std::vector<int> choose_examples(int state, int token,
                                     const std::vector<ConflictAction>& actions,
                                     const std::vector<int>& reduce_items,
                                     ConflictExamples& result);
    // One completion that every action derives on the walk's prefix, written into
    // `derivations`; false when none was found within the bound.
    bool unify(Walk& walk, int token, const std::vector<ConflictAction>& actions,
               const std::vector<int>& reduce_items, std::vector<Derivation>& derivations);
    bool may_meet(const std::vector<Side>& sides) const;
    bool converged(const std::vector<Side>& sides) const;
    bool common_completion(Walk& walk, int token, std::vector<std::vector<Side>>& starts,
                           int shift_side, std::vector<int>& symbols, int& start);
    // Whether the token after `token` tells the actions apart on the walk's prefix.
    bool next_token_decides(const Walk& walk, int token,
                            const std::vector<ConflictAction>& actions);
    bool tokens_after(const Walk& walk, int token, const ConflictAction& act,
                      std::vector<uint32_t>& out);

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
    std::vector<int> reduce_start;           // nstates + 1, into reduce_rule
    std::vector<int> reduce_rule;            // the rules complete in each state, ascending
    std::vector<int> depth;                  // symbols on a shortest path from state 0
    std::vector<int> parent;                 // the state before on that path; -1 at 0
    int final_state = 0;
    int tokensetsize = 0;
    std::vector<uint32_t> first;               // per nonterminal: the tokens it starts with
    std::vector<std::vector<int>> cost_cache;  // per token, see first_costs
    std::vector<int> min_length;               // nsyms: the fewest terminals a symbol derives
    std::vector<uint8_t> left_recursive;       // nsyms: a rule of the symbol begins with it

    // Per state, filled on first use: the items of its closure with a nonterminal after the
    // dot, by that nonterminal, then ascending.
    struct ContextTable {
        std::vector<int> symbols;  // ascending
        std::vector<int> start;    // symbols.size() + 1, into items
        std::vector<int> items;
    };
    std::vector<int> context_table;  // per state: index into context_tables, -1 not built
    std::vector<ContextTable> context_tables;
    // What the searches for `memo_token` learnt: the resolutions by (state, symbol), and the
    // steps of sets by (set, state).
    int memo_token = -1;
    HashIndex resolution_index;             // into resolutions, by resolution_keys
    std::vector<uint64_t> resolution_keys;  // beside resolutions
    std::vector<Resolution> resolutions;
    std::vector<int> wait_pool;
    std::unordered_map<uint64_t, int> step_memo;
    IntLists item_sets;     // the sets of close_set, for the whole run
    std::vector<int> mark;  // nsyms: `generation` once visited
    int generation = 0;
    std::unordered_map<int, std::vector<uint32_t>> left_corners;  // by nonterminal, nsyms bits
    std::vector<Walk> walks;  // the walks of the state last explained
    int walks_state = -1;
    int64_t run_work = 0;
};

}  // namespace grelk
