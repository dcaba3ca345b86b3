// limits_test.cpp: an automaton past 32767 states, items and table cells, from the grammar that
// once stood at the state limit: every table entry still decodes to the action it stands for.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "automaton/lalr.h"
#include "automaton/lr0.h"
#include "automaton/mkpar.h"
#include "decode_tables.h"
#include "grammar_builder.h"
#include "output/compact.h"

namespace grelk {
namespace {

using test::build_grammar;

// A_i derives the words over a0 .. a7 that end in a_i and hold it once, so the states after
// a prefix remember the letters it holds: about 2100 states from 73 rules. The alternative of
// `chain` tokens t adds one state per token, each with a row of its own on t.
std::string subsets_with_chain(int chain) {
    constexpr int n = 8;
    std::string text = "s :";
    for (int i = 0; i < n; ++i) text += (i == 0 ? " A" : " | A") + std::to_string(i);
    if (chain > 0) {
        text += " |";
        for (int k = 0; k < chain; ++k) text += " t";
    }
    text += " ;\n";
    for (int i = 0; i < n; ++i) {
        text += "A" + std::to_string(i) + " :";
        for (int j = 0; j < n; ++j)
            if (j != i) text += " a" + std::to_string(j) + " A" + std::to_string(i) + " |";
        text += " a" + std::to_string(i) + " ;\n";
    }
    return text;
}

TEST(PastTheOldLimits, StatesItemsAndCellsBeyond32767DecodeToTheirActions) {
    Diagnostics d;
    const Grammar base_grammar = build_grammar(subsets_with_chain(0));
    const int base_states = lr0(base_grammar).nstates;
    const int chain = 32768 - base_states + 2000;

    const Grammar g = build_grammar(subsets_with_chain(chain));
    const Lr0 a = lr0(g);
    const Lalr la = lalr(g, a);
    const ParseActions p = make_parser(d, g, a, la);
    const Tables c = compact(d, g, a.nstates, la, p);
    EXPECT_GT(a.nstates, 32767 + 1900);
    std::set<std::vector<int>> kernels;  // each state once
    for (const core& state : a.states)
        ASSERT_TRUE(kernels.insert({state.items.begin(), state.items.end()}).second)
            << "state " << state.number;
    EXPECT_GT(g.nitems, 32767);
    EXPECT_GT(c.packed.high, 32767);
    test::expect_tables_decode(g, la, p, c);
    test::expect_wide_tables_decode(g, la, p, c);
}

}  // namespace
}  // namespace grelk
