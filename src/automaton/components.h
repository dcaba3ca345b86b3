// components.h: sets closed under a relation by one traversal of its strongly connected
// components; the closure of the nonterminal relation and the lookaheads' reads and includes
// relations are all closed this way, over bit rows or over the sets of a family.
#pragma once

#include <cstdint>
#include <vector>

#include "automaton/sets.h"

namespace grelk {

// A relation over members 0 .. n-1 as successor lists: the successors of member i are
// succ[first[i] .. first[i+1]-1].
struct Relation {
    std::vector<int> first;  // n + 1
    std::vector<int> succ;

    int size() const { return static_cast<int>(first.size()) - 1; }
};

// `sets` holds R.size() rows of `rowsize` words. Makes each row the union of itself and the
// rows of every member it reaches through R. See note [closure by components].
void close_over(const Relation& R, uint32_t* sets, int rowsize);

// The same for R.size() sets of a family: member i has the set numbered sets[i].
void close_over(const Relation& R, SharedSets& family, std::vector<int>& sets);

}  // namespace grelk
