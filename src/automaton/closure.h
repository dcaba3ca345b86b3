// closure.h: bit sets of 32-bit words, the grammar facts the automaton is built from (rule lists,
// nullable symbols, first-derived rules) and the closure of a state's kernel.
#pragma once

#include <cstdint>
#include <vector>

#include "automaton/lr0.h"
#include "automaton/sets.h"
#include "reader/grammar.h"

namespace grelk {

// Words of a set over n members: member m is bit m % 32 of word m / 32.
constexpr int W(int n) { return (n + 31) / 32; }

inline bool bit_is_set(const uint32_t* row, int m) { return (row[m >> 5] >> (m & 31)) & 1u; }
inline void set_bit(uint32_t* row, int m) { row[m >> 5] |= 1u << (m & 31); }

// Calls f(m) for every member of a set of `nwords` words, ascending.
template <typename F>
void for_each_member(const uint32_t* row, int nwords, F&& f) {
    for (int w = 0; w < nwords; ++w) {
        for (uint32_t word = row[w]; word != 0; word &= word - 1) {
            f(w * 32 + __builtin_ctz(word));
        }
    }
}

// Fills derives/derives_pool: each nonterminal's rules, ascending, ending with -1.
void set_derives(const Grammar& g, Lr0& a);

// Fills nullable: the symbols that derive the empty string.
void set_nullable(const Grammar& g, Lr0& a);

// An n-member relation of W(n)-word rows, closed in place.
void transitive_closure(std::vector<uint32_t>& R, int n);
void reflexive_transitive_closure(std::vector<uint32_t>& R, int n);

// Over the nonterminals (member A - start_symbol): B is A, or begins a right side of A's
// rules, or of the rules of such a B, and so on. sets[A - start_symbol] numbers A's set.
struct EffSets {
    SharedSets family;
    std::vector<int> sets;
};
EffSets set_EFF(const Grammar& g, const Lr0& a);

// nvars rows of W(nrules) words; row A - start_symbol holds the rules whose start items the
// closure adds for an item with A after the dot.
std::vector<uint32_t> set_first_derives(const Grammar& g, const Lr0& a);

// The closure of kernels, state by state; the buffers are reused from one call to the next.
// See note [sparse closure] in closure.cpp.
struct ItemClosure {
    ItemClosure(const Grammar& g, const Lr0& a);

    // nucleus: n ascending items. Fills itemset[0 .. itemsetend-1], ascending, no duplicates.
    void closure(const int* nucleus, int n);

    // The rules first-derived from nonterminal A - start_symbol, ascending, computed the first
    // time a kernel has A after a dot: first_rules[first_start[A] .. first_end[A]-1].
    void derive_first(int A);

    const Grammar& g;
    const Lr0& a;
    std::vector<int> first_start;  // nvars; -1: not computed yet
    std::vector<int> first_end;    // nvars
    std::vector<int> first_rules;
    std::vector<int> reached;      // the nonterminals a derive_first reaches
    std::vector<int> reach_mark;   // nvars: `generation` of the derive_first that reached it
    std::vector<int> rule_mark;    // nrules: `generation` when the rule is in `rules`
    std::vector<int> symbol_mark;  // nvars: `generation` when the symbol is in `symbols`
    int generation = 0;            // one per closure
    std::vector<int> symbols;      // the nonterminals after a dot in the kernel
    std::vector<int> rules;        // their rules, joined
    std::vector<int> itemset;      // nitems
    int itemsetend = 0;
};

}  // namespace grelk
