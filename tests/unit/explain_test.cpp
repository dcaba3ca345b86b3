// explain_test.cpp: the examples of conflicts, checked against two oracles that know nothing
// of the search: a parser run on the example's prefix, and a recognizer of sentential forms.

#include "report/explain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "base/defs.h"
#include "grammar_builder.h"

namespace grelk {
namespace {

using test::build_grammar;
using test::MemStream;
using test::Phases;

Explanations explain_quietly(const Phases& ph) {
    MemStream err;
    Diagnostics d;
    d.err = err.fp();
    d.myname = "grelk";
    return explain(d, ph.g, ph.a, ph.p);
}

int successor(const Phases& ph, int state, int symbol) {
    for (const shifts& sp : ph.a.shift_list) {
        if (sp.number != state) continue;
        for (int16_t t : sp.targets) {
            if (ph.a.states[t].accessing_symbol == symbol) return t;
        }
    }
    return -1;
}

// The states the prefix passes through from state 0, or an empty list when it is not a path.
std::vector<int> run_prefix(const Phases& ph, const std::vector<int>& prefix) {
    std::vector<int> stack{0};
    for (int X : prefix) {
        const int t = successor(ph, stack.back(), X);
        if (t < 0) return {};
        stack.push_back(t);
    }
    return stack;
}

// Whether the parser, its stack holding `stack`, can go on from `act` to shift `token`. After
// the action every action on the token is tried, whether the parser builder kept it or not,
// so that the conflicts of later states do not hide a way on.
bool shifts_token(const Phases& ph, std::vector<int> stack, const ConflictAction& act, int token,
                  int budget = 200) {
    if (act.shift) {
        const int top = stack.back();
        return successor(ph, top, token) >= 0 || (top == ph.p.final_state && token == 0);
    }
    const Grammar& g = ph.g;
    const int length = g.rrhs[act.rule + 1] - g.rrhs[act.rule] - 1;
    if (static_cast<int>(stack.size()) <= length) return false;
    stack.resize(stack.size() - length);
    const int next = successor(ph, stack.back(), g.rlhs[act.rule]);
    if (next < 0) return false;
    stack.push_back(next);
    if (budget == 0) return false;
    const int top = stack.back();
    if (top == ph.p.final_state && token == 0) return true;
    std::set<std::pair<bool, int>> tried;
    for (const action& x : ph.p.parser[top]) {
        if (x.symbol != token) continue;
        const ConflictAction then{x.action_code == SHIFT, x.number};
        if (!tried.insert({then.shift, then.rule}).second) continue;
        if (shifts_token(ph, stack, then, token, budget - 1)) return true;
    }
    if (ph.p.parser[top].empty() && ph.p.defred[top] != 0) {  // a list left out: one row
        std::vector<int> lookaheads;
        ph.la.LAsets.members(ph.la.LA[ph.la.first_row[top]], lookaheads);
        if (std::find(lookaheads.begin(), lookaheads.end(), token) != lookaheads.end())
            return shifts_token(ph, stack, {false, ph.p.defred[top]}, token, budget - 1);
    }
    return false;
}

// Whether `form` (grammar symbols, no $end) is a sentential form: an Earley recognizer in
// which a symbol of the input, terminal or not, is scanned where it is expected.
bool sentential(const Phases& ph, const std::vector<int>& form) {
    const Grammar& g = ph.g;
    struct Item {
        int rule, dot, origin;
        bool operator<(const Item& o) const {
            return std::tie(rule, dot, origin) < std::tie(o.rule, o.dot, o.origin);
        }
    };
    const std::size_t n = form.size();
    std::vector<std::set<Item>> sets(n + 1);
    std::vector<std::vector<Item>> work(n + 1);
    auto add = [&](std::size_t k, Item it) {
        if (sets[k].insert(it).second) work[k].push_back(it);
    };
    auto next_symbol = [&](const Item& it) { return g.ritem[g.rrhs[it.rule] + it.dot]; };
    add(0, {2, 0, 0});
    for (std::size_t k = 0; k <= n; ++k) {
        for (std::size_t w = 0; w < work[k].size(); ++w) {
            const Item it = work[k][w];
            const int X = next_symbol(it);
            if (X < 0 || X == 0) {  // complete, or before $end
                if (X == 0) continue;
                const int A = g.rlhs[it.rule];
                const std::vector<Item> origin(sets[it.origin].begin(), sets[it.origin].end());
                for (const Item& up : origin) {
                    if (next_symbol(up) == A) add(k, {up.rule, up.dot + 1, up.origin});
                }
                continue;
            }
            if (k < n && form[k] == X) add(k + 1, {it.rule, it.dot + 1, it.origin});
            if (X >= g.start_symbol) {
                for (int r = 3; r < g.nrules; ++r) {
                    if (g.rlhs[r] == X) add(k, {r, 0, static_cast<int>(k)});
                }
                // X may derive nothing here: the item goes past it at once
                if (ph.a.nullable[X]) add(k, {it.rule, it.dot + 1, it.origin});
            }
        }
    }
    return sets[n].count({2, 1, 0}) > 0;
}

std::vector<int> whole(const std::vector<int>& prefix, int token, const std::vector<int>& rest) {
    std::vector<int> form = prefix;
    if (token != 0) form.push_back(token);
    form.insert(form.end(), rest.begin(), rest.end());
    return form;
}

// Every action is possible on its example, every completed example is a sentential form, and
// one example serves all actions unless the coverage says otherwise.
void check_examples(const Phases& ph, const Explanations& ex) {
    ASSERT_FALSE(ex.conflicts.empty());
    for (const ConflictExplanation& c : ex.conflicts) {
        SCOPED_TRACE(c.text);
        const ConflictExamples& e = c.examples;
        ASSERT_EQ(e.derivations.size(), c.actions.size());
        if (e.coverage == Coverage::ONE_EXAMPLE) {
            EXPECT_EQ(e.examples.size(), 1u);
        }
        for (std::size_t k = 0; k < e.examples.size(); ++k) {
            const Example& example = e.examples[k];
            const std::vector<int> stack = run_prefix(ph, example.prefix);
            ASSERT_FALSE(stack.empty());
            EXPECT_EQ(stack.back(), c.state);
            // Completed only when the actions derived on it agree on the completion.
            bool agree = true;
            for (const Derivation& d : e.derivations) {
                if (d.example == static_cast<int>(k) && d.completion != example.completion) {
                    agree = false;
                }
            }
            if (agree) {
                EXPECT_TRUE(sentential(ph, whole(example.prefix, c.token, example.completion)));
            }
        }
        for (std::size_t k = 0; k < c.actions.size(); ++k) {
            const Derivation& d = e.derivations[k];
            const Example& example = e.examples.at(d.example);
            EXPECT_TRUE(shifts_token(ph, run_prefix(ph, example.prefix), c.actions[k], c.token))
                << "action " << k;
            EXPECT_TRUE(sentential(ph, whole(example.prefix, c.token, d.completion)))
                << "action " << k;
        }
    }
}

TEST(Explain, ExamplesHoldForEveryAction) {
    struct Case {
        const char* name;
        const char* rules;
        std::vector<std::string> declarations;
    };
    const std::vector<Case> cases = {
        {"operators", "e : e '+' e | e '*' e | '-' e | x", {}},
        {"operators with one level",
         "e : e '+' e | e '*' e | '-' e %prec U | x",
         {"%left '*'", "%right U"}},
        {"dangling else", "s : IF c s | IF c s ELSE s | x ; c : y", {}},
        {"nested lists", "p : p s | ; s : l ';' | x ; l : l ',' i | i | ; i : y | l x", {}},
        {"empty rules and labels",
         "stmt : IF expr stmt | IF expr stmt ELSE stmt | expr ';' | label stmt ;"
         "label : ID ':' | ID ':' ':' | ;"
         "expr : expr '+' expr | expr '<' expr | ID | name ; name : ID",
         {"%left '+'", "%nonassoc '<'"}},
        {"lookahead through empty rules",
         "s : a o 'z' | b 'z' | a 'o' 'o' ; a : 'q' ; b : 'q' ; o : | 'o'",
         {}},
        {"shift against two reductions", "s : e ';' ; e : e '+' e | a '+' e | x ; a : e", {}},
        {"acceptance", "s : t | u | 'x' ; t : s ; u : s", {}},
        {"merged contexts", "S : a A d | b B d | a B e | b A e ; A : c ; B : c", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Phases ph(build_grammar(c.rules, c.declarations));
        check_examples(ph, explain_quietly(ph));
    }
}

// A and B both reduce c; each rule is followed by d only after its own first token, so no
// input allows both, and each example fails the other rule.
TEST(Explain, MergedContextsGiveOneExamplePerRule) {
    const Phases ph(build_grammar("S : a A d | b B d | a B e | b A e ; A : c ; B : c"));
    const Explanations ex = explain_quietly(ph);
    ASSERT_EQ(ex.conflicts.size(), 2u);
    for (const ConflictExplanation& c : ex.conflicts) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.examples.coverage, Coverage::MERGED);
        ASSERT_EQ(c.examples.examples.size(), 2u);
        for (int k = 0; k < 2; ++k) {
            const std::vector<int> other = run_prefix(ph, c.examples.examples[1 - k].prefix);
            EXPECT_FALSE(shifts_token(ph, other, c.actions[k], c.token));
        }
        EXPECT_NE(c.text.find("merged in this state"), std::string::npos);
    }
}

// With the joint search cut short, every action still gets an example of its own on which it
// is possible, and the block says why there are several.
TEST(Explain, BoundedSearchFallsBackToOneExamplePerAction) {
    const Phases ph(build_grammar("s : e ';' ; e : x | n ; n : x"));
    const Explanations ex = explain_quietly(ph);
    ASSERT_EQ(ex.conflicts.size(), 1u);
    EXPECT_EQ(ex.conflicts[0].examples.coverage, Coverage::ONE_EXAMPLE);
    ExampleFinder finder(ph.g, ph.a);
    finder.joint_bound = 1;
    std::vector<ConflictAction> actions = ex.conflicts[0].actions;
    ConflictExplanation cut = ex.conflicts[0];
    cut.examples = finder.find(cut.state, cut.token, actions);
    EXPECT_EQ(cut.examples.coverage, Coverage::BOUND);
    EXPECT_EQ(cut.examples.examples.size(), 2u);
    check_examples(ph, Explanations{{cut}});
}

// A sentence the parser takes apart only through a long chain of states: the examples stay
// the shortest, and the search does not wander into the rest of the grammar.
TEST(Explain, ExamplesAreShortest) {
    const Phases ph(
        build_grammar("s : a s | IF c s | IF c s ELSE s | x ; a : y | a z ; c : w | w w"));
    const Explanations ex = explain_quietly(ph);
    ASSERT_EQ(ex.conflicts.size(), 1u);
    const Example& e = ex.conflicts[0].examples.examples.at(0);
    std::vector<std::string> names;
    for (int X : e.prefix) names.push_back(ph.g.symbol_name[X]);
    // One if inside another: the outer one is still open when ELSE comes.
    EXPECT_EQ(names, (std::vector<std::string>{"IF", "c", "IF", "c", "s"}));
    check_examples(ph, ex);
}

}  // namespace
}  // namespace grelk
