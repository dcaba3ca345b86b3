// cycles.cpp: the check for nonterminals that derive themselves alone. Runs after the LR(0)
// states, whose nullable symbols it reads; leaves the tables as they are.
//
// note [cycles]
//
// A rule A : X1 ... Xn derives Xi alone when every other symbol of its right side derives the
// empty string; "A derives B alone" is that relation between nonterminals, closed by
// transitivity. A nonterminal derives itself alone exactly when it lies on a cycle of the
// relation: within a strongly connected component of two or more members, or with a rule that
// derives it alone from itself. Such a grammar is ambiguous without end (A derives A in one,
// two, ... steps), and its parser can reduce around the cycle on any token forever. The
// components come from one depth-first traversal that keeps its own stack, so that a long
// chain of unit rules cannot exhaust the program's.

#include "automaton/cycles.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

namespace grelk {

namespace {

// The edges A -> B of "A derives B alone" by rule, each with the rule that makes it.
struct UnitEdges {
    std::vector<int> first;  // per nonterminal index + 1, into target and rule
    std::vector<int> target;
    std::vector<int> rule;
};

UnitEdges unit_edges(const Grammar& g, const Lr0& a) {
    const int nvars = g.nsyms - g.start_symbol;
    std::vector<std::pair<int, std::pair<int, int>>> edges;  // (from, (rule, to)), by rule
    for (int r = 3; r < g.nrules; ++r) {
        int solid = 0;  // right-side symbols that do not derive the empty string
        int solid_symbol = 0;
        for (int i = g.rrhs[r]; g.ritem[i] >= 0; ++i) {
            if (!a.nullable[g.ritem[i]]) {
                ++solid;
                solid_symbol = g.ritem[i];
            }
        }
        const int from = g.rlhs[r] - g.start_symbol;
        if (solid == 1 && solid_symbol >= g.start_symbol) {
            edges.push_back({from, {r, solid_symbol - g.start_symbol}});
        } else if (solid == 0) {
            for (int i = g.rrhs[r]; g.ritem[i] >= 0; ++i) {
                edges.push_back({from, {r, g.ritem[i] - g.start_symbol}});
            }
        }
    }
    std::stable_sort(edges.begin(), edges.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    UnitEdges u;
    u.first.assign(nvars + 1, 0);
    for (const auto& e : edges) ++u.first[e.first + 1];
    for (int v = 0; v < nvars; ++v) u.first[v + 1] += u.first[v];
    for (const auto& e : edges) {
        u.rule.push_back(e.second.first);
        u.target.push_back(e.second.second);
    }
    return u;
}

// The strongly connected component of every nonterminal index (Tarjan's traversal, with an
// explicit stack); components are numbered from 0.
std::vector<int> components(const UnitEdges& u, int nvars) {
    std::vector<int> component(nvars, -1);
    std::vector<int> index(nvars, -1);
    std::vector<int> low(nvars, 0);
    std::vector<int> stack;                 // members not yet given a component
    std::vector<std::pair<int, int>> path;  // (member, next edge) of the traversal
    int next_index = 0;
    int ncomponents = 0;
    for (int root = 0; root < nvars; ++root) {
        if (index[root] >= 0) continue;
        path.push_back({root, u.first[root]});
        index[root] = low[root] = next_index++;
        stack.push_back(root);
        while (!path.empty()) {
            auto& [v, e] = path.back();
            if (e < u.first[v + 1]) {
                const int w = u.target[e++];
                if (index[w] < 0) {
                    index[w] = low[w] = next_index++;
                    stack.push_back(w);
                    path.push_back({w, u.first[w]});
                } else if (component[w] < 0) {
                    low[v] = std::min(low[v], index[w]);
                }
                continue;
            }
            const int done = v;
            path.pop_back();
            if (!path.empty()) low[path.back().first] = std::min(low[path.back().first], low[done]);
            if (low[done] != index[done]) continue;
            for (;;) {
                const int w = stack.back();
                stack.pop_back();
                component[w] = ncomponents;
                if (w == done) break;
            }
            ++ncomponents;
        }
    }
    return component;
}

}  // namespace

// see note [cycles]
std::vector<Cycle> find_cycles(const Grammar& g, const Lr0& a) {
    const int nvars = g.nsyms - g.start_symbol;
    const UnitEdges u = unit_edges(g, a);
    const std::vector<int> component = components(u, nvars);
    // The first rule of each component that makes an edge inside it.
    std::vector<int> first_rule(nvars, 0);
    for (int v = 0; v < nvars; ++v) {
        for (int e = u.first[v]; e < u.first[v + 1]; ++e) {
            int& r = first_rule[component[v]];
            if (component[u.target[e]] == component[v] && (r == 0 || u.rule[e] < r)) {
                r = u.rule[e];
            }
        }
    }
    std::vector<int> cycle_of(nvars, -1);  // per component, into cycles
    std::vector<Cycle> cycles;
    for (int v = 0; v < nvars; ++v) {
        const int c = component[v];
        if (first_rule[c] == 0) continue;
        if (cycle_of[c] < 0) {
            cycle_of[c] = static_cast<int>(cycles.size());
            cycles.push_back({{}, first_rule[c]});
        }
        cycles[cycle_of[c]].members.push_back(v + g.start_symbol);
    }
    std::sort(cycles.begin(), cycles.end(),
              [](const Cycle& x, const Cycle& y) { return x.rule < y.rule; });
    return cycles;
}

void warn_cycles(const Diagnostics& d, const Grammar& g, const Lr0& a) {
    for (const Cycle& cycle : find_cycles(g, a)) {
        const int subject = g.rlhs[cycle.rule];
        std::vector<std::string_view> others;
        for (int A : cycle.members) {
            if (A != subject) others.push_back(g.symbol_name[A]);
        }
        cycle_warning(d, g.rline[cycle.rule], g.symbol_name[subject], others);
    }
}

}  // namespace grelk
