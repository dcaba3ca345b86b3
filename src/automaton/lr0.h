// lr0.h: the LR(0) automaton and the grammar facts it is built from.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "reader/grammar.h"

namespace grelk {

// The lists of the records below are views of Lr0::lists, one array for them all: a large
// grammar has tens of thousands of states, most of them with a list or two of one number.

// One state: its number, the symbol it is entered on (0 for state 0) and its kernel items.
struct core {
    int number = 0;
    int accessing_symbol = 0;
    std::span<const int> items;  // ascending
};

// The successors of a state, by ascending accessing symbol (shifts first, then gotos).
struct shifts {
    int number = 0;
    std::span<const int> targets;
};

// The rules complete in a state, ascending.
struct reductions {
    int number = 0;
    std::span<const int> rules;
};

// Moves keep the records' lists; a copy would leave them in the original, so there is none.
struct Lr0 {
    Lr0() = default;
    Lr0(Lr0&&) = default;
    Lr0& operator=(Lr0&&) = default;
    Lr0(const Lr0&) = delete;
    Lr0& operator=(const Lr0&) = delete;

    // derives[A] (A >= start_symbol): offset in derives_pool of A's rules, ending with -1.
    std::vector<int> derives;
    std::vector<int> derives_pool;
    std::vector<uint8_t> nullable;  // nsyms

    int nstates = 0;
    std::vector<core> states;                // by state number
    std::vector<shifts> shift_list;          // states with successors, ascending number
    std::vector<reductions> reduction_list;  // states with complete items, ascending number
    std::vector<int> lists;                  // the items, targets and rules of the records
};

// Builds derives, nullable and the states, numbered breadth-first with successors by
// ascending symbol. Writes no message: only memory bounds the number of states.
Lr0 lr0(const Grammar& grammar);

}  // namespace grelk
