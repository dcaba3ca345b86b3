// verbose_test.cpp: the state report.

#include "report/verbose.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "base/diagnostics.h"
#include "decode_tables.h"
#include "grammar_builder.h"
#include "output/compact.h"
#include "report/explain.h"

namespace grelk {
namespace {

using test::build_grammar;
using test::Phases;

TEST(Verbose, SingleRuleGrammar) {
    const Phases ph(build_grammar("goal : x"));
    const std::string expected =
        "\f\n"
        "state 0\n"
        "\t$accept : . goal $end  (0)\n"
        "\n"
        "\tx  shift 1\n"
        "\t.  error\n"
        "\n"
        "\tgoal  goto 2\n"
        "\n"
        "\n"
        "state 1\n"
        "\tgoal : x .  (1)\n"
        "\n"
        "\t.  reduce 1\n"
        "\n"
        "\n"
        "state 2\n"
        "\t$accept : goal . $end  (0)\n"
        "\n"
        "\t$end  accept\n"
        "\n"
        "\n"
        "3 terminals, 2 nonterminals\n"
        "2 grammar rules, 3 states\n";
    EXPECT_EQ(ph.report(), expected);
    EXPECT_EQ(ph.err, "");
}

// E : E '+' E | x without precedence: the conflict line heads state 4, whose shift stays and
// whose reduction on '+' lost; the conflict summary precedes the totals.
TEST(Verbose, ShiftReduceConflict) {
    const Phases ph(build_grammar("E : E '+' E | x"));
    const std::string expected =
        "\f\n"
        "state 0\n"
        "\t$accept : . E $end  (0)\n"
        "\n"
        "\tx  shift 1\n"
        "\t.  error\n"
        "\n"
        "\tE  goto 2\n"
        "\n\n"
        "state 1\n"
        "\tE : x .  (2)\n"
        "\n"
        "\t.  reduce 2\n"
        "\n\n"
        "state 2\n"
        "\t$accept : E . $end  (0)\n"
        "\tE : E . '+' E  (1)\n"
        "\n"
        "\t$end  accept\n"
        "\t'+'  shift 3\n"
        "\t.  error\n"
        "\n\n"
        "state 3\n"
        "\tE : E '+' . E  (1)\n"
        "\n"
        "\tx  shift 1\n"
        "\t.  error\n"
        "\n"
        "\tE  goto 4\n"
        "\n\n"
        "4: shift/reduce conflict (shift 3, reduce 1) on '+'\n"
        "state 4\n"
        "\tE : E . '+' E  (1)\n"
        "\tE : E '+' E .  (1)\n"
        "\n"
        "\t'+'  shift 3\n"
        "\t$end  reduce 1\n"
        "\n\n"
        "State 4 contains 1 shift/reduce conflict.\n"
        "\n\n"
        "4 terminals, 2 nonterminals\n"
        "3 grammar rules, 5 states\n";
    EXPECT_EQ(ph.report(), expected);
}

// An empty rule in the closure, a reduce/reduce conflict, a rule never reduced and a
// reduction listed beside a shift.
TEST(Verbose, EmptyRulesAndRulesNeverReduced) {
    const Phases ph(build_grammar("S : A | B | C y ; A : x ; B : x ; C : "));
    const std::string expected =
        "\f\n"
        "state 0\n"
        "\t$accept : . S $end  (0)\n"
        "\tC : .  (6)\n"
        "\n"
        "\tx  shift 1\n"
        "\ty  reduce 6\n"
        "\n"
        "\tS  goto 2\n"
        "\tA  goto 3\n"
        "\tB  goto 4\n"
        "\tC  goto 5\n"
        "\n\n"
        "1: reduce/reduce conflict (reduce 4, reduce 5) on $end\n"
        "state 1\n"
        "\tA : x .  (4)\n"
        "\tB : x .  (5)\n"
        "\n"
        "\t.  reduce 4\n"
        "\n\n"
        "state 2\n"
        "\t$accept : S . $end  (0)\n"
        "\n"
        "\t$end  accept\n"
        "\n\n"
        "state 3\n"
        "\tS : A .  (1)\n"
        "\n"
        "\t.  reduce 1\n"
        "\n\n"
        "state 4\n"
        "\tS : B .  (2)\n"
        "\n"
        "\t.  reduce 2\n"
        "\n\n"
        "state 5\n"
        "\tS : C . y  (3)\n"
        "\n"
        "\ty  shift 6\n"
        "\t.  error\n"
        "\n\n"
        "state 6\n"
        "\tS : C y .  (3)\n"
        "\n"
        "\t.  reduce 3\n"
        "\n\n"
        "Rules never reduced:\n"
        "\tB : x  (5)\n"
        "\n\n"
        "State 1 contains 1 reduce/reduce conflict.\n"
        "\n\n"
        "4 terminals, 5 nonterminals\n"
        "7 grammar rules, 7 states\n";
    EXPECT_EQ(ph.report(), expected);
}

// The state block of a report, from its "state N" line to the blank lines before the next.
std::string state_block(const std::string& report, int state) {
    const std::string head = "state " + std::to_string(state) + "\n";
    const std::size_t begin = report.find(head);
    if (begin == std::string::npos) return "";
    return report.substr(begin, report.find("\n\n\n", begin) + 1 - begin);
}

TEST(Verbose, PrecedenceRemovalsAreNotConflicts) {
    struct Case {
        const char* declaration;
        const char* state4;
    };
    const std::vector<Case> cases = {
        {"%left '+'", "state 4\n\tE : E . '+' E  (1)\n\tE : E '+' E .  (1)\n\n\t.  reduce 1\n"},
        {"%right '+'",
         "state 4\n\tE : E . '+' E  (1)\n\tE : E '+' E .  (1)\n\n\t'+'  shift 3\n"
         "\t$end  reduce 1\n"},
        // '+' is an error after E '+' E: the reduction is listed on $end alone.
        {"%nonassoc '+'",
         "state 4\n\tE : E . '+' E  (1)\n\tE : E '+' E .  (1)\n\n\t$end  reduce 1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.declaration);
        const Phases ph(build_grammar("E : E '+' E | x", {c.declaration}));
        const std::string report = ph.report();
        EXPECT_EQ(state_block(report, 4), c.state4);
        EXPECT_EQ(report.find("conflict"), std::string::npos);
    }
}

TEST(Verbose, StateWhoseReductionsWereAllRemovedWritesError) {
    // After y, the shift of '+' outranks A : y (the level of y), whose only lookahead is '+'.
    const Phases ph(build_grammar("S : y '+' z | A '+' x ; A : y", {"%left y", "%left '+'"}));
    const std::string report = ph.report();
    EXPECT_EQ(state_block(report, 1),
              "state 1\n\tS : y . '+' z  (1)\n\tA : y .  (3)\n\n\t'+'  shift 4\n\t.  error\n");
    EXPECT_EQ(report.find("conflict"), std::string::npos);
    EXPECT_NE(report.find("Rules never reduced:\n\tA : y  (3)\n"), std::string::npos);
}

// The lines of a report that begin with a state number: its conflict lines and their notes.
std::vector<std::string> conflict_lines(const std::string& report) {
    static const std::regex numbered("^[0-9]+: .*");
    std::vector<std::string> lines;
    for (std::size_t at = 0, end = 0; at < report.size(); at = end + 1) {
        end = report.find('\n', at);
        std::string line = report.substr(at, end - at);
        if (std::regex_match(line, numbered)) lines.push_back(std::move(line));
    }
    return lines;
}

// A rule loses to the shift, then a later rule wins over the shift by precedence (the later
// rule is reduced) or %nonassoc removes the shift (nothing is left on the token).
TEST(Verbose, EveryCountedConflictHasItsLineNamingWhatIsKept) {
    struct Case {
        const char* rules;
        std::vector<std::string> declarations;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"s : 'a' p | x '+' 'c' ; m : ; p : m '+' | '+' 'b' ; x : 'a'",
         {"%left '+'", "%left 'a'"},
         {"1: shift/reduce conflict (reduce 6, reduce 3) on '+'",
          "1: note: rule 3 lost to shift 4, and rule 6 wins over the shift by precedence: the "
          "later rule 6 is reduced"}},
        // ... and a third rule then loses to the one kept.
        {"s : 'a' p | x '+' 'c' | y '+' 'd' ; m : ; p : m '+' | '+' 'b' ; x : 'a' ; y : 'a'",
         {"%left '+'", "%left 'a'"},
         {"1: shift/reduce conflict (reduce 7, reduce 4) on '+'",
          "1: note: rule 4 lost to shift 5, and rule 7 wins over the shift by precedence: the "
          "later rule 7 is reduced",
          "1: reduce/reduce conflict (reduce 7, reduce 8) on '+'"}},
        // The empty rule keeps '<' from being an error: the state reduces by default.
        {"s : e ; m : ; e : e '<' e | e m '<' 'z' | 'a'",
         {"%nonassoc '<'"},
         {"3: shift/reduce conflict (shift 4, reduce 2) on '<'",
          "6: shift/reduce conflict (reduce 3, reduce 2) on '<'",
          "6: note: rule 2 lost to shift 4, which %nonassoc removes: rule 3 is reduced by "
          "default"}},
        // A level of %precedence settles nothing between equals.
        {"E : E '+' E | x",
         {"%precedence '+'"},
         {"4: shift/reduce conflict (shift 3, reduce 1) on '+'"}},
        // With a shift beside it there is no default reduction: the token is an error.
        {"s : e ; m : ; e : e '<' e | e '<' e '!' | e m '<' 'z' | 'a'",
         {"%nonassoc '<'"},
         {"3: shift/reduce conflict (shift 4, reduce 2) on '<'",
          "6: shift/reduce conflict (error, reduce 2) on '<'",
          "6: note: rule 2 lost to shift 4, which %nonassoc removes: '<' is an error here",
          "6: shift/reduce conflict (shift 8, reduce 3) on '!'"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rules);
        const Phases ph(build_grammar(c.rules, c.declarations));
        EXPECT_EQ(conflict_lines(ph.report()), c.lines);
    }
}

// The blocks of -x in the report name the program "grelk", however it was run; on the
// standard error they name it as run, as every message does.
TEST(Verbose, ExplanationsInTheReportDoNotDependOnTheProgramPath) {
    const Phases ph(build_grammar("E : E '+' E | x"));
    test::MemStream err;
    Diagnostics d;
    d.err = err.fp();
    d.myname = "/opt/tools/grelk-2";
    const Explanations ex = explain(d, ph.g, ph.a, ph.p);
    test::MemStream report;
    Writer w;
    w.fp = report.fp();
    verbose(w, ph.g, ph.a, ph.la, ph.p, ex);
    const std::string text = report.text();
    EXPECT_NE(text.find("\n4: shift/reduce conflict (shift 3, reduce 1) on '+'\n"
                        "grelk: state 4: shift/reduce conflict on '+'\n  example: "),
              std::string::npos);
    EXPECT_EQ(text.find("/opt/tools"), std::string::npos);
    EXPECT_EQ(err.text().rfind("/opt/tools/grelk-2: state 4: shift/reduce conflict on '+'\n", 0),
              0u);
}

// A small grammar drawn at random, with random precedence lines and %prec: the actions on a
// token then meet in every order that settling knows.
std::string random_rules(std::mt19937& random, std::vector<std::string>& declarations) {
    const std::vector<std::string> tokens = {"'a'", "'b'", "'+'", "'*'", "'<'"};
    const std::vector<std::string> nonterminals = {"s", "A", "B", "C"};
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    std::vector<std::string> lines(pick(4));
    for (const std::string& t : tokens) {
        if (lines.empty() || pick(5) < 2) continue;
        std::string& line = lines[pick(static_cast<int>(lines.size()))];
        if (line.empty()) {
            line = std::vector<std::string>{"%left", "%right", "%nonassoc", "%precedence"}[pick(4)];
        }
        line += " " + t;
    }
    declarations.clear();
    for (const std::string& line : lines) {
        if (!line.empty()) declarations.push_back(line);
    }
    std::string rules;
    for (const std::string& lhs : nonterminals) {
        rules += lhs + " :";
        for (int alt = pick(3); alt >= 0; --alt) {
            for (int n = pick(4); n > 0; --n) {
                rules += " " + (pick(3) < 2 ? tokens[pick(5)] : nonterminals[pick(4)]);
            }
            if (pick(8) == 0) rules += " %prec " + tokens[pick(5)];
            rules += alt > 0 ? " |" : " ;\n";
        }
    }
    return rules;
}

// On random grammars: every conflict counted has its line, of its kind, and the action it
// names as kept is what the packed tables do on the token; a block of -x explains it, with
// the rule that lost and the action kept.
TEST(Verbose, ConflictLinesNameWhatTheTablesDo) {
    static const std::regex line_form(
        R"(([0-9]+): (shift|reduce)/reduce conflict \((.+), reduce ([0-9]+)\) on (.+))");
    std::mt19937 random(24);
    for (int n = 0; n < 1000; ++n) {
        std::vector<std::string> declarations;
        const std::string rules = random_rules(random, declarations);
        SCOPED_TRACE(rules);
        const Phases ph(build_grammar(rules, declarations));
        const Grammar& g = ph.g;
        std::vector<int> yydefred;
        for (int r : ph.p.defred) yydefred.push_back(r != 0 ? r - 2 : 0);
        Diagnostics quiet;
        const Tables tables = compact(quiet, g, ph.a.nstates, ph.la, ph.p);
        test::MemStream err;
        Diagnostics d;
        d.err = err.fp();
        d.myname = "grelk";
        const Explanations ex = explain(d, g, ph.a, ph.p);

        std::map<std::pair<int, bool>, int> counted;  // (state, shift/reduce): lines
        for (const std::string& line : conflict_lines(ph.report())) {
            std::smatch m;
            if (!std::regex_match(line, m, line_form)) continue;
            SCOPED_TRACE(line);
            const int state = std::stoi(m[1]);
            const bool shift_reduce = m[2] == "shift";
            const std::string kept = m[3];
            const int lost = std::stoi(m[4]) + 2;
            const int token = ph.sym(m[5].str());
            ++counted[{state, shift_reduce}];
            const std::string does = test::decode_action(tables.packed, ph.a.nstates, state,
                                                         g.symbol_value[token], yydefred);
            if (kept == "accept") {
                EXPECT_TRUE(state == ph.p.final_state && token == 0);
            } else if (kept.rfind("reduce ", 0) == 0) {
                EXPECT_TRUE(does == kept || does == "default " + kept.substr(7)) << does;
            } else {
                EXPECT_EQ(does, kept);
            }
            const auto block = std::find_if(
                ex.conflicts.begin(), ex.conflicts.end(), [&](const ConflictExplanation& c) {
                    return c.state == state && c.token == token && c.shift_reduce == shift_reduce;
                });
            ASSERT_NE(block, ex.conflicts.end());
            auto has = [&](bool shift, int rule) {
                return std::any_of(block->actions.begin(), block->actions.end(),
                                   [&](const ConflictAction& a) {
                                       return a.shift == shift && (shift || a.rule == rule);
                                   });
            };
            EXPECT_TRUE(has(false, lost));
            if (kept.rfind("reduce ", 0) == 0) {
                // the rule kept is in the block, unless the state reduces it by default
                const int rule = std::stoi(kept.substr(7)) + 2;
                EXPECT_TRUE(has(false, rule) || rule == ph.p.defred[state]);
            } else if (kept != "error") {
                EXPECT_TRUE(block->actions[0].shift);  // the shift or the acceptance
            }
        }
        for (int s = 0; s < ph.a.nstates; ++s) {
            SCOPED_TRACE("state " + std::to_string(s));
            EXPECT_EQ((counted[{s, true}]), ph.p.SRconflicts[s]);
            EXPECT_EQ((counted[{s, false}]), ph.p.RRconflicts[s]);
        }
    }
}

}  // namespace
}  // namespace grelk
