// components.cpp: closes sets under a relation by one traversal of its strongly connected
// components. Used by the closure of the nonterminal relation and by the lookahead phase.

#include "automaton/components.h"

#include <algorithm>
#include <limits>

namespace grelk {

// note [closure by components]
//
// Closing sets under a relation gives each member the union of its own set and the sets of
// every member it reaches. The members of one strongly connected component reach one another,
// so they all end with the same set, and that set is final as soon as the components its edges
// leave to are final. One depth-first traversal (Tarjan's) finds the components and finishes
// each one after every component it reaches. The members of unfinished components wait on a
// stack; a member's `low` falls to the lowest stack height it reaches, and a member whose `low`
// is still its own height when its edges are done is the first of its component to be
// reached, with the rest of the component above it on the stack.
//
// Each edge ORs its target's row into its source's row once the target has been reached, and
// the first member of a component collects the union of the whole component that way, so it
// hands a copy of its row to each of the others. Every member and every edge is visited once:
// time O((n + edges) * rowsize), where testing every pair of members, as Warshall's method
// does, costs O(n * n) before any work. The traversal keeps its own frame stack rather than
// recursing, so a long chain (of list rules, of gotos) cannot exhaust the call stack. With the
// sets of a family (see note [set forms]) a union costs in proportion to the members, so the
// follow sets of a large grammar, a few tokens each, cost little more than their members; and
// with shared sets (see note [shared sets]) the members of a component share one set.

namespace {

// Bit rows as a family of sets.
struct BitRows {
    uint32_t* sets;
    int rowsize;

    uint32_t* row(int i) const { return sets + static_cast<std::size_t>(i) * rowsize; }
    void unite(int to, int from) const {
        uint32_t* t = row(to);
        const uint32_t* f = row(from);
        for (int w = 0; w < rowsize; ++w) t[w] |= f[w];
    }
    void assign(int to, int from) const { std::copy(row(from), row(from) + rowsize, row(to)); }
};

// The members' sets as numbers of a family of shared sets.
struct FamilySets {
    SharedSets& family;
    std::vector<int>& sets;

    void unite(int to, int from) const { sets[to] = family.unite(sets[to], sets[from]); }
    void assign(int to, int from) const { sets[to] = sets[from]; }
};

// Sets: unite(to, from) and assign(to, from) on members of the relation.
template <typename Sets>
void close_components(const Relation& R, Sets& sets) {
    const int n = R.size();
    constexpr int finished = std::numeric_limits<int>::max();  // never lowers a `low`
    std::vector<int> low(n, 0);  // 0: not reached yet; else a stack height (from 1), or finished
    std::vector<int> stack;      // the members of unfinished components, in the order reached
    struct Frame {
        int x;
        int height;  // x's place on `stack`, from 1
        int edge;    // the next edge of x, into R.succ
    };
    std::vector<Frame> frames;
    auto reach = [&](int x) {
        stack.push_back(x);
        low[x] = static_cast<int>(stack.size());
        frames.push_back({x, low[x], R.first[x]});
    };
    for (int start = 0; start < n; ++start) {
        if (low[start] != 0 || R.first[start] == R.first[start + 1]) continue;  // no edges: closed
        reach(start);
        while (!frames.empty()) {
            Frame& f = frames.back();
            const int x = f.x;
            if (f.edge < R.first[x + 1]) {
                const int y = R.succ[f.edge];
                if (low[y] == 0) {
                    reach(y);  // f is stale now; this edge is taken again once y is done
                    continue;
                }
                if (low[y] < low[x]) low[x] = low[y];
                sets.unite(x, y);
                ++f.edge;
                continue;
            }
            const int height = f.height;
            frames.pop_back();
            if (low[x] != height) continue;  // a member below x on the stack finishes the component
            // x is the first member of its component: the others are the stack above it.
            for (std::size_t k = height; k < stack.size(); ++k) {
                sets.assign(stack[k], x);
                low[stack[k]] = finished;
            }
            low[x] = finished;
            stack.resize(height - 1);
        }
    }
}

}  // namespace

void close_over(const Relation& R, uint32_t* sets, int rowsize) {
    BitRows rows{sets, rowsize};
    close_components(R, rows);
}

void close_over(const Relation& R, SharedSets& family, std::vector<int>& sets) {
    FamilySets members{family, sets};
    close_components(R, members);
}

}  // namespace grelk
