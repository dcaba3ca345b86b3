// compact.h: compaction of the parse tables. The shift and reduce rows of every state and the
// goto column of every nonterminal become sparse vectors, which are packed into one pair of
// arrays `table`/`check` with one base offset per vector.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "automaton/lalr.h"
#include "automaton/mkpar.h"
#include "base/diagnostics.h"
#include "reader/grammar.h"

namespace grelk {

// One sparse vector of a Vectors: entry i has key froms[first + i] and value tos[first + i],
// keys in the order built.
struct Vector {
    int first = 0;
    int tally = 0;  // number of entries; 0: empty
    int width = 0;  // largest key - smallest key + 1; 0 when empty
};

// The vectors of a run: shift rows 0 .. nstates-1, reduce rows nstates .. 2*nstates-1, then
// the goto column of the nonterminal with value g at 2*nstates + g. The last vector (the
// column `$accept` would have) is never filled. The entries of all vectors are kept in one
// pair of arrays: most vectors hold an entry or two, and most rows none.
struct Vectors {
    int nstates = 0;
    std::vector<Vector> vectors;  // 2*nstates + nvars
    std::vector<int> froms;       // the keys of every vector, one vector after another
    std::vector<int> tos;         // their values
    std::vector<int> dgoto;       // default goto of each nonterminal after $accept, by value

    std::span<const int> keys(int v) const { return {froms.data() + vectors[v].first, count(v)}; }
    std::span<const int> values(int v) const { return {tos.data() + vectors[v].first, count(v)}; }
    // Appends a vector with these entries, keys in any order (none: an empty vector).
    void add(std::span<const int> keys, std::span<const int> values);

private:
    std::size_t count(int v) const { return static_cast<std::size_t>(vectors[v].tally); }
};

// Packed vectors: vector v's entry for key k is table[base[v] + k] when check there is k.
struct PackedTable {
    std::vector<int> base;   // one per vector; 0: the vector is empty
    std::vector<int> table;  // cells 0 .. high are printed
    std::vector<int> check;  // -1: free cell
    int high = 0;
};

// Shift and reduce rows of every state from the resolved action lists and default reductions.
void token_actions(const Grammar& g, const ParseActions& parse_actions, Vectors& v);

// The default goto of each nonterminal (most frequent target, lowest state on a tie; 0 when
// it has no gotos) into v.dgoto, and its column of the other gotos.
void goto_actions(const Grammar& g, const Lalr& lookaheads, Vectors& v);

// The non-empty vectors by width, then tally, both largest first; ties by vector number.
std::vector<int> sort_actions(const std::vector<Vector>& vectors);

// Places the vectors of `order` first-fit; vectors numbered `first_column` and up are goto
// columns, which never share a base. The table grows as far as the vectors need.
PackedTable pack_table(const Diagnostics& d, const Vectors& vectors, const std::vector<int>& order,
                       int first_column);

// The compacted tables of one run, built by `compact` from the parse actions and the gotos.
struct Tables {
    int nstates = 0;
    std::vector<int> dgoto;
    PackedTable packed;
};
Tables compact(const Diagnostics& d, const Grammar& g, int nstates, const Lalr& lookaheads,
               const ParseActions& parse_actions);

}  // namespace grelk
