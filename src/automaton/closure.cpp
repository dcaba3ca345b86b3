// closure.cpp: rule lists, nullable symbols, first-derived rules, the closure of bit relations
// and the closure of a kernel. Runs at the start of the automaton phase.

#include "automaton/closure.h"

#include <algorithm>

#include "automaton/components.h"

namespace grelk {

void set_derives(const Grammar& g, Lr0& a) {
    a.derives.assign(g.nsyms, -1);  // tokens have no rules
    // Counted by left side, then placed in one pass over the rules: each list ascending.
    std::vector<int> count(g.nvars, 0);
    for (int r = 0; r < g.nrules; ++r)
        if (g.rlhs[r] >= g.start_symbol) ++count[g.rlhs[r] - g.start_symbol];
    std::vector<int> next(g.nvars, 0);
    int k = 0;
    for (int A = g.start_symbol; A < g.nsyms; ++A) {
        a.derives[A] = k;
        next[A - g.start_symbol] = k;
        k += count[A - g.start_symbol] + 1;  // and the -1 that ends the list
    }
    a.derives_pool.assign(k, -1);
    for (int r = 0; r < g.nrules; ++r)
        if (g.rlhs[r] >= g.start_symbol) a.derives_pool[next[g.rlhs[r] - g.start_symbol]++] = r;
}

// note [nullable worklist]
//
// A rule is empty-capable when every symbol of its right side is nullable. Instead of passing
// over all rules until nothing changes (quadratic for a long chain listed in reverse), each
// rule counts its right-side symbols not yet known to be nullable; when a symbol becomes
// nullable, the count of every rule it occurs in drops, and a rule reaching 0 makes its left
// side nullable. The resulting set is the same fixed point.
void set_nullable(const Grammar& g, Lr0& a) {
    a.nullable.assign(g.nsyms, 0);
    std::vector<int> pending(g.nrules, 0);  // right-side symbols not known nullable
    // The rules each symbol occurs in, once per occurrence: rules[first[s] .. first[s+1]-1].
    std::vector<int> first(g.nsyms + 1, 0);
    for (int r = 2; r < g.nrules; ++r)
        for (int i = g.rrhs[r]; g.ritem[i] >= 0; ++i) ++first[g.ritem[i] + 1];
    for (int s = 0; s < g.nsyms; ++s) first[s + 1] += first[s];
    std::vector<int> rules(first[g.nsyms]);
    std::vector<int> next(first.begin(), first.end() - 1);
    std::vector<int> work;
    for (int r = 2; r < g.nrules; ++r) {
        for (int i = g.rrhs[r]; g.ritem[i] >= 0; ++i) {
            ++pending[r];
            rules[next[g.ritem[i]]++] = r;
        }
        if (pending[r] == 0 && !a.nullable[g.rlhs[r]]) {
            a.nullable[g.rlhs[r]] = 1;
            work.push_back(g.rlhs[r]);
        }
    }
    while (!work.empty()) {
        const int s = work.back();
        work.pop_back();
        for (int k = first[s]; k < first[s + 1]; ++k) {
            const int r = rules[k];
            if (--pending[r] == 0 && !a.nullable[g.rlhs[r]]) {
                a.nullable[g.rlhs[r]] = 1;
                work.push_back(g.rlhs[r]);
            }
        }
    }
}

// A member's closure is the union, over its direct successors y, of y and y's closure: its own
// row holds the successors, so the rows are closed over the relation they spell. See note
// [closure by components] in components.cpp.
void transitive_closure(std::vector<uint32_t>& R, int n) {
    const int rowsize = W(n);
    Relation edges;
    edges.first.assign(n + 1, 0);
    for (int i = 0; i < n; ++i) {
        edges.first[i] = static_cast<int>(edges.succ.size());
        for_each_member(R.data() + static_cast<std::size_t>(i) * rowsize, rowsize,
                        [&](int j) { edges.succ.push_back(j); });
    }
    edges.first[n] = static_cast<int>(edges.succ.size());
    close_over(edges, R.data(), rowsize);
}

void reflexive_transitive_closure(std::vector<uint32_t>& R, int n) {
    transitive_closure(R, n);
    const int rowsize = W(n);
    for (int i = 0; i < n; ++i) set_bit(R.data() + static_cast<std::size_t>(i) * rowsize, i);
}

// The relation of a nonterminal to the nonterminals that begin its right sides, closed by
// components; each set starts with its own nonterminal, for the reflexive part.
EffSets set_EFF(const Grammar& g, const Lr0& a) {
    EffSets EFF{SharedSets(g.nvars), std::vector<int>(g.nvars)};
    Relation begins;
    begins.first.assign(g.nvars + 1, 0);
    for (int A = g.start_symbol; A < g.nsyms; ++A) {
        begins.first[A - g.start_symbol] = static_cast<int>(begins.succ.size());
        const uint32_t self = static_cast<uint32_t>(A - g.start_symbol);
        EFF.sets[self] = EFF.family.find({&self, 1});
        for (int k = a.derives[A]; a.derives_pool[k] >= 0; ++k) {
            const int B = g.ritem[g.rrhs[a.derives_pool[k]]];
            if (B >= g.start_symbol) begins.succ.push_back(B - g.start_symbol);
        }
    }
    begins.first[g.nvars] = static_cast<int>(begins.succ.size());
    close_over(begins, EFF.family, EFF.sets);
    return EFF;
}

std::vector<uint32_t> set_first_derives(const Grammar& g, const Lr0& a) {
    const int rulesetsize = W(g.nrules);
    std::vector<uint32_t> first_derives(static_cast<std::size_t>(g.nvars) * rulesetsize, 0);
    const EffSets EFF = set_EFF(g, a);
    std::vector<int> reached;
    for (int A = 0; A < g.nvars; ++A) {
        uint32_t* row = first_derives.data() + static_cast<std::size_t>(A) * rulesetsize;
        reached.clear();
        EFF.family.members(EFF.sets[A], reached);
        for (const int B : reached) {
            const int sym = B + g.start_symbol;
            for (int k = a.derives[sym]; a.derives_pool[k] >= 0; ++k)
                set_bit(row, a.derives_pool[k]);
        }
    }
    return first_derives;
}

// note [sparse closure]
//
// The closure of a kernel adds the start items of the rules first-derived from each symbol
// after a dot. Those rules are kept per nonterminal as an ascending list rather than a row of
// nrules bits, so that a state costs time in proportion to its own closure, not to the size of
// the grammar. With one such symbol its list is the answer; with several the lists are joined
// with a mark per rule (two lists can share rules) and sorted. A nonterminal's list is made
// the first time a kernel needs it, by a search over the nonterminals that begin right sides:
// most nonterminals never stand after a dot in a kernel, and in a chain of unit rules the
// lists of all of them together would grow with the square of the chain.
ItemClosure::ItemClosure(const Grammar& grammar, const Lr0& automaton)
    : g(grammar),
      a(automaton),
      first_start(grammar.nvars, -1),
      first_end(grammar.nvars, -1),
      reach_mark(grammar.nvars, 0),
      rule_mark(grammar.nrules, 0),
      symbol_mark(grammar.nvars, 0),
      itemset(grammar.nitems, 0) {}

void ItemClosure::derive_first(int A) {
    ++generation;
    reached.assign(1, A);
    reach_mark[A] = generation;
    first_start[A] = static_cast<int>(first_rules.size());
    for (std::size_t next = 0; next < reached.size(); ++next) {
        const int sym = reached[next] + g.start_symbol;
        for (int k = a.derives[sym]; a.derives_pool[k] >= 0; ++k) {
            const int r = a.derives_pool[k];
            first_rules.push_back(r);
            const int B = g.ritem[g.rrhs[r]] - g.start_symbol;
            if (B >= 0 && reach_mark[B] != generation) {
                reach_mark[B] = generation;
                reached.push_back(B);
            }
        }
    }
    std::sort(first_rules.begin() + first_start[A], first_rules.end());
    first_end[A] = static_cast<int>(first_rules.size());
}

void ItemClosure::closure(const int* nucleus, int n) {
    ++generation;
    symbols.clear();
    for (int k = 0; k < n; ++k) {
        const int s = g.ritem[nucleus[k]];
        if (s >= g.start_symbol && symbol_mark[s - g.start_symbol] != generation) {
            symbol_mark[s - g.start_symbol] = generation;
            symbols.push_back(s - g.start_symbol);
        }
    }
    for (const int A : symbols)
        if (first_start[A] < 0) derive_first(A);
    ++generation;  // derive_first used its own generations of marks
    const int* first = nullptr;
    const int* last = nullptr;
    if (symbols.size() == 1) {
        first = first_rules.data() + first_start[symbols[0]];
        last = first_rules.data() + first_end[symbols[0]];
    } else {
        rules.clear();
        for (int A : symbols) {
            for (int k = first_start[A]; k < first_end[A]; ++k) {
                const int r = first_rules[k];
                if (rule_mark[r] == generation) continue;
                rule_mark[r] = generation;
                rules.push_back(r);
            }
        }
        std::sort(rules.begin(), rules.end());
        first = rules.data();
        last = rules.data() + rules.size();
    }
    itemsetend = 0;
    int csp = 0;
    for (const int* r = first; r != last; ++r) {
        const int t = g.rrhs[*r];
        while (csp < n && nucleus[csp] < t) itemset[itemsetend++] = nucleus[csp++];
        itemset[itemsetend++] = t;
        while (csp < n && nucleus[csp] == t) ++csp;
    }
    while (csp < n) itemset[itemsetend++] = nucleus[csp++];
}

}  // namespace grelk
