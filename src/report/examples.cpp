// examples.cpp: the examples of a conflict. Searches the LR(0) states and their items for the
// shortest prefix on which every action of a conflict can go on to shift its token, and
// derives that prefix once per action.

#include "report/examples.h"

#include <algorithm>
#include <cassert>
#include <climits>
#include <queue>
#include <span>
#include <unordered_map>
#include <utility>

#include "base/hash_index.h"

namespace grelk {

// note [example search]
//
// A viable prefix X1 ... Xn spells a path from state 0 to the state it reaches, and every
// LR(0) item of that state is valid for it: some rightmost derivation has the item's rule
// on top with its dot at the end of the prefix. A shift on token t is therefore possible on
// every prefix that reaches the state. A reduction by A : alpha . is possible, with t next,
// only when the derivation that puts the item on top also puts t right after the rule; LALR
// lookaheads merge these contexts over all prefixes of the state, so the prefix must be
// chosen.
//
// The search runs backwards from the conflict state over nodes (state, items), the items
// being those of the reductions still waiting for a context that puts t after them. A node
// whose items all have their dot past the start moves back to each predecessor state over
// the accessing symbol, cost 1. An item at the start of its rule is replaced by an item of the
// same state with the rule's left side after the dot (cost 0): when t can begin what follows
// that left side, the item has its context and leaves the node; when what follows derives
// the empty string, the new item waits in its place; otherwise that context cannot give t.
// A node without items is reached from state 0 by the state's shortest access path, so the
// search is A* with that path's length as the estimate, which never overestimates and is
// consistent: the first node without items is the end of a shortest prefix. The nodes are
// finite, so a search that runs out of nodes proves that no prefix suits all the items at
// once: their lookaheads come from contexts that only the merging of states brought together.
//
// Once the prefix is known, each action is derived along it: backwards from its item over the
// fixed states of the prefix, taking contexts as above, to the accept item. The part below
// the point where a reduction found its context, and the whole derivation of a shift, follow
// one tree per prefix built forward from the accept item, so actions that share a context
// also share the symbols that complete the example.

namespace {

constexpr int unreachable = INT_MAX / 2;

}  // namespace

// The forward tree of one prefix: for each (position, item) valid there, the link towards the
// accept item at position 0.
struct ExampleFinder::Walk {
    const std::vector<int>& prefix;
    std::vector<int> path;  // path[i]: the state after prefix[0 .. i-1]
    // up[i][k]: for item k of the closure of path[i], the node it was reached from, as
    // position * nitems + item; -1 for the accept item at position 0, -2 not reached
    std::vector<std::vector<int64_t>> up;
};

ExampleFinder::ExampleFinder(const Grammar& grammar, const Lr0& automaton)
    : g(grammar), a(automaton), items(grammar, automaton) {
    item_rule.assign(g.nitems, 0);
    for (int r = 0; r < g.nrules; ++r) {
        for (int i = g.rrhs[r]; i < g.rrhs[r + 1]; ++i) item_rule[i] = r;
    }
    closures.assign(a.nstates, {});
    closed.assign(a.nstates, 0);

    succ_start.assign(a.nstates + 1, 0);
    std::vector<int> npred(a.nstates + 1, 0);
    for (const shifts& sp : a.shift_list) {
        succ_start[sp.number + 1] = static_cast<int>(sp.targets.size());
        for (int t : sp.targets) ++npred[t + 1];
    }
    for (int s = 0; s < a.nstates; ++s) {
        succ_start[s + 1] += succ_start[s];
        npred[s + 1] += npred[s];
    }
    pred_start = npred;
    succ_target.assign(succ_start[a.nstates], 0);
    pred_state.assign(pred_start[a.nstates], 0);
    for (const shifts& sp : a.shift_list) {
        std::copy(sp.targets.begin(), sp.targets.end(),
                  succ_target.begin() + succ_start[sp.number]);
        for (int t : sp.targets) pred_state[npred[t]++] = sp.number;
    }

    depth.assign(a.nstates, unreachable);
    parent.assign(a.nstates, -1);
    std::vector<int> queue{0};
    depth[0] = 0;
    for (std::size_t k = 0; k < queue.size(); ++k) {
        const int s = queue[k];
        for (int e = succ_start[s]; e < succ_start[s + 1]; ++e) {
            const int t = succ_target[e];
            if (depth[t] != unreachable) continue;
            depth[t] = depth[s] + 1;
            parent[t] = s;
            queue.push_back(t);
        }
    }

    // FIRST of every nonterminal, to a fixed point over the rules.
    tokensetsize = W(g.ntokens);
    first.assign(static_cast<std::size_t>(g.nvars) * tokensetsize, 0);
    for (bool changed = true; changed;) {
        changed = false;
        for (int r = 2; r < g.nrules; ++r) {
            uint32_t* row =
                first.data() + static_cast<std::size_t>(g.rlhs[r] - g.start_symbol) * tokensetsize;
            for (int i = g.rrhs[r]; g.ritem[i] >= 0; ++i) {
                const int X = g.ritem[i];
                if (X < g.start_symbol) {
                    if (!bit_is_set(row, X)) {
                        set_bit(row, X);
                        changed = true;
                    }
                    break;
                }
                const uint32_t* from =
                    first.data() + static_cast<std::size_t>(X - g.start_symbol) * tokensetsize;
                for (int w = 0; w < tokensetsize; ++w) {
                    if ((from[w] & ~row[w]) != 0) {
                        row[w] |= from[w];
                        changed = true;
                    }
                }
                if (!a.nullable[X]) break;
            }
        }
    }
    cost_cache.assign(g.ntokens, {});
}

const std::vector<int>& ExampleFinder::closure_of(int state) {
    if (!closed[state]) {
        const std::span<const int> kernel = a.states[state].items;
        items.closure(kernel.data(), static_cast<int>(kernel.size()));
        closures[state].assign(items.itemset.begin(), items.itemset.begin() + items.itemsetend);
        closed[state] = 1;
    }
    return closures[state];
}

int ExampleFinder::goto_on(int state, int symbol) const {
    int low = succ_start[state];
    int high = succ_start[state + 1] - 1;
    while (low <= high) {
        const int middle = (low + high) / 2;
        const int s = a.states[succ_target[middle]].accessing_symbol;
        if (s == symbol) return succ_target[middle];
        if (s < symbol) {
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return -1;
}

bool ExampleFinder::first_has(int symbol, int token) const {
    if (symbol < g.start_symbol) return symbol == token;
    const uint32_t* row =
        first.data() + static_cast<std::size_t>(symbol - g.start_symbol) * tokensetsize;
    return bit_is_set(row, token);
}

int ExampleFinder::follows(int item, int token) const {
    for (int i = item + 1; g.ritem[i] >= 0; ++i) {
        const int X = g.ritem[i];
        if (first_has(X, token)) return 1;
        if (X < g.start_symbol || !a.nullable[X]) return -1;
    }
    return 0;
}

std::vector<int> ExampleFinder::access_path(int state) const {
    std::vector<int> symbols;
    for (int s = state; parent[s] >= 0; s = parent[s]) {
        symbols.push_back(a.states[s].accessing_symbol);
    }
    std::reverse(symbols.begin(), symbols.end());
    return symbols;
}

// Per nonterminal A (index A - start_symbol), three entries: the fewest rule expansions that
// make `token` the first symbol of a sentential form derived from A (unreachable when none),
// and the rule and right-side position that begin such a derivation; nullable symbols before
// the position derive the empty string.
const std::vector<int>& ExampleFinder::first_costs(int token) {
    std::vector<int>& cost = cost_cache[token];
    if (!cost.empty()) return cost;
    cost.assign(static_cast<std::size_t>(g.nvars) * 3, unreachable);
    for (bool changed = true; changed;) {
        changed = false;
        for (int r = 3; r < g.nrules; ++r) {
            const std::size_t A = static_cast<std::size_t>(g.rlhs[r] - g.start_symbol) * 3;
            for (int i = g.rrhs[r]; g.ritem[i] >= 0; ++i) {
                const int X = g.ritem[i];
                int c = unreachable;
                if (X == token) {
                    c = 1;
                } else if (X >= g.start_symbol) {
                    const int below = cost[static_cast<std::size_t>(X - g.start_symbol) * 3];
                    if (below != unreachable) c = below + 1;
                }
                if (c < cost[A]) {
                    cost[A] = c;
                    cost[A + 1] = r;
                    cost[A + 2] = i;
                    changed = true;
                }
                if (X < g.start_symbol || !a.nullable[X]) break;
            }
        }
    }
    return cost;
}

// The symbols after `token` in a derivation, from what follows the nonterminal after the dot
// of `item`, that makes `token` the first symbol; follows(item, token) must be 1.
std::vector<int> ExampleFinder::expand_first(int item, int token) {
    const std::vector<int>& cost = first_costs(token);
    std::vector<int> out;
    std::vector<std::pair<int, int>> pending;  // right-side ranges still to append, innermost last
    int at = item + 1;
    for (;;) {
        while (g.ritem[at] >= 0 && !first_has(g.ritem[at], token)) ++at;  // nullable: erased
        assert(g.ritem[at] >= 0);
        const int X = g.ritem[at];
        int end = at + 1;
        while (g.ritem[end] >= 0) ++end;
        pending.emplace_back(at + 1, end);
        if (X == token) break;
        at = cost[static_cast<std::size_t>(X - g.start_symbol) * 3 + 2];
    }
    for (auto k = pending.rbegin(); k != pending.rend(); ++k) {
        for (int i = k->first; i < k->second; ++i) out.push_back(g.ritem[i]);
    }
    return out;
}

std::vector<int> ExampleFinder::joint_prefix(int state, int token, std::vector<int> start,
                                             int bound, Coverage& outcome) {
    // Each distinct (state, items) as one list, the state first, and the cheapest cost it was
    // reached with.
    IntLists keys;
    std::vector<int> best;  // by key
    struct Node {
        int key;
        int cost;
        int up;      // the node this one was reached from; -1: the start
        int symbol;  // after a move back: the symbol from this node's state to up's; else -1
    };
    std::vector<Node> nodes;
    using Entry = std::pair<int, int>;  // estimate, node; ties go to the older node
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    std::vector<int> key;  // the node being pushed: its state, then its items ascending, distinct
    auto push = [&](int cost, int up, int symbol) {
        const auto [k, added] = keys.insert(key);
        if (added) {
            best.push_back(cost);
        } else if (best[static_cast<std::size_t>(k)] <= cost) {
            return;
        }
        best[static_cast<std::size_t>(k)] = cost;
        nodes.push_back({k, cost, up, symbol});
        open.emplace(cost + depth[key[0]], static_cast<int>(nodes.size()) - 1);
    };
    std::sort(start.begin(), start.end());
    start.erase(std::unique(start.begin(), start.end()), start.end());
    key.assign(1, state);
    key.insert(key.end(), start.begin(), start.end());
    push(0, -1, -1);
    std::vector<int> current;  // the node being expanded, as its key
    int expanded = 0;
    while (!open.empty()) {
        const int n = open.top().second;
        open.pop();
        const Node node = nodes[n];
        if (best[static_cast<std::size_t>(node.key)] < node.cost) continue;
        if (++expanded > bound) {
            outcome = Coverage::BOUND;
            return {};
        }
        const std::span<const int> list = keys[node.key];  // valid until the next push
        current.assign(list.begin(), list.end());
        const int at = current[0];  // the node's state
        if (current.size() == 1) {
            std::vector<int> prefix = access_path(at);
            for (int k = n; k >= 0; k = nodes[k].up) {
                if (nodes[k].symbol >= 0) prefix.push_back(nodes[k].symbol);
            }
            outcome = Coverage::ONE_EXAMPLE;
            return prefix;
        }
        const auto waiting =
            std::find_if(current.begin() + 1, current.end(), [&](int i) { return starts_rule(i); });
        if (waiting != current.end()) {
            const int lhs = g.rlhs[rule_of(*waiting)];
            const auto w = waiting - current.begin();
            for (int J : closure_of(at)) {
                if (g.ritem[J] != lhs) continue;
                const int f = follows(J, token);
                if (f < 0) continue;
                key = current;  // the item at w leaves, J may take its place
                key.erase(key.begin() + w);
                if (f == 0) {
                    const auto place = std::lower_bound(key.begin() + 1, key.end(), J);
                    if (place == key.end() || *place != J) key.insert(place, J);
                }
                push(node.cost, n, -1);
            }
            continue;
        }
        const int symbol = a.states[at].accessing_symbol;
        for (int k = pred_start[at]; k < pred_start[at + 1]; ++k) {
            key = current;
            key[0] = pred_state[k];
            for (auto i = key.begin() + 1; i != key.end(); ++i) --*i;  // still ascending, distinct
            push(node.cost + 1, n, symbol);
        }
    }
    outcome = Coverage::MERGED;
    return {};
}

// see note [example search]
Derivation ExampleFinder::derive(Walk& walk, int item, int token, bool shift) {
    const std::vector<int>& prefix = walk.prefix;
    const std::vector<int>& path = walk.path;
    const int n = static_cast<int>(prefix.size());
    const int64_t width = g.nitems;
    auto key = [&](int i, int it) { return static_cast<int64_t>(i) * width + it; };
    // The link of a node: where it is in its position's closure.
    auto link = [&](int i, int it) -> int64_t& {
        const std::vector<int>& items = closure_of(path[i]);
        const auto at = std::lower_bound(items.begin(), items.end(), static_cast<int>(it));
        assert(at != items.end() && *at == it);
        return walk.up[i][static_cast<std::size_t>(at - items.begin())];
    };
    if (walk.up.empty()) {
        for (int i = 0; i <= n; ++i) walk.up.emplace_back(closure_of(path[i]).size(), -2);
        std::vector<int64_t> queue{key(0, g.rrhs[2])};
        link(0, g.rrhs[2]) = -1;
        // per position, the nonterminals whose rules are reached already: once is enough
        std::vector<uint8_t> expanded(static_cast<std::size_t>(n + 1) * g.nvars, 0);
        for (std::size_t k = 0; k < queue.size(); ++k) {
            const int i = static_cast<int>(queue[k] / width);
            const int K = static_cast<int>(queue[k] % width);
            const int X = g.ritem[K];
            auto reach = [&](int at, int child) {
                int64_t& up = link(at, child);
                if (up != -2) return;
                up = queue[k];
                queue.push_back(key(at, child));
            };
            uint8_t* once = expanded.data() + static_cast<std::size_t>(i) * g.nvars;
            if (X >= g.start_symbol && !once[X - g.start_symbol]) {
                once[X - g.start_symbol] = 1;
                for (int d = a.derives[X]; a.derives_pool[d] >= 0; ++d) {
                    reach(i, g.rrhs[a.derives_pool[d]]);
                }
            }
            if (X >= 0 && i < n && X == prefix[i]) reach(i + 1, K + 1);
        }
    }
    // The contexts below a node: what follows the left side in each enclosing item.
    auto completion_below = [&](int i, int it, std::vector<int>& out) {
        for (int64_t k = key(i, it);;) {
            const int64_t up = link(static_cast<int>(k / width), static_cast<int>(k % width));
            assert(up != -2);
            if (up < 0) return;
            const int upper = static_cast<int>(up % width);
            if (up / width == k / width) {  // a context, not a symbol of the prefix
                for (int j = upper + 1; g.ritem[j] >= 0; ++j) {
                    if (g.ritem[j] != 0) out.push_back(g.ritem[j]);  // not $end
                }
            }
            k = up;
        }
    };

    Derivation d;
    d.rule = rule_of(item);
    d.begin = n - dot_of(item);
    if (shift) {
        for (int j = item + 1; g.ritem[j] >= 0; ++j) d.completion.push_back(g.ritem[j]);
        d.rule_rest = static_cast<int>(d.completion.size());
        completion_below(n, item, d.completion);
        return d;
    }
    // A reduction: back along the prefix until a context puts the token after the rule.
    std::vector<int64_t> queue{key(n, item)};
    std::unordered_map<int64_t, bool> seen{{queue[0], true}};
    for (std::size_t k = 0; k < queue.size(); ++k) {
        const int i = static_cast<int>(queue[k] / width);
        const int K = static_cast<int>(queue[k] % width);
        if (!starts_rule(K)) {
            if (seen.emplace(key(i - 1, K - 1), true).second) queue.push_back(key(i - 1, K - 1));
            continue;
        }
        const int lhs = g.rlhs[rule_of(K)];
        for (int J : closure_of(path[i])) {
            if (g.ritem[J] != lhs) continue;
            const int f = follows(J, token);
            if (f > 0) {
                d.completion = expand_first(J, token);
                completion_below(i, J, d.completion);
                return d;
            }
            if (f == 0 && seen.emplace(key(i, J), true).second) queue.push_back(key(i, J));
        }
    }
    return d;  // no context on this prefix gives the token: the completion stays empty
}

// The examples of a conflict, and which one each action is derived on. A shift is possible
// on every prefix of the state, so it shares the first reduction's example.
std::vector<int> ExampleFinder::choose_examples(int state, int token,
                                                const std::vector<ConflictAction>& actions,
                                                const std::vector<int>& reduce_items,
                                                ConflictExamples& result) {
    const int bound = reduce_items.size() > 1 ? joint_bound : single_bound;
    std::vector<int> joint = joint_prefix(state, token, reduce_items, bound, result.coverage);
    std::vector<int> example_of(actions.size(), 0);
    if (result.coverage == Coverage::ONE_EXAMPLE) {
        result.examples.push_back({std::move(joint), {}});
        return example_of;
    }
    std::size_t next_reduction = 0;
    for (std::size_t k = 0; k < actions.size(); ++k) {
        if (actions[k].shift) continue;
        Coverage alone = Coverage::ONE_EXAMPLE;
        std::vector<int> prefix =
            joint_prefix(state, token, {reduce_items[next_reduction++]}, single_bound, alone);
        if (alone != Coverage::ONE_EXAMPLE) {
            result.coverage = Coverage::BOUND;  // no prefix that shows the reduction
            prefix = access_path(state);
        }
        example_of[k] = static_cast<int>(result.examples.size());
        result.examples.push_back({std::move(prefix), {}});
    }
    return example_of;
}

// Of the items that shift the token, the first whose derivation completes the example as
// `reduction` does, else the first.
Derivation ExampleFinder::derive_shift(Walk& walk, int state, int token,
                                       const Derivation& reduction) {
    Derivation chosen;
    bool have = false;
    for (int I : closure_of(state)) {
        if (g.ritem[I] != token) continue;
        Derivation d = derive(walk, I, token, true);
        const bool agrees = d.completion == reduction.completion;
        if (!have || agrees) {
            chosen = std::move(d);
            have = true;
        }
        if (agrees) break;
    }
    assert(have);
    return chosen;
}

ConflictExamples ExampleFinder::find(int state, int token, std::vector<ConflictAction>& actions) {
    ConflictExamples result;
    std::vector<int> reduce_items;
    for (const ConflictAction& act : actions) {
        if (!act.shift) reduce_items.push_back(static_cast<int>(g.rrhs[act.rule + 1] - 1));
    }
    assert(!reduce_items.empty());
    const std::vector<int> example_of =
        choose_examples(state, token, actions, reduce_items, result);

    std::vector<Walk> walks;
    walks.reserve(result.examples.size());
    for (const Example& example : result.examples) {
        Walk& walk = walks.emplace_back(Walk{example.prefix, {0}, {}});
        for (int X : example.prefix) walk.path.push_back(goto_on(walk.path.back(), X));
        assert(walk.path.back() == state);
    }
    result.derivations.resize(actions.size());
    std::size_t next_reduction = 0;
    int first_reduction = -1;
    for (std::size_t k = 0; k < actions.size(); ++k) {
        if (actions[k].shift) continue;
        if (first_reduction < 0) first_reduction = static_cast<int>(k);
        result.derivations[k] =
            derive(walks[example_of[k]], reduce_items[next_reduction++], token, false);
    }
    for (std::size_t k = 0; k < actions.size(); ++k) {
        if (!actions[k].shift) continue;
        result.derivations[k] =
            derive_shift(walks[example_of[k]], state, token, result.derivations[first_reduction]);
        actions[k].rule = result.derivations[k].rule;
    }
    for (std::size_t k = 0; k < actions.size(); ++k) result.derivations[k].example = example_of[k];

    // An example is completed when the actions derived on it agree on the completion.
    for (std::size_t e = 0; e < result.examples.size(); ++e) {
        const std::vector<int>* common = nullptr;
        bool agree = true;
        for (const Derivation& d : result.derivations) {
            if (d.example != static_cast<int>(e)) continue;
            if (common == nullptr) {
                common = &d.completion;
            } else if (*common != d.completion) {
                agree = false;
            }
        }
        if (agree && common != nullptr) result.examples[e].completion = *common;
    }
    return result;
}

}  // namespace grelk
