// lalr.cpp: LALR(1) lookaheads by the relational method. Reads the packed grammar and the LR(0)
// states; builds the per-state tables, the goto numbering and the lookahead set of every
// reduction.

#include "automaton/lalr.h"

#include <algorithm>
#include <cassert>

#include "automaton/components.h"
#include "automaton/sets.h"

namespace grelk {

namespace {

// One rule's path from the state after its first symbol; see note [shared paths].
struct PathWalk {
    int row;         // the lookahead row the path ends in
    int first_edge;  // its includes edges from positions 2 .. n, in walk_edges
    int nedges;
    bool reaches_first;  // the backward walk gets to X1
};

class LookaheadBuilder {
public:
    LookaheadBuilder(const Grammar& grammar, const Lr0& automaton, Lalr& result)
        : g(grammar), a(automaton), la(result) {}

    void run();

private:
    void set_state_tables();
    void set_maxrhs();
    void initialize_LA();
    void set_transitions();
    void set_goto_map();
    void initialize_F();
    void build_relations();
    int row_of(int stateno, int ruleno) const;
    PathWalk walk_path(int first_state, int r, std::vector<int>& path,
                       std::vector<int>& walk_edges) const;
    void compute_lookaheads();

    int transition(int state, int symbol) const;

    const Grammar& g;
    const Lr0& a;
    Lalr& la;

    int maxrhs = 0;
    // The transitions of every state, by ascending symbol as its targets: those of state s are
    // target_start[s] .. target_start[s+1]-1, on target_symbol to target_state, and for a
    // nonterminal the goto numbered target_goto.
    std::vector<int> target_start;  // nstates + 1
    std::vector<int> target_symbol;
    std::vector<int> target_state;
    std::vector<int> target_goto;  // -1 for a token
    SharedSets sets{0};            // the follow sets and the lookahead sets
    std::vector<int> F;            // the follow set of each goto, in `sets`
    Relation lookback;             // lookahead rows to the gotos they look back to
    Relation includes;
};

void LookaheadBuilder::set_state_tables() {
    la.accessing_symbol.assign(a.nstates, 0);
    for (const core& s : a.states) la.accessing_symbol[s.number] = s.accessing_symbol;
    la.shift_table.assign(a.nstates, -1);
    for (std::size_t k = 0; k < a.shift_list.size(); ++k) {
        la.shift_table[a.shift_list[k].number] = static_cast<int>(k);
    }
    la.reduction_table.assign(a.nstates, -1);
    for (std::size_t k = 0; k < a.reduction_list.size(); ++k) {
        la.reduction_table[a.reduction_list[k].number] = static_cast<int>(k);
    }
}

void LookaheadBuilder::set_maxrhs() {
    int length = 0;
    for (int i = 0; i < g.nitems; ++i) {
        if (g.ritem[i] >= 0) {
            ++length;
        } else {
            maxrhs = std::max(maxrhs, length);
            length = 0;
        }
    }
}

void LookaheadBuilder::initialize_LA() {
    la.first_row.assign(a.nstates + 1, 0);
    int k = 0;
    for (int s = 0; s < a.nstates; ++s) {
        la.first_row[s] = k;
        if (la.reduction_table[s] >= 0) {
            k += static_cast<int>(a.reduction_list[la.reduction_table[s]].rules.size());
        }
    }
    la.first_row[a.nstates] = k;
    la.LAruleno.clear();
    la.LAruleno.reserve(k);
    for (const reductions& rp : a.reduction_list) {
        la.LAruleno.insert(la.LAruleno.end(), rp.rules.begin(), rp.rules.end());
    }
}

void LookaheadBuilder::set_goto_map() {
    std::vector<int> count(g.nsyms + 1, 0);
    la.ngotos = 0;
    for (const shifts& sp : a.shift_list) {
        for (auto t = sp.targets.rbegin(); t != sp.targets.rend(); ++t) {
            const int symbol = la.accessing_symbol[*t];
            if (symbol < g.ntokens) break;
            ++la.ngotos;
            ++count[symbol];
        }
    }
    la.goto_map.assign(g.nsyms + 1, 0);
    std::vector<int> temp_map(g.nsyms + 1, 0);
    int k = 0;
    for (int A = g.ntokens; A < g.nsyms; ++A) {
        temp_map[A] = k;
        la.goto_map[A] = k;
        k += count[A];
    }
    la.goto_map[g.nsyms] = la.ngotos;
    temp_map[g.nsyms] = la.ngotos;

    la.from_state.assign(la.ngotos, 0);
    la.to_state.assign(la.ngotos, 0);
    for (int s = 0; s < a.nstates; ++s) {
        for (int k = target_start[s + 1] - 1; k >= target_start[s]; --k) {
            const int symbol = target_symbol[k];
            if (symbol < g.ntokens) break;
            const int gotono = temp_map[symbol]++;
            la.from_state[gotono] = s;
            la.to_state[gotono] = target_state[k];
            target_goto[k] = gotono;
        }
    }
}

// The transition of `state` on `symbol`, found by a search of the state's transitions.
int LookaheadBuilder::transition(int state, int symbol) const {
    const auto first = target_symbol.begin() + target_start[state];
    const auto last = target_symbol.begin() + target_start[state + 1];
    const auto at = std::lower_bound(first, last, symbol);
    assert(at != last && *at == symbol);
    return static_cast<int>(at - target_symbol.begin());
}

void LookaheadBuilder::set_transitions() {
    target_start.assign(a.nstates + 1, 0);
    for (const shifts& sp : a.shift_list) {
        target_start[sp.number + 1] = static_cast<int>(sp.targets.size());
    }
    for (int s = 0; s < a.nstates; ++s) target_start[s + 1] += target_start[s];
    target_symbol.assign(target_start[a.nstates], 0);
    target_state.assign(target_start[a.nstates], 0);
    target_goto.assign(target_start[a.nstates], -1);
    for (const shifts& sp : a.shift_list) {
        int k = target_start[sp.number];
        for (int t : sp.targets) {
            target_symbol[k] = la.accessing_symbol[t];
            target_state[k++] = t;
        }
    }
}

// note [nullable successors]
//
// A goto (p, A) into state q reads every goto (q, C) on a nullable C: the follow set of (p, A)
// takes what each of them reads. Every goto into q has the same such successors, so where q
// has two or more of them the reads relation gets one node more, standing for "the nullable
// successors of q", with an edge to each of them, and every goto into q reads that node alone.
// The node's own set is empty, so the closure gives each goto the same set as before, and the
// relation has about one edge per goto and per nullable successor of a state, not their
// product. The product is what grows: with an empty nonterminal before each of n alternatives
// (s : a1 s | ... | an s | ;), n states are each entered by n gotos and have n nullable
// successors, n * n * n edges where the node makes 2 * n * n.

// A goto's read set (the tokens shifted right after it) is closed over the reads relation,
// then the result over includes, to give its follow set; see notes [nullable successors] and
// [closure by components] (components.cpp). The tokens shifted in a state are one set for
// every goto that enters it.
void LookaheadBuilder::initialize_F() {
    sets = SharedSets(g.ntokens);
    F.reserve(static_cast<std::size_t>(la.ngotos) + a.nstates);  // the nodes: a state each at most
    F.assign(la.ngotos, SharedSets::empty);
    // By state entered on a nonterminal, once it is met: the set of the tokens it shifts, and
    // what a goto into it reads: its node, its only nullable successor, or nothing (-1).
    std::vector<int> shifted(a.nstates, -1);
    std::vector<int> read(a.nstates, -1);
    std::vector<int> node_state;  // the state of node ngotos + n
    std::vector<uint32_t> tokens;
    Relation reads;
    reads.first.reserve(F.capacity() + 1);
    for (int i = 0; i < la.ngotos; ++i) {
        reads.first.push_back(static_cast<int>(reads.succ.size()));
        const int state = la.to_state[i];
        if (shifted[state] < 0) {
            tokens.clear();
            int nullable_successors = 0;
            for (int k = target_start[state]; k < target_start[state + 1]; ++k) {
                const int symbol = target_symbol[k];
                if (symbol < g.ntokens) {
                    tokens.push_back(static_cast<uint32_t>(symbol));
                } else if (a.nullable[symbol] && nullable_successors++ == 0) {
                    read[state] = target_goto[k];
                }
            }
            shifted[state] = sets.find(tokens);
            if (nullable_successors > 1) {
                read[state] = la.ngotos + static_cast<int>(node_state.size());
                node_state.push_back(state);
            }
        }
        F[i] = shifted[state];
        if (read[state] >= 0) reads.succ.push_back(read[state]);
    }
    for (const int state : node_state) {
        reads.first.push_back(static_cast<int>(reads.succ.size()));
        for (int k = target_start[state]; k < target_start[state + 1]; ++k) {
            const int symbol = target_symbol[k];
            if (symbol >= g.ntokens && a.nullable[symbol]) reads.succ.push_back(target_goto[k]);
        }
    }
    reads.first.push_back(static_cast<int>(reads.succ.size()));
    F.resize(reads.first.size() - 1, SharedSets::empty);
    if (la.ngotos > 0) {
        const uint32_t end = 0;  // the goto on the start symbol is followed by $end
        F[0] = sets.unite(F[0], sets.find({&end, 1}));
    }
    close_over(reads, sets, F);
    F.resize(la.ngotos);
}

// The lookahead row of `ruleno` in `stateno`, which reduces it.
int LookaheadBuilder::row_of(int stateno, int ruleno) const {
    const auto first = la.LAruleno.begin() + la.first_row[stateno];
    const auto last = la.LAruleno.begin() + la.first_row[stateno + 1];
    const auto row = std::lower_bound(first, last, ruleno);
    const bool found = row != last && *row == ruleno;
    assert(found);
    (void)found;
    return static_cast<int>(row - la.LAruleno.begin());
}

// note [shared paths]
//
// For every goto (p, A) and every rule A : X1 ... Xn, the path from p spelling the right side
// ends in the state that reduces the rule (a lookback edge), and the trailing nonterminals
// of the path, up to the first one that is not nullable, give includes edges. Past its
// first step the path depends only on the state entered on X1, which many gotos on A
// share: a statement keyword leads to one state from wherever a statement starts. So each
// rule walks the rest of the path once per distinct first state and reuses the walk; the
// relations come out as if every path were walked in full. Likewise the first step of a goto
// (p, A) depends only on X1, which many rules of A share (an expression's rules mostly begin
// with an expression), so it is taken once for all the rules that begin with the same symbol.
//
// The path is kept as the transitions it takes, which name the gotos of the includes edges.
PathWalk LookaheadBuilder::walk_path(int first_state, int r, std::vector<int>& path,
                                     std::vector<int>& walk_edges) const {
    const int length = g.rrhs[r + 1] - g.rrhs[r] - 1;
    const int* rhs = g.ritem.data() + g.rrhs[r];
    int state = first_state;
    for (int m = 2; m <= length; ++m) {
        path[m] = transition(state, rhs[m - 1]);
        state = target_state[path[m]];
    }
    PathWalk w{row_of(state, r), static_cast<int>(walk_edges.size()), 0, true};
    for (int m = length; m >= 2; --m) {
        const int X = rhs[m - 1];
        if (X < g.start_symbol) {
            w.reaches_first = false;
            break;
        }
        walk_edges.push_back(target_goto[path[m]]);
        ++w.nedges;
        if (!a.nullable[X]) {
            w.reaches_first = false;
            break;
        }
    }
    return w;
}

// The relation over members 0 .. n-1 with the edges (from, to) of `pairs`, in any order.
Relation relation_of(int n, const std::vector<std::pair<int, int>>& pairs) {
    Relation R;
    R.first.assign(n + 1, 0);
    for (const auto& [from, to] : pairs) ++R.first[from + 1];
    for (int x = 0; x < n; ++x) R.first[x + 1] += R.first[x];
    R.succ.assign(pairs.size(), 0);
    std::vector<int> next(R.first.begin(), R.first.end() - 1);
    for (const auto& [from, to] : pairs) R.succ[next[from]++] = to;
    return R;
}

void LookaheadBuilder::build_relations() {
    std::vector<std::pair<int, int>> lookbacks;  // (lookahead row, goto): one per goto and rule
    std::size_t nlookbacks = 0;
    for (int A = g.start_symbol; A < g.nsyms; ++A) {
        const std::size_t ngotos = la.goto_map[A + 1] - la.goto_map[A];
        for (int k = a.derives[A]; a.derives_pool[k] >= 0; ++k) nlookbacks += ngotos;
    }
    lookbacks.reserve(nlookbacks);
    std::vector<std::pair<int, int>> includers;  // (goto j, goto i): goto i includes goto j
    std::vector<int> path(maxrhs + 1);
    std::vector<PathWalk> walks;
    std::vector<int> walk_edges;
    std::vector<int> walk_of(a.nstates, -1);  // by first state, for the rule at hand
    std::vector<int> first_states;            // the entries of walk_of in use
    std::vector<std::pair<int, int>> rules;   // of A that are not empty: (X1, rule)
    std::vector<int> first_step;              // per goto on A: its transition on X1
    for (int A = g.start_symbol; A < g.nsyms; ++A) {
        const int first_goto = la.goto_map[A];
        const int end_goto = la.goto_map[A + 1];
        rules.clear();
        for (int k = a.derives[A]; a.derives_pool[k] >= 0; ++k) {
            const int r = a.derives_pool[k];
            const int X1 = g.ritem[g.rrhs[r]];
            if (X1 >= 0) {
                rules.emplace_back(X1, r);
                continue;
            }
            for (int i = first_goto; i < end_goto; ++i)
                lookbacks.emplace_back(row_of(la.from_state[i], r), i);
        }
        std::sort(rules.begin(), rules.end());
        for (std::size_t n = 0; n < rules.size(); ++n) {
            const auto [X1, r] = rules[n];
            if (n == 0 || rules[n - 1].first != X1) {
                first_step.clear();
                for (int i = first_goto; i < end_goto; ++i)
                    first_step.push_back(transition(la.from_state[i], X1));
            }
            walks.clear();
            walk_edges.clear();
            for (int i = first_goto; i < end_goto; ++i) {
                const int step = first_step[i - first_goto];
                const int s1 = target_state[step];
                if (walk_of[s1] < 0) {
                    walk_of[s1] = static_cast<int>(walks.size());
                    first_states.push_back(s1);
                    walks.push_back(walk_path(s1, r, path, walk_edges));
                }
                const PathWalk& w = walks[walk_of[s1]];
                lookbacks.emplace_back(w.row, i);
                for (int e = w.first_edge; e < w.first_edge + w.nedges; ++e)
                    includers.emplace_back(walk_edges[e], i);
                if (w.reaches_first && X1 >= g.start_symbol)
                    includers.emplace_back(target_goto[step], i);
            }
            for (int s1 : first_states) walk_of[s1] = -1;
            first_states.clear();
        }
    }
    // goto i includes goto j: the follow set of j takes that of i, an edge from j to i.
    includes = relation_of(la.ngotos, includers);
    lookback = relation_of(la.first_row[a.nstates], lookbacks);
}

// Each row is the union of the follow sets of its lookback gotos. A reduction reached from
// many gotos (a primary after an identifier, from every place an expression starts) mostly
// meets the same follow set again, so each distinct set is united once per row. The rows keep
// only the sets they name.
void LookaheadBuilder::compute_lookaheads() {
    const int nrows = la.first_row[a.nstates];
    std::vector<int> united(sets.size(), -1);  // by follow set: the last row that took it
    la.LA.assign(nrows, SharedSets::empty);
    for (int k = 0; k < nrows; ++k) {
        int row = SharedSets::empty;
        for (int e = lookback.first[k]; e < lookback.first[k + 1]; ++e) {
            const int set = F[lookback.succ[e]];
            if (united[set] == k) continue;
            united[set] = k;
            row = sets.unite(row, set);
        }
        la.LA[k] = row;
    }
    la.LAsets = sets.only(la.LA);
}

void LookaheadBuilder::run() {
    set_state_tables();
    set_maxrhs();
    initialize_LA();
    set_transitions();
    set_goto_map();
    initialize_F();
    build_relations();
    target_start = {};
    target_symbol = {};
    target_state = {};
    target_goto = {};
    close_over(includes, sets, F);
    includes = {};
    compute_lookaheads();
}

}  // namespace

Lalr lalr(const Grammar& grammar, const Lr0& automaton) {
    Lalr result;
    LookaheadBuilder(grammar, automaton, result).run();
    return result;
}

}  // namespace grelk
