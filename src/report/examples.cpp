// examples.cpp: the examples of a conflict. Searches the LR(0) states and their items for the
// shortest prefix on which every action of a conflict can go on to shift its token, derives
// that prefix once per action, and looks for one completion that every action derives.

#include "report/examples.h"

#include <algorithm>
#include <cassert>
#include <climits>
#include <queue>
#include <unordered_set>
#include <utility>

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
// The search runs backwards from the conflict state, A* over nodes that hold a state and
// what still waits in it, the reductions that have no context yet that puts t after them. A
// node moves back to each predecessor state over the accessing symbol, cost 1, every dot one
// symbol back. An item at the start of its rule takes the items of the same state with the
// rule's left side after the dot (cost 0): when t can begin what follows that left side, the
// reduction has its context and leaves the node; when what follows derives the empty string,
// the new item waits in its place; otherwise that context cannot give t. A node with nothing
// waiting is reached from state 0 by the state's shortest access path, and that path's length
// is the estimate, which never overestimates and is consistent: the first such node is the end
// of a shortest prefix. The nodes are finite, so a search that runs out of nodes proves that
// no prefix suits all the reductions at once: their lookaheads come from contexts that only
// the merging of states brought together.
//
// The search first holds the items themselves, one choice per reduction, the first item at
// the start of its rule giving way to each of its contexts in turn: the order in which the
// examples have always been found. With many reductions its nodes grow as the subsets of their
// items, so it runs under a bound on its work; past it the search starts again by sets, one
// per reduction, holding every item the reduction may have come to in the state (the items at
// the start of their rule replaced at once by the contexts that wait). A set left empty ends
// the node. The sets are numbered for the whole run and a node holds each distinct set once,
// so reductions that come to the same items go on as one, and the step of a set to a
// predecessor is computed once per token. Its prefix is as short, though where several are,
// it may be another.
//
// Once the prefix is known, each action is derived along it: backwards from its item over the
// fixed states of the prefix, taking contexts as above, to the accept item. The part below
// the point where a reduction found its context, and the whole derivation of a shift, follow
// one tree per prefix built forward from the accept item, so actions that share a context
// also share the symbols that complete the example. Conflicts of one state mostly share their
// prefix, and with it the tree.
//
// When the derivations complete the example differently, a second search looks for one
// completion that all of them derive. Each action is a side: the symbols its derivation has
// still to produce, the next last, and the start item of the rule above them, at its position
// in the prefix. When every side begins with the same symbol, t first, the symbol is taken.
// A side with nothing left takes a context of its rule's left side at that position (any item
// of the closure there with that symbol after the dot) and the rest of that item, up to the
// accept item, whose rest is $end. Otherwise a side whose first symbol the others cannot all
// begin with is replaced by one of its right sides; when another side begins with a terminal,
// only right sides that can begin with it or derive the empty string. A left-recursive rule
// A : A beta is not taken there: a right side of A that is not left-recursive is followed by a
// tail of A, which later gives way to nothing or to beta and the tail again, once what comes
// next shows which. Sides that come to the same place with the same rest derive the same from
// there on, and that ends the search; sides that hold all they have left to produce must end
// with the same terminals, and none may need more terminals than a side of terminals alone
// holds. The search is breadth-first over distinct tuples of sides, first along the contexts
// the derivations took (each side all it has to produce, down to $end), then taking contexts
// as it goes; what it finds is a sentential form that every action derives. It stops at a
// bound: whether such a form exists cannot be decided in general.
//
// Before it, a run of the LR(0) automaton from the stack of the prefix, reducing wherever a
// rule is complete, gives for each action the tokens that can come after t. When no token
// comes after t for two actions, no one input completes them all: one more token of lookahead
// would decide. Either way, when no common completion is shown, each action gets an example
// completed by its own derivation.
//
// Every search counts its work (nodes, weighted by their size) against a bound of its own and
// against one for the whole run, so that a grammar with very many conflicts, or conflicts
// between very many rules, is explained in bounded time; a block whose search stopped says so.

namespace {

constexpr int unreachable = INT_MAX / 2;
constexpr int resolved = -1;              // close_set: a context puts the token next
constexpr int dead = -2;                  // close_set: no context can
constexpr std::size_t max_walks = 64;     // walks kept for the conflicts of one state
constexpr std::size_t max_growth = 32;    // symbols a side of unify may grow by
constexpr int tokens_bound = 4000;        // stacks one run of tokens_after visits
constexpr std::size_t stack_growth = 64;  // symbols it may push beyond the prefix

}  // namespace

// The forward tree of one prefix: for each (position, item) valid there, the link towards the
// accept item at position 0.
struct ExampleFinder::Walk {
    std::vector<int> prefix;
    std::vector<int> path;  // path[i]: the state after prefix[0 .. i-1]
    // up[i][k]: for item k of the closure of path[i], the node it was reached from, as
    // position * nitems + item; -1 for the accept item at position 0, -2 not reached
    std::vector<std::vector<int64_t>> up;
};

// One action in the search for a common completion; see note [example search].
struct ExampleFinder::Side {
    int at = 0;      // the position in the prefix where the rule of `anchor` begins
    int anchor = 0;  // the start item of the rule whose rest `rest` ends
    // the symbols still to produce, the next last: symbol * 2, plus 1 for the symbols that
    // belong to the rule of a shift
    std::vector<int> rest;
};

ExampleFinder::ExampleFinder(const Grammar& grammar, const Lr0& automaton)
    : g(grammar), a(automaton), items(grammar, automaton) {
    item_rule.assign(g.nitems, 0);
    for (int r = 0; r < g.nrules; ++r) {
        for (int i = g.rrhs[r]; i < g.rrhs[r + 1]; ++i) item_rule[i] = r;
    }
    closures.assign(a.nstates, {});
    closed.assign(a.nstates, 0);
    context_table.assign(a.nstates, -1);
    mark.assign(g.nsyms, 0);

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
    reduce_start.assign(a.nstates + 1, 0);
    for (const reductions& rp : a.reduction_list) {
        reduce_start[rp.number + 1] = static_cast<int>(rp.rules.size());
    }
    for (int s = 0; s < a.nstates; ++s) reduce_start[s + 1] += reduce_start[s];
    for (const reductions& rp : a.reduction_list)
        reduce_rule.insert(reduce_rule.end(), rp.rules.begin(), rp.rules.end());
    final_state = goto_on(0, g.ritem[g.rrhs[2]]);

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

    left_recursive.assign(g.nsyms, 0);
    for (int r = 3; r < g.nrules; ++r) {
        if (g.ritem[g.rrhs[r]] == g.rlhs[r]) left_recursive[g.rlhs[r]] = 1;
    }

    // The fewest terminals each symbol derives, to a fixed point over the rules.
    min_length.assign(g.nsyms, unreachable);
    for (int t = 0; t < g.ntokens; ++t) min_length[t] = 1;
    for (bool changed = true; changed;) {
        changed = false;
        for (int r = 2; r < g.nrules; ++r) {
            int length = 0;
            for (int i = g.rrhs[r]; g.ritem[i] >= 0 && length < unreachable; ++i) {
                length = std::min(unreachable, length + min_length[g.ritem[i]]);
            }
            if (length < min_length[g.rlhs[r]]) {
                min_length[g.rlhs[r]] = length;
                changed = true;
            }
        }
    }
}

ExampleFinder::~ExampleFinder() = default;

bool ExampleFinder::spend(int64_t work) {
    run_work += work;
    return run_work <= run_bound;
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

std::span<const int> ExampleFinder::contexts(int state, int symbol) {
    if (context_table[state] < 0) {
        std::vector<std::pair<int, int>> pairs;  // symbol after the dot, item
        for (int J : closure_of(state)) {
            if (g.ritem[J] >= g.start_symbol) pairs.emplace_back(g.ritem[J], J);
        }
        std::sort(pairs.begin(), pairs.end());
        ContextTable table;
        for (const auto& [X, J] : pairs) {
            if (table.symbols.empty() || table.symbols.back() != X) {
                table.symbols.push_back(X);
                table.start.push_back(static_cast<int>(table.items.size()));
            }
            table.items.push_back(J);
        }
        table.start.push_back(static_cast<int>(table.items.size()));
        context_table[state] = static_cast<int>(context_tables.size());
        context_tables.push_back(std::move(table));
    }
    const ContextTable& table = context_tables[static_cast<std::size_t>(context_table[state])];
    const auto at = std::lower_bound(table.symbols.begin(), table.symbols.end(), symbol);
    if (at == table.symbols.end() || *at != symbol) return {};
    const auto k = at - table.symbols.begin();
    return {table.items.data() + table.start[k],
            static_cast<std::size_t>(table.start[k + 1] - table.start[k])};
}

ExampleFinder::Resolution ExampleFinder::resolve(int state, int symbol, int token) {
    assert(token == memo_token);
    const uint64_t key = static_cast<uint64_t>(state) * static_cast<uint64_t>(g.nsyms) + symbol;
    const int known = resolution_index.find(
        key, [&](int n) { return resolution_keys[static_cast<std::size_t>(n)] == key; });
    if (known >= 0) return resolutions[static_cast<std::size_t>(known)];
    resolution_index.insert(key, static_cast<int>(resolutions.size()));
    resolution_keys.push_back(key);
    Resolution r;
    r.wait_begin = static_cast<int>(wait_pool.size());
    for (int J : contexts(state, symbol)) {
        const int f = follows(J, token);
        if (f > 0) {
            r.first = J;
            wait_pool.resize(static_cast<std::size_t>(r.wait_begin));
            break;
        }
        if (f == 0) wait_pool.push_back(J);
    }
    r.wait_end = static_cast<int>(wait_pool.size());
    resolutions.push_back(r);
    return r;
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

bool ExampleFinder::may_begin(int at, int token) const {
    for (int i = at; g.ritem[i] >= 0; ++i) {
        const int X = g.ritem[i];
        if (first_has(X, token)) return true;
        if (X < g.start_symbol || !a.nullable[X]) return false;
    }
    return true;
}

// Whether `symbol` can be the first of a sentential form derived in one step or more from
// the nonterminal `from`, the symbols before it deriving the empty string.
bool ExampleFinder::left_derives(int from, int symbol) {
    if (from < g.start_symbol) return false;
    const auto [it, fresh] = left_corners.try_emplace(from);
    std::vector<uint32_t>& set = it->second;
    if (fresh) {
        set.assign(static_cast<std::size_t>(W(g.nsyms)), 0);
        std::vector<int> queue{from};
        ++generation;
        mark[from] = generation;
        for (std::size_t k = 0; k < queue.size(); ++k) {
            for (int d = a.derives[queue[k]]; a.derives_pool[d] >= 0; ++d) {
                for (int i = g.rrhs[a.derives_pool[d]]; g.ritem[i] >= 0; ++i) {
                    const int Y = g.ritem[i];
                    set_bit(set.data(), Y);
                    if (Y < g.start_symbol) break;
                    if (mark[Y] != generation) {
                        mark[Y] = generation;
                        queue.push_back(Y);
                    }
                    if (!a.nullable[Y]) break;
                }
            }
        }
    }
    return bit_is_set(set.data(), symbol);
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

// see note [example search]
int ExampleFinder::close_set(int state, std::span<const int> from, int token) {
    std::vector<int> out;
    std::vector<int> pending;  // left sides whose contexts are still to take
    ++generation;
    auto start = [&](int item) {
        const int A = g.rlhs[rule_of(item)];
        if (mark[A] == generation) return;
        mark[A] = generation;
        pending.push_back(A);
    };
    for (int K : from) {
        if (starts_rule(K)) {
            start(K);
        } else {
            out.push_back(K);
        }
    }
    while (!pending.empty()) {
        const int A = pending.back();
        pending.pop_back();
        const Resolution r = resolve(state, A, token);
        if (r.first >= 0) return resolved;
        for (int w = r.wait_begin; w < r.wait_end; ++w) {
            const int J = wait_pool[static_cast<std::size_t>(w)];
            if (starts_rule(J)) {
                start(J);
            } else {
                out.push_back(J);
            }
        }
    }
    if (out.empty()) return dead;
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return item_sets.insert(out).first;
}

// The set `set` after the parser moves back to `state`: every dot one symbol back, then
// closed as close_set does.
int ExampleFinder::step_back(int set, int state, int token) {
    assert(token == memo_token);
    const uint64_t key = static_cast<uint64_t>(set) << 32 | static_cast<uint32_t>(state);
    if (const auto it = step_memo.find(key); it != step_memo.end()) return it->second;
    const std::span<const int> list = item_sets[set];
    std::vector<int> moved(list.begin(), list.end());  // copied: close_set adds sets
    for (int& K : moved) --K;
    const int result = close_set(state, moved, token);
    step_memo.emplace(key, result);
    return result;
}

template <typename Expand>
std::vector<int> ExampleFinder::shortest_prefix(const std::vector<int>& start, int bound,
                                                int64_t work_bound, Coverage& outcome,
                                                Expand&& expand) {
    // Each distinct node as one list, the state first, and the cheapest cost it was reached
    // with.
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
    std::vector<int> key = start;  // the node being pushed
    int64_t work = 0;              // the sizes of the nodes pushed
    int64_t spent = 0;             // the part of it counted against the run
    auto push = [&](int cost, int up, int symbol) {
        work += static_cast<int64_t>(key.size());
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
    push(0, -1, -1);
    std::vector<int> current;  // the node being expanded, as its key
    int expanded = 0;
    while (!open.empty()) {
        const int n = open.top().second;
        open.pop();
        const Node node = nodes[static_cast<std::size_t>(n)];
        if (best[static_cast<std::size_t>(node.key)] < node.cost) continue;
        if (++expanded > bound || work > work_bound || !spend(work - spent)) {
            outcome = Coverage::BOUND;
            return {};
        }
        spent = work;
        const std::span<const int> list = keys[node.key];  // valid until the next push
        current.assign(list.begin(), list.end());
        if (current.size() == 1) {
            std::vector<int> prefix = access_path(current[0]);
            for (int k = n; k >= 0; k = nodes[static_cast<std::size_t>(k)].up) {
                const int symbol = nodes[static_cast<std::size_t>(k)].symbol;
                if (symbol >= 0) prefix.push_back(symbol);
            }
            outcome = Coverage::ONE_EXAMPLE;
            return prefix;
        }
        expand(current, key, [&](int step, int symbol) { push(node.cost + step, n, symbol); });
    }
    outcome = Coverage::MERGED;
    return {};
}

// The waiting items taken one at a time, the first at the start of its rule giving way to
// each of its contexts in turn. Its nodes grow as the subsets of the items of a conflict, so
// it runs under a small bound on its work; see note [example search].
std::vector<int> ExampleFinder::item_prefix(int state, int token, const std::vector<int>& items,
                                            int bound, Coverage& outcome) {
    std::vector<int> start = items;
    std::sort(start.begin(), start.end());
    start.erase(std::unique(start.begin(), start.end()), start.end());
    start.insert(start.begin(), state);
    auto expand = [&](const std::vector<int>& current, std::vector<int>& key, auto&& push) {
        const int at = current[0];
        const auto waiting =
            std::find_if(current.begin() + 1, current.end(), [&](int i) { return starts_rule(i); });
        if (waiting != current.end()) {
            const auto w = waiting - current.begin();
            for (int J : contexts(at, g.rlhs[rule_of(*waiting)])) {
                const int f = follows(J, token);
                if (f < 0) continue;
                key = current;  // the item at w leaves, J may take its place
                key.erase(key.begin() + w);
                if (f == 0) {
                    const auto place = std::lower_bound(key.begin() + 1, key.end(), J);
                    if (place == key.end() || *place != J) key.insert(place, J);
                }
                push(0, -1);
            }
            return;
        }
        for (int k = pred_start[at]; k < pred_start[at + 1]; ++k) {
            key = current;
            key[0] = pred_state[k];
            for (auto i = key.begin() + 1; i != key.end(); ++i) --*i;  // still ascending, distinct
            push(1, a.states[at].accessing_symbol);
        }
    };
    return shortest_prefix(start, bound, item_bound, outcome, expand);
}

// Every choice of a reduction held in one set; see note [example search].
std::vector<int> ExampleFinder::set_prefix(int state, int token, const std::vector<int>& items,
                                           int bound, Coverage& outcome) {
    std::vector<int> start{state};
    for (int R : items) {
        const int set =
            starts_rule(R) ? close_set(state, {&R, 1}, token) : item_sets.insert({&R, 1}).first;
        if (set == dead) {
            outcome = Coverage::MERGED;
            return {};
        }
        if (set != resolved) start.push_back(set);
    }
    std::sort(start.begin() + 1, start.end());
    start.erase(std::unique(start.begin() + 1, start.end()), start.end());
    auto expand = [&](const std::vector<int>& current, std::vector<int>& key, auto&& push) {
        const int at = current[0];
        for (int k = pred_start[at]; k < pred_start[at + 1]; ++k) {
            const int p = pred_state[k];
            key.assign(1, p);
            bool alive = true;
            for (std::size_t s = 1; s < current.size() && alive; ++s) {
                const int moved = step_back(current[s], p, token);
                alive = moved != dead;
                if (moved >= 0) key.push_back(moved);
            }
            if (!alive) continue;
            std::sort(key.begin() + 1, key.end());
            key.erase(std::unique(key.begin() + 1, key.end()), key.end());
            push(1, a.states[at].accessing_symbol);
        }
    };
    return shortest_prefix(start, bound, INT64_MAX, outcome, expand);
}

std::vector<int> ExampleFinder::joint_prefix(int state, int token, const std::vector<int>& items,
                                             int bound, Coverage& outcome) {
    std::vector<int> prefix = item_prefix(state, token, items, bound, outcome);
    if (outcome != Coverage::BOUND || run_work > run_bound) return prefix;
    return set_prefix(state, token, items, bound, outcome);
}

int ExampleFinder::walk_of(int state, const std::vector<int>& prefix) {
    for (std::size_t k = 0; k < walks.size(); ++k) {
        if (walks[k].prefix == prefix) return static_cast<int>(k);
    }
    Walk& walk = walks.emplace_back(Walk{prefix, {0}, {}});
    for (int X : prefix) walk.path.push_back(goto_on(walk.path.back(), X));
    assert(walk.path.back() == state);
    (void)state;
    return static_cast<int>(walks.size()) - 1;
}

// The link of node (i, item) of the walk's tree: where it is in its position's closure.
int64_t& ExampleFinder::link(Walk& walk, int i, int item) {
    const std::vector<int>& closure = closure_of(walk.path[static_cast<std::size_t>(i)]);
    const auto at = std::lower_bound(closure.begin(), closure.end(), item);
    assert(at != closure.end() && *at == item);
    return walk.up[static_cast<std::size_t>(i)][static_cast<std::size_t>(at - closure.begin())];
}

// The forward tree of the walk, breadth-first from the accept item; see note [example search].
void ExampleFinder::build_tree(Walk& walk) {
    if (!walk.up.empty()) return;
    const std::vector<int>& prefix = walk.prefix;
    const int n = static_cast<int>(prefix.size());
    const int64_t width = g.nitems;
    auto key = [&](int i, int it) { return static_cast<int64_t>(i) * width + it; };
    for (int i = 0; i <= n; ++i) {
        walk.up.emplace_back(closure_of(walk.path[static_cast<std::size_t>(i)]).size(), -2);
    }
    std::vector<int64_t> queue{key(0, g.rrhs[2])};
    link(walk, 0, g.rrhs[2]) = -1;
    // per position, the nonterminals whose rules are reached already: once is enough
    std::vector<uint8_t> expanded(static_cast<std::size_t>(n + 1) * g.nvars, 0);
    for (std::size_t k = 0; k < queue.size(); ++k) {
        const int i = static_cast<int>(queue[k] / width);
        const int K = static_cast<int>(queue[k] % width);
        const int X = g.ritem[K];
        auto reach = [&](int at, int child) {
            int64_t& up = link(walk, at, child);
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

// The contexts below node (i, item) of the walk's tree: what follows the left side in each
// enclosing item, $end left out.
void ExampleFinder::completion_below(Walk& walk, int i, int item, std::vector<int>& out) {
    const int64_t width = g.nitems;
    for (int64_t k = static_cast<int64_t>(i) * width + item;;) {
        const int64_t up = link(walk, static_cast<int>(k / width), static_cast<int>(k % width));
        assert(up != -2);
        if (up < 0) return;
        const int upper = static_cast<int>(up % width);
        if (up / width == k / width) {  // a context, not a symbol of the prefix
            for (int j = upper + 1; g.ritem[j] >= 0; ++j) {
                if (g.ritem[j] != 0) out.push_back(g.ritem[j]);
            }
        }
        k = up;
    }
}

// see note [example search]
Derivation ExampleFinder::derive(Walk& walk, int item, int token, bool shift,
                                 std::vector<int>* unexpanded) {
    const std::vector<int>& path = walk.path;
    const int n = static_cast<int>(walk.prefix.size());
    const int64_t width = g.nitems;
    auto key = [&](int i, int it) { return static_cast<int64_t>(i) * width + it; };
    build_tree(walk);
    auto completion_below = [&](int i, int it, std::vector<int>& out) {
        this->completion_below(walk, i, it, out);
    };

    // The symbols from ritem[from] to the end of its rule, then those below node (i, it),
    // unexpanded and closed by one $end.
    auto unexpand = [&](int from, int i, int it) {
        if (unexpanded == nullptr) return;
        unexpanded->clear();
        for (int j = from; g.ritem[j] >= 0; ++j) {
            if (g.ritem[j] != 0) unexpanded->push_back(g.ritem[j]);
        }
        completion_below(i, it, *unexpanded);
        unexpanded->push_back(0);
    };

    Derivation d;
    d.rule = rule_of(item);
    d.begin = n - dot_of(item);
    if (shift) {
        for (int j = item + 1; g.ritem[j] >= 0; ++j) d.completion.push_back(g.ritem[j]);
        d.rule_rest = static_cast<int>(d.completion.size());
        completion_below(n, item, d.completion);
        unexpand(item, n, item);
        return d;
    }
    // A reduction: back along the prefix until a context puts the token after the rule. The
    // contexts of a left side are tried in item order; the first that gives the token ends
    // the search, so only the waiting ones before it could matter, and they do not.
    std::vector<int64_t> queue{key(n, item)};
    std::unordered_set<int64_t> seen{queue[0]};
    for (std::size_t k = 0; k < queue.size(); ++k) {
        const int i = static_cast<int>(queue[k] / width);
        const int K = static_cast<int>(queue[k] % width);
        if (!starts_rule(K)) {
            if (seen.insert(key(i - 1, K - 1)).second) queue.push_back(key(i - 1, K - 1));
            continue;
        }
        const Resolution r = resolve(path[i], g.rlhs[rule_of(K)], token);
        if (r.first >= 0) {
            d.completion = expand_first(r.first, token);
            completion_below(i, r.first, d.completion);
            unexpand(r.first + 1, i, r.first);
            return d;
        }
        for (int w = r.wait_begin; w < r.wait_end; ++w) {
            const int J = wait_pool[static_cast<std::size_t>(w)];
            if (seen.insert(key(i, J)).second) queue.push_back(key(i, J));
        }
    }
    if (unexpanded != nullptr) unexpanded->clear();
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

// see note [example search]
bool ExampleFinder::unify(Walk& walk, int token, const std::vector<ConflictAction>& actions,
                          const std::vector<int>& reduce_items,
                          std::vector<Derivation>& derivations) {
    const int n = static_cast<int>(walk.prefix.size());
    const int state = walk.path[static_cast<std::size_t>(n)];
    const std::size_t nsides = actions.size();
    int shift_side = -1;
    std::vector<int> shift_items;  // the start of each tuple: the item that shifts, or -1
    for (std::size_t s = 0; s < nsides; ++s) {
        if (actions[s].shift) shift_side = static_cast<int>(s);
    }
    if (shift_side < 0) {
        shift_items.push_back(-1);
    } else {
        for (int I : closure_of(state)) {
            if (g.ritem[I] == token) shift_items.push_back(I);
        }
    }

    // First along the contexts the derivations took: each side holds all it has to produce,
    // down to $end, and expands it.
    std::vector<std::vector<Side>> starts;
    std::vector<int> list;
    std::vector<Side> base(nsides);
    std::size_t next_reduction = 0;
    for (std::size_t s = 0; s < nsides; ++s) {
        base[s].anchor = g.rrhs[2];
        if (actions[s].shift) continue;
        derive(walk, reduce_items[next_reduction++], token, false, &list);
        for (auto x = list.rbegin(); x != list.rend(); ++x) base[s].rest.push_back(*x * 2);
    }
    for (int I : shift_items) {
        std::vector<Side>& sides = starts.emplace_back(base);
        if (I < 0) continue;
        derive(walk, I, token, true, &list);
        int in_rule = 0;  // the symbols of the rule from the token on
        for (int j = I; g.ritem[j] >= 0; ++j) in_rule += g.ritem[j] != 0;
        std::vector<int>& rest = sides[static_cast<std::size_t>(shift_side)].rest;
        for (int x = static_cast<int>(list.size()) - 1; x >= 0; --x) {
            rest.push_back(list[static_cast<std::size_t>(x)] * 2 + (x < in_rule ? 1 : 0));
        }
    }
    std::vector<int> symbols;
    int start = -1;
    if (!common_completion(walk, token, starts, shift_side, symbols, start)) {
        // Then along any contexts: each side holds the rest of its rule and takes the contexts
        // above it as it goes.
        starts.clear();
        next_reduction = 0;
        for (std::size_t s = 0; s < nsides; ++s) {
            base[s].rest.clear();
            if (actions[s].shift) continue;
            const int R = reduce_items[next_reduction++];
            base[s].at = n - dot_of(R);
            base[s].anchor = g.rrhs[rule_of(R)];
        }
        for (int I : shift_items) {
            std::vector<Side>& sides = starts.emplace_back(base);
            if (I < 0) continue;
            Side& side = sides[static_cast<std::size_t>(shift_side)];
            side.at = n - dot_of(I);
            side.anchor = g.rrhs[rule_of(I)];
            int end = I;
            while (g.ritem[end] >= 0) ++end;
            for (int j = end - 1; j >= I; --j) side.rest.push_back(g.ritem[j] * 2 + 1);
        }
        if (!common_completion(walk, token, starts, shift_side, symbols, start)) return false;
    }
    assert(!symbols.empty() && symbols.front() >> 1 == token && symbols.back() >> 1 == 0);
    std::vector<int> completion;
    int rule_rest = 0;
    for (std::size_t k = 1; k + 1 < symbols.size(); ++k) {
        completion.push_back(symbols[k] >> 1);
        rule_rest += symbols[k] & 1;
    }
    for (std::size_t s = 0; s < nsides; ++s) derivations[s].completion = completion;
    if (shift_side >= 0) {
        Derivation& d = derivations[static_cast<std::size_t>(shift_side)];
        const int I = shift_items[static_cast<std::size_t>(start)];
        d.rule = rule_of(I);
        d.begin = n - dot_of(I);
        d.rule_rest = rule_rest;
    }
    return true;
}

// Whether the sides can still produce one string, as far as the sides that hold all they
// have left to produce (their rule is the accept rule) show: the terminals they end with agree,
// and a side of terminals alone is no shorter than what any other side yields at least.
bool ExampleFinder::may_meet(const std::vector<Side>& sides) const {
    const Side* whole = nullptr;  // a side that ends the string
    for (const Side& s : sides) {
        if (s.anchor != g.rrhs[2]) continue;
        if (whole != nullptr) {
            for (std::size_t k = 0; k < s.rest.size() && k < whole->rest.size(); ++k) {
                const int X = s.rest[k] >> 1;
                const int Y = whole->rest[k] >> 1;
                if (X >= g.start_symbol || Y >= g.start_symbol) break;
                if (X != Y) return false;
            }
        }
        whole = &s;
        const bool terminals = std::all_of(s.rest.begin(), s.rest.end(),
                                           [&](int x) { return (x >> 1) < g.start_symbol; });
        if (!terminals) continue;
        for (const Side& other : sides) {
            int shortest = 0;
            for (int x : other.rest) {
                if ((x >> 1) < g.nsyms) shortest += min_length[static_cast<std::size_t>(x >> 1)];
            }
            if (shortest > static_cast<int>(s.rest.size())) return false;
        }
    }
    return true;
}

// Whether every side is where the first is, with the same rest: from there on they derive
// the same.
bool ExampleFinder::converged(const std::vector<Side>& sides) const {
    const Side& first = sides[0];
    return std::all_of(sides.begin() + 1, sides.end(), [&](const Side& s) {
        return s.at == first.at && s.anchor == first.anchor &&
               std::equal(s.rest.begin(), s.rest.end(), first.rest.begin(), first.rest.end(),
                          [](int x, int y) { return x >> 1 == y >> 1; });
    });
}

// The breadth-first search of unify from the tuples `starts`: what the sides took, ending in
// $end, and the start it came from. False when it stopped at its bound or found nothing.
bool ExampleFinder::common_completion(Walk& walk, int token, std::vector<std::vector<Side>>& starts,
                                      int shift_side, std::vector<int>& symbols, int& start) {
    const std::size_t nsides = starts[0].size();
    std::size_t longest = 0;  // a side may grow by max_growth symbols beyond the longest start
    for (const std::vector<Side>& sides : starts) {
        for (const Side& s : sides) longest = std::max(longest, s.rest.size());
    }
    // The distinct tuples of sides met, as lists: whether the token is taken, then per side
    // its position, anchor, the length of its rest and the rest.
    IntLists seen;
    struct Node {
        int up;     // -1: a start
        int root;   // its start
        int taken;  // the symbols it took, as taken_pool[taken .. taken_end-1]
        int taken_end;
    };
    std::vector<Node> nodes;
    std::vector<int> taken_pool;  // symbol * 2, plus 1 when the shift side's rule gave it
    std::vector<int> key;
    auto encode = [&](const std::vector<Side>& sides, bool begun) {
        key.assign(1, begun ? 1 : 0);
        for (const Side& s : sides) {
            key.push_back(s.at);
            key.push_back(s.anchor);
            key.push_back(static_cast<int>(s.rest.size()));
            key.insert(key.end(), s.rest.begin(), s.rest.end());
        }
    };
    auto decode = [&](std::span<const int> list, std::vector<Side>& sides, bool& begun) {
        begun = list[0] != 0;
        std::size_t at = 1;
        for (Side& s : sides) {
            s.at = list[at];
            s.anchor = list[at + 1];
            const auto size = static_cast<std::size_t>(list[at + 2]);
            s.rest.assign(list.begin() + static_cast<std::ptrdiff_t>(at + 3),
                          list.begin() + static_cast<std::ptrdiff_t>(at + 3 + size));
            at += 3 + size;
        }
    };

    // Takes the symbols every side begins with. 1: the tuple goes on, 0: it cannot complete,
    // 2: every side took $end.
    std::vector<int> took;
    auto settle = [&](std::vector<Side>& sides, bool& begun) {
        took.clear();
        for (;;) {
            int head = -1;
            int terminal = -1;
            bool same = true;
            bool tail = false;  // a side begins with a tail of left recursion
            for (const Side& s : sides) {
                if (s.rest.empty()) return 1;
                const int X = s.rest.back() >> 1;
                if (head < 0) head = X;
                same = same && X == head;
                tail = tail || X >= g.nsyms;
                if (X < g.start_symbol) {
                    if (terminal >= 0 && terminal != X) return 0;
                    terminal = X;
                }
            }
            if (!begun && terminal >= 0 && terminal != token) return 0;
            if (tail || !same || (!begun && head != token)) return 1;
            const int tag =
                shift_side >= 0 ? sides[static_cast<std::size_t>(shift_side)].rest.back() & 1 : 0;
            for (Side& s : sides) s.rest.pop_back();
            took.push_back(head * 2 + tag);
            begun = true;
            if (head == 0) return 2;
        }
    };

    std::vector<int> below;
    std::vector<int> queue;  // nodes to expand, breadth first
    int found = -1;          // the node whose last step took $end
    auto emit = [&](std::vector<Side>& sides, bool begun, int up, int root) {
        int status = settle(sides, begun);
        if (status == 0) return;
        for (const Side& s : sides) {
            if (s.rest.size() > longest + max_growth) return;
        }
        if (status == 1 && !may_meet(sides)) return;
        if (status == 1 && begun && converged(sides)) {
            // Every side goes on as the first: its rest as it stands, the contexts above.
            const Side& s = sides[static_cast<std::size_t>(std::max(shift_side, 0))];
            for (auto x = s.rest.rbegin(); x != s.rest.rend(); ++x) {
                if ((*x >> 1) < g.nsyms) took.push_back(*x);  // a tail derives nothing
            }
            if (s.anchor != g.rrhs[2]) {
                below.clear();
                completion_below(walk, s.at, s.anchor, below);
                for (int X : below) took.push_back(X * 2);
                took.push_back(0);
            }
            status = 2;
        }
        if (status == 1) {
            encode(sides, begun);
            if (!seen.insert(key).second) return;
            if (!spend(static_cast<int64_t>(key.size()))) return;
            queue.push_back(static_cast<int>(nodes.size()));
        }
        const int from = static_cast<int>(taken_pool.size());
        taken_pool.insert(taken_pool.end(), took.begin(), took.end());
        nodes.push_back({up, root, from, static_cast<int>(taken_pool.size())});
        if (status == 2) found = static_cast<int>(nodes.size()) - 1;
    };

    for (std::size_t r = 0; r < starts.size() && found < 0; ++r) {
        emit(starts[r], false, -1, static_cast<int>(r));
    }
    std::vector<Side> sides(nsides);
    std::vector<Side> child;
    for (std::size_t q = 0; q < queue.size() && found < 0; ++q) {
        if (static_cast<int>(nodes.size()) > unify_bound || run_work > run_bound) return false;
        const int n_at = queue[q];
        bool begun = false;
        decode(seen[n_at], sides, begun);
        const int root = nodes[static_cast<std::size_t>(n_at)].root;
        // A terminal that must come next: the token, or what another side begins with.
        int need = begun ? -1 : token;
        for (const Side& s : sides) {
            if (!s.rest.empty() && (s.rest.back() >> 1) < g.start_symbol) need = s.rest.back() >> 1;
        }
        const auto empty =
            std::find_if(sides.begin(), sides.end(), [](const Side& s) { return s.rest.empty(); });
        if (empty != sides.end()) {
            // Nothing left on this side: the rest of a context of its rule's left side.
            const auto i = static_cast<std::size_t>(empty - sides.begin());
            const Side& s = sides[i];
            assert(s.anchor != g.rrhs[2]);  // $end is taken by all sides at once
            for (int J :
                 contexts(walk.path[static_cast<std::size_t>(s.at)], g.rlhs[rule_of(s.anchor)])) {
                if (need >= 0 && !may_begin(J + 1, need)) continue;
                child = sides;
                Side& c = child[i];
                c.at = s.at - dot_of(J);
                c.anchor = J - dot_of(J);
                int end = J + 1;
                while (g.ritem[end] >= 0) ++end;
                for (int j = end - 1; j > J; --j) c.rest.push_back(g.ritem[j] * 2);
                emit(child, begun, n_at, root);
                if (found >= 0) break;
            }
            continue;
        }
        const auto tail = std::find_if(sides.begin(), sides.end(), [&](const Side& s) {
            return (s.rest.back() >> 1) >= g.nsyms;
        });
        if (tail != sides.end()) {
            // What left recursion adds after its left side: nothing, or the rest of one more
            // left-recursive rule and the tail again.
            const auto i = static_cast<std::size_t>(tail - sides.begin());
            const int head = tail->rest.back();
            const int X = (head >> 1) - g.nsyms;
            child = sides;
            child[i].rest.pop_back();
            emit(child, begun, n_at, root);
            for (int d = a.derives[X]; a.derives_pool[d] >= 0 && found < 0; ++d) {
                const int r = a.derives_pool[d];
                if (g.ritem[g.rrhs[r]] != X) continue;
                if (need >= 0 && !may_begin(g.rrhs[r] + 1, need)) continue;
                child = sides;
                Side& c = child[i];
                for (int j = g.rrhs[r + 1] - 2; j > g.rrhs[r]; --j) {
                    c.rest.push_back(g.ritem[j] * 2 + (head & 1));
                }
                emit(child, begun, n_at, root);
            }
            continue;
        }
        // A side whose first symbol cannot stay: it does not begin what a terminal or the
        // first symbol of another side begins with.
        std::size_t chosen = nsides;
        for (std::size_t i = 0; i < nsides && chosen == nsides; ++i) {
            const int X = sides[i].rest.back() >> 1;
            if (X < g.start_symbol) continue;
            if (need >= 0) {
                chosen = i;
                break;
            }
            for (std::size_t j = 0; j < nsides; ++j) {
                const int Y = sides[j].rest.back() >> 1;
                if (Y != X && !left_derives(Y, X)) {
                    chosen = i;
                    break;
                }
            }
        }
        if (chosen == nsides) {  // the first symbols derive one another: expand any of them
            for (std::size_t i = 1; i < nsides && chosen == nsides; ++i) {
                if (sides[i].rest.back() != sides[0].rest.back()) chosen = i;
            }
            if (chosen == nsides) chosen = 0;
        }
        // Its rules that are not left-recursive, each followed by the tail of those that are
        // (see note [example search]).
        const int head = sides[chosen].rest.back();
        const int X = head >> 1;
        for (int d = a.derives[X]; a.derives_pool[d] >= 0 && found < 0; ++d) {
            const int r = a.derives_pool[d];
            if (g.ritem[g.rrhs[r]] == X) continue;
            if (need >= 0 && !may_begin(g.rrhs[r], need)) continue;
            child = sides;
            Side& c = child[chosen];
            c.rest.pop_back();
            if (left_recursive[X]) c.rest.push_back((X + g.nsyms) * 2 + (head & 1));
            for (int j = g.rrhs[r + 1] - 2; j >= g.rrhs[r]; --j) {
                c.rest.push_back(g.ritem[j] * 2 + (head & 1));
            }
            emit(child, begun, n_at, root);
        }
    }
    if (found < 0) return false;
    symbols.clear();
    for (int k = found; k >= 0; k = nodes[static_cast<std::size_t>(k)].up) {
        const Node& node = nodes[static_cast<std::size_t>(k)];
        for (int j = node.taken_end - 1; j >= node.taken; --j) symbols.push_back(taken_pool[j]);
        start = node.root;
    }
    std::reverse(symbols.begin(), symbols.end());
    return true;
}

// The tokens that can come right after `token` when the parser, its stack the states of the
// walk's prefix, takes `act` with `token` next: a search of the LR(0) automaton that reduces
// wherever a rule is complete. False when the search stopped at its bound.
bool ExampleFinder::tokens_after(const Walk& walk, int token, const ConflictAction& act,
                                 std::vector<uint32_t>& out) {
    out.assign(static_cast<std::size_t>(tokensetsize), 0);
    IntLists seen;  // phase (0: before the token is shifted, 1: after), then the stack
    std::vector<int> pending;
    std::vector<int> stack;
    std::vector<int> key;
    bool cut = false;
    auto add = [&](int phase) {
        if (stack.size() > walk.path.size() + stack_growth) {
            cut = true;
            return;
        }
        key.assign(1, phase);
        key.insert(key.end(), stack.begin(), stack.end());
        const auto [k, added] = seen.insert(key);
        if (added) pending.push_back(k);
    };
    auto reduce = [&](int rule) {
        const auto length = static_cast<std::size_t>(g.rrhs[rule + 1] - g.rrhs[rule] - 1);
        if (stack.size() <= length) return false;
        stack.resize(stack.size() - length);
        const int to = goto_on(stack.back(), g.rlhs[rule]);
        if (to < 0) return false;
        stack.push_back(to);
        return true;
    };
    stack = walk.path;
    if (act.shift) {
        stack.push_back(goto_on(stack.back(), token));
        add(1);
    } else if (reduce(act.rule)) {
        add(0);
    }
    std::vector<int> current;
    int visited = 0;
    while (!pending.empty() && !cut) {
        const std::span<const int> list = seen[pending.back()];
        pending.pop_back();
        current.assign(list.begin(), list.end());
        if (++visited > tokens_bound || !spend(static_cast<int64_t>(current.size()))) return false;
        const int phase = current[0];
        const int top = current.back();
        if (phase == 0) {
            const int to = goto_on(top, token);
            if (to >= 0) {
                stack.assign(current.begin() + 1, current.end());
                stack.push_back(to);
                add(1);
            }
        } else {
            for (int e = succ_start[top]; e < succ_start[top + 1]; ++e) {
                const int X = a.states[succ_target[e]].accessing_symbol;
                if (X < g.start_symbol) set_bit(out.data(), X);
            }
            if (top == final_state && current.size() == 3) set_bit(out.data(), 0);  // $end
        }
        for (int k = reduce_start[top]; k < reduce_start[top + 1]; ++k) {
            stack.assign(current.begin() + 1, current.end());
            if (reduce(reduce_rule[k])) add(phase);
        }
    }
    return !cut;
}

bool ExampleFinder::next_token_decides(const Walk& walk, int token,
                                       const std::vector<ConflictAction>& actions) {
    if (token == 0) return false;  // nothing comes after $end
    std::vector<uint32_t> any(static_cast<std::size_t>(tokensetsize), 0);
    std::vector<uint32_t> after;
    for (const ConflictAction& act : actions) {
        if (!tokens_after(walk, token, act, after)) return false;
        for (int w = 0; w < tokensetsize; ++w) {
            if ((after[w] & any[w]) != 0) return false;
            any[w] |= after[w];
        }
    }
    return true;
}

ConflictExamples ExampleFinder::find(int state, int token, std::vector<ConflictAction>& actions) {
    if (state != walks_state || walks.size() >= max_walks) {
        walks.clear();
        walks_state = state;
    }
    if (token != memo_token) {  // what one token's searches learnt serves only that token
        resolution_index = HashIndex();
        resolution_keys.clear();
        resolutions.clear();
        wait_pool.clear();
        step_memo.clear();
        memo_token = token;
    }
    ConflictExamples result;
    std::vector<int> reduce_items;
    for (const ConflictAction& act : actions) {
        if (!act.shift) reduce_items.push_back(static_cast<int>(g.rrhs[act.rule + 1] - 1));
    }
    assert(!reduce_items.empty());
    const std::vector<int> example_of =
        choose_examples(state, token, actions, reduce_items, result);

    std::vector<int> walk_index;  // per example
    for (const Example& example : result.examples) {
        walk_index.push_back(walk_of(state, example.prefix));
    }
    auto walk = [&](int example) -> Walk& {
        return walks[static_cast<std::size_t>(walk_index[static_cast<std::size_t>(example)])];
    };
    result.derivations.resize(actions.size());
    std::size_t next_reduction = 0;
    int first_reduction = -1;
    for (std::size_t k = 0; k < actions.size(); ++k) {
        if (actions[k].shift) continue;
        if (first_reduction < 0) first_reduction = static_cast<int>(k);
        result.derivations[k] =
            derive(walk(example_of[k]), reduce_items[next_reduction++], token, false);
    }
    for (std::size_t k = 0; k < actions.size(); ++k) {
        if (!actions[k].shift) continue;
        result.derivations[k] =
            derive_shift(walk(example_of[k]), state, token, result.derivations[first_reduction]);
    }
    for (std::size_t k = 0; k < actions.size(); ++k) result.derivations[k].example = example_of[k];

    if (result.coverage == Coverage::ONE_EXAMPLE) {
        const bool agree = std::all_of(
            result.derivations.begin(), result.derivations.end(),
            [&](const Derivation& d) { return d.completion == result.derivations[0].completion; });
        if (!agree) {
            if (next_token_decides(walk(0), token, actions)) {
                result.coverage = Coverage::NEXT_TOKEN;
            } else if (!unify(walk(0), token, actions, reduce_items, result.derivations)) {
                result.coverage = Coverage::UNJOINED;
            }
        }
        if (result.coverage != Coverage::ONE_EXAMPLE) {
            // One example per completion, in the order of the actions.
            const std::vector<int> prefix = std::move(result.examples[0].prefix);
            result.examples.clear();
            for (Derivation& d : result.derivations) {
                const auto same =
                    std::find_if(result.examples.begin(), result.examples.end(),
                                 [&](const Example& e) { return e.completion == d.completion; });
                d.example = static_cast<int>(same - result.examples.begin());
                if (same == result.examples.end())
                    result.examples.push_back({prefix, d.completion});
            }
        }
    }
    for (std::size_t k = 0; k < actions.size(); ++k) {
        if (actions[k].shift) actions[k].rule = result.derivations[k].rule;
    }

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
