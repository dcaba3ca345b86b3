// limits_test.cpp: the state limit at its exact edge. The other capacity limits are shown
// end to end by tests/reliability/reliability.py; a grammar with 32767 states cannot get
// through the table packing, so this edge is shown on the automaton phase alone.

#include <gtest/gtest.h>

#include <string>

#include "automaton/lr0.h"
#include "grammar_builder.h"

namespace grelk {
namespace {

using test::build_grammar;
using test::MemStream;

// A_i derives the words over a0 .. a7 that end in a_i and hold it once, so the states after
// a prefix remember the letters it holds: 2106 states from 73 rules. The alternative of
// `chain` tokens t adds one state per token.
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

struct Built {
    int status = 0;
    int nstates = 0;
    std::string err;
};

Built build_states(int chain) {
    const Grammar g = build_grammar(subsets_with_chain(chain));
    MemStream err;
    Diagnostics d;
    d.err = err.fp();
    d.myname = "grelk";
    Built b;
    try {
        b.nstates = lr0(d, g).nstates;
    } catch (const RunEnd& end) {
        b.status = end.status;
    }
    b.err = err.text();
    return b;
}

TEST(Limits, StatesReachExactly32767AndNotOneMore) {
    const Built base = build_states(0);
    ASSERT_EQ(base.status, 0);
    ASSERT_LT(base.nstates, MAXSHORT);
    const int chain = MAXSHORT - base.nstates;

    const Built full = build_states(chain);
    EXPECT_EQ(full.status, 0);
    EXPECT_EQ(full.err, "");
    EXPECT_EQ(full.nstates, 32767);

    const Built over = build_states(chain + 1);
    EXPECT_EQ(over.status, 2);
    EXPECT_EQ(over.err, "grelk: f - too many states\n");
}

}  // namespace
}  // namespace grelk
