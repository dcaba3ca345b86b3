// mkpar_test.cpp: action lists, conflict resolution, rules never reduced, default reductions.

#include "automaton/mkpar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grammar_builder.h"

namespace grelk {
namespace {

using test::build_grammar;
using test::Phases;

// One state's actions as "token shift N" / "token reduce R" (table rule numbers), with
// " (lost)" for a lost conflict and " (removed)" for a precedence removal.
std::vector<std::string> describe(const Phases& ph, int state) {
    std::vector<std::string> out;
    for (const action& x : ph.p.parser[state]) {
        std::string s = ph.g.symbol_name[x.symbol];
        s += x.action_code == SHIFT ? " shift " + std::to_string(x.number)
                                    : " reduce " + std::to_string(x.number - 2);
        if (x.suppressed == LOST_CONFLICT) s += " (lost)";
        if (x.suppressed == REMOVED_BY_PREC) s += " (removed)";
        out.push_back(s);
    }
    return out;
}

// The state entered from `from` on the symbol named `name`.
int go(const Phases& ph, int from, std::string_view name) {
    const int symbol = ph.sym(name);
    for (int t : ph.a.shift_list[ph.la.shift_table[from]].targets) {
        if (ph.la.accessing_symbol[t] == symbol) return t;
    }
    ADD_FAILURE() << "no transition on " << name << " from " << from;
    return 0;
}

// Groups settled alone: each action's level, and what stays ("A"ctive, "L"ost, "R"emoved).
TEST(MakeParser, SettlesAGroupAgainstThePreferredAction) {
    struct Case {
        const char* name;
        std::vector<int> prec;  // the first action shifts unless `accepting`, the others reduce
        Assoc assoc;
        bool accepting;
        const char* after;
        int SRcount;
        int RRcount;
        bool nonassoc_error;
    };
    const std::vector<Case> cases = {
        {"no levels", {0, 0}, Assoc::TOKEN, false, "AL", 1, 0, false},
        {"left reduces", {1, 1}, Assoc::LEFT, false, "RA", 0, 0, false},
        {"right shifts", {1, 1}, Assoc::RIGHT, false, "AR", 0, 0, false},
        {"nonassoc leaves nothing", {1, 1}, Assoc::NONASSOC, false, "RR", 0, 0, true},
        {"precedence without associativity", {1, 1}, Assoc::PRECEDENCE, false, "AL", 1, 0, false},
        {"precedence still orders levels", {1, 2}, Assoc::PRECEDENCE, false, "RA", 0, 0, false},
        // The removed shift stays preferred: a later rule above it still wins.
        {"nonassoc then higher rule", {1, 1, 2}, Assoc::NONASSOC, false, "RRA", 0, 0, false},
        {"nonassoc then rule without level", {1, 1, 0}, Assoc::NONASSOC, false, "RRL", 1, 0, false},
        // A rule lost to the shift before a later rule took the token from the shift.
        {"later rule takes it", {1, 0, 2}, Assoc::LEFT, false, "RLA", 1, 0, false},
        {"reductions after a winner", {1, 1, 0, 5}, Assoc::LEFT, false, "RALL", 0, 2, false},
        {"acceptance", {0, 1, 2}, Assoc::TOKEN, true, "ALL", 2, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<action> group(c.prec.size());
        for (std::size_t k = 0; k < group.size(); ++k) {
            group[k].symbol = 40;
            group[k].number = static_cast<int>(k) + 3;
            group[k].action_code = k == 0 && !c.accepting ? SHIFT : REDUCE;
        }
        const Settlement settled =
            settle_group(0, group, c.prec, static_cast<uint8_t>(c.assoc), c.accepting);
        std::string after;
        for (const action& x : group) after += "ALR"[x.suppressed];
        EXPECT_EQ(after, c.after);
        EXPECT_EQ(settled.SRcount, c.SRcount);
        EXPECT_EQ(settled.RRcount, c.RRcount);
        EXPECT_EQ(settled.nonassoc_error, c.nonassoc_error);
    }
}

// E : E '+' E | x. States: 0, 1 (x), 2 (E, final), 3 (E '+'), 4 (E '+' E): in state 4 the
// shift of '+' meets the reduction by rule 1.
TEST(MakeParser, PrecedenceResolvesTheOperatorConflict) {
    struct Case {
        std::vector<std::string> declarations;
        std::vector<std::string> state4;
        int SRtotal;
        int defred4;  // table rule number, -2 for none
        const char* err;
    };
    const std::vector<Case> cases = {
        {{},
         {"$end reduce 1", "'+' shift 3", "'+' reduce 1 (lost)"},
         1,
         -2,
         "grelk: 1 shift/reduce conflict.\n"},
        {{"%left '+'"}, {"$end reduce 1", "'+' shift 3 (removed)", "'+' reduce 1"}, 0, 1, ""},
        {{"%right '+'"}, {"$end reduce 1", "'+' shift 3", "'+' reduce 1 (removed)"}, 0, -2, ""},
        // Nothing is left on '+', so it must be an error: no default reduction.
        {{"%nonassoc '+'"},
         {"$end reduce 1", "'+' shift 3 (removed)", "'+' reduce 1 (removed)"},
         0,
         -2,
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.declarations.empty() ? "no precedence" : c.declarations[0]);
        const Phases ph(build_grammar("E : E '+' E | x", c.declarations));
        ASSERT_EQ(ph.a.nstates, 5);
        EXPECT_EQ(ph.p.final_state, 2);
        EXPECT_EQ(describe(ph, 4), c.state4);
        EXPECT_EQ(ph.p.SRtotal, c.SRtotal);
        EXPECT_EQ(ph.p.SRconflicts[4], c.SRtotal);
        EXPECT_EQ(ph.p.RRtotal, 0);
        EXPECT_EQ(ph.p.defred[4], c.defred4 + 2);
        EXPECT_EQ(ph.p.defred[1], 4);  // E : x
        EXPECT_EQ(ph.err, c.err);
    }
}

TEST(MakeParser, HigherPrecedenceWinsEitherWay) {
    // E '*' E . with '+' next reduces (the rule binds tighter); E '+' E . with '*' shifts.
    const Phases ph(build_grammar("E : E '+' E | E '*' E | x", {"%left '+'", "%left '*'"}));
    const int plus = go(ph, go(ph, 0, "E"), "'+'");
    const int times = go(ph, go(ph, 0, "E"), "'*'");
    EXPECT_EQ(describe(ph, go(ph, plus, "E")),
              (std::vector<std::string>{"$end reduce 1", "'+' shift 3 (removed)", "'+' reduce 1",
                                        "'*' shift 4", "'*' reduce 1 (removed)"}));
    EXPECT_EQ(describe(ph, go(ph, times, "E")),
              (std::vector<std::string>{"$end reduce 2", "'+' shift 3 (removed)", "'+' reduce 2",
                                        "'*' shift 4 (removed)", "'*' reduce 2"}));
    EXPECT_EQ(ph.err, "");
}

// After E '+' E both E : E '+' E and F : E '+' E are complete with '+' ahead, listed after
// the shift of '+' (into the nested state 9). Each later reduction meets the action that
// has won so far.
TEST(MakeParser, LaterReductionsMeetTheWinnerSoFar) {
    struct Case {
        const char* f_rule;
        std::vector<std::string> declarations;
        std::vector<std::string> actions;
        int RRtotal;
        int defred;  // table rule number, -2 for none
    };
    const std::vector<Case> cases = {
        // The first reduction beats the shift; the second conflicts with that reduction.
        {"F : E '+' E",
         {"%left '+'"},
         {"$end reduce 3", "'+' shift 9 (removed)", "'+' reduce 3", "'+' reduce 5 (lost)"},
         1,
         3},
        // Non-associative: the shift stays preferred and removes the second reduction too.
        {"F : E '+' E",
         {"%nonassoc '+'"},
         {"$end reduce 3", "'+' shift 9 (removed)", "'+' reduce 3 (removed)",
          "'+' reduce 5 (removed)"},
         0,
         -2},  // '+' is an error here
        // ... unless the second reduction binds tighter than the shift.
        {"F : E '+' E %prec HIGH",
         {"%nonassoc '+'", "%left HIGH"},
         {"$end reduce 3", "'+' shift 9 (removed)", "'+' reduce 3 (removed)", "'+' reduce 5"},
         0,
         -2},  // two rules are active
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.declarations.back());
        const std::string rules = std::string("S : E | F '+' x ; E : E '+' E | x ; ") + c.f_rule;
        const Phases ph(build_grammar(rules, c.declarations));
        const int s = go(ph, go(ph, go(ph, 0, "E"), "'+'"), "E");
        EXPECT_EQ(describe(ph, s), c.actions);
        EXPECT_EQ(ph.p.RRtotal, c.RRtotal);
        EXPECT_EQ(ph.p.SRtotal, 0);
        EXPECT_EQ(ph.p.defred[s], c.defred + 2);
    }
}

TEST(MakeParser, LalrButNotSlrHasNoConflict) {
    const Phases ph(build_grammar("S : L '=' R | R ; L : '*' R | id ; R : L"));
    EXPECT_EQ(ph.p.SRtotal + ph.p.RRtotal, 0);
    EXPECT_EQ(ph.p.nunused, 0);
    EXPECT_EQ(ph.err, "");
}

TEST(MakeParser, MergedLr1StatesGiveReduceReduceConflicts) {
    // LR(1) but not LALR(1): the states after "a c" and "b c" merge, and both A : c and
    // B : c then have the lookaheads d and e.
    const Phases ph(build_grammar("S : a A d | b B d | a B e | b A e ; A : c ; B : c"));
    const int merged = go(ph, go(ph, 0, "a"), "c");
    EXPECT_EQ(go(ph, go(ph, 0, "b"), "c"), merged);
    EXPECT_EQ(describe(ph, merged), (std::vector<std::string>{"d reduce 5", "d reduce 6 (lost)",
                                                              "e reduce 5", "e reduce 6 (lost)"}));
    EXPECT_EQ(ph.p.RRconflicts[merged], 2);
    EXPECT_EQ(ph.p.RRtotal, 2);
    EXPECT_EQ(ph.p.defred[merged], 5 + 2);  // the active reductions are all by A : c
    // B : c is never reduced; its line comes before the summary.
    EXPECT_EQ(ph.err, "grelk: 1 rule never reduced\ngrelk: 2 reduce/reduce conflicts.\n");
}

TEST(MakeParser, AcceptWinsOnEndInTheFinalState) {
    // Both empty rules reduce on $end in the final state: the first stays as it is, the
    // second counts as a conflict with the accept.
    const Phases ph(build_grammar("goal : goal A | goal B | x ; A : ; B : "));
    ASSERT_EQ(ph.p.final_state, 2);
    EXPECT_EQ(describe(ph, 2), (std::vector<std::string>{"$end reduce 4", "$end reduce 5 (lost)"}));
    EXPECT_EQ(ph.p.SRconflicts[2], 1);
    EXPECT_EQ(ph.p.RRtotal, 0);
    EXPECT_EQ(ph.err, "grelk: 1 rule never reduced\ngrelk: 1 shift/reduce conflict.\n");
    const std::string report = ph.report();
    EXPECT_NE(report.find("\n\n2: shift/reduce conflict (accept, reduce 5) on $end\nstate 2\n"),
              std::string::npos);
}

TEST(MakeParser, DanglingElseKeepsTheShift) {
    const Phases ph(build_grammar("S : if E then S | if E then S else S | other ; E : e"));
    EXPECT_EQ(ph.p.SRtotal, 1);
    EXPECT_EQ(ph.p.RRtotal, 0);
    const int s = go(ph, go(ph, go(ph, go(ph, 0, "if"), "E"), "then"), "S");
    EXPECT_EQ(describe(ph, s),
              (std::vector<std::string>{"$end reduce 1", "else shift 8", "else reduce 1 (lost)"}));
    EXPECT_EQ(ph.err, "grelk: 1 shift/reduce conflict.\n");
}

TEST(MakeParser, BothSummariesAndPlurals) {
    // Two operator conflicts and a reduce/reduce conflict between two rules for x.
    const Phases ph(build_grammar("S : E | F ; E : E '+' E | E '-' E | x ; F : x"));
    EXPECT_EQ(ph.p.SRtotal, 4);
    EXPECT_EQ(ph.p.RRtotal, 1);
    EXPECT_EQ(ph.err,
              "grelk: 1 rule never reduced\n"
              "grelk: 4 shift/reduce conflicts, 1 reduce/reduce conflict.\n");
    const Phases two(build_grammar("S : A | B | C ; A : x ; B : x ; C : x"));
    EXPECT_EQ(two.err, "grelk: 2 rules never reduced\ngrelk: 2 reduce/reduce conflicts.\n");
    EXPECT_EQ(two.p.rules_used, (std::vector<int>{0, 0, 0, 1, 1, 1, 1, 0, 0}));
}

// A state that shifts no token and reduces one rule lists nothing: its default reduction
// stands for the list (and the tables and the report come out as from the list).
TEST(MakeParser, DefaultReductions) {
    struct Case {
        const char* rules;
        const char* path;  // symbols from state 0 to the state checked
        int defred;        // table rule number, -2 for none
        std::vector<std::string> listed;
    };
    const std::vector<Case> cases = {
        {"S : A y | A z ; A : x", "x", 3, {}},                 // one rule on several tokens
        {"S : A error ; A : x", "x", -2, {"error reduce 2"}},  // only on error
        // two rules, one of them on error
        {"S : A error | B y ; A : x ; B : x", "x", -2, {"error reduce 3", "y reduce 4"}},
        {"S : x | x y", "x", -2, {"$end reduce 1", "y shift 3"}},  // a shift
        // two rules on different tokens
        {"S : A y | B z ; A : x ; B : x", "x", -2, {"y reduce 3", "z reduce 4"}},
        {"S : S A | x ; A : ", "S", 3, {"$end reduce 3"}},  // the final state
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rules);
        const Phases ph(build_grammar(c.rules));
        const int s = go(ph, 0, c.path);
        EXPECT_EQ(ph.p.defred[s], c.defred + 2);
        EXPECT_EQ(describe(ph, s), c.listed);
        EXPECT_EQ(ph.p.nunused, 0);
    }
}

TEST(MakeParser, NonassocLeavesTheTokenAnError) {
    // In the state after E '<' E, '<' keeps no action, so "x < x < x" must fail there; the
    // state has no default reduction although its active actions all reduce by E : E '<' E.
    const Phases ph(build_grammar("E : E '<' E | E '+' E | x", {"%left '+'", "%nonassoc '<'"}));
    const int s = go(ph, go(ph, go(ph, 0, "E"), "'<'"), "E");
    EXPECT_EQ(describe(ph, s),
              (std::vector<std::string>{"$end reduce 1", "'+' shift 3 (removed)", "'+' reduce 1",
                                        "'<' shift 4 (removed)", "'<' reduce 1 (removed)"}));
    EXPECT_EQ(ph.p.defred[s], 0);
    EXPECT_EQ(ph.p.defred[go(ph, 0, "x")], 5);  // other states keep theirs
    EXPECT_EQ(ph.p.nunused, 0);
    EXPECT_EQ(ph.err, "");
}

}  // namespace
}  // namespace grelk
