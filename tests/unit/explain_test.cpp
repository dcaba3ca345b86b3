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
#include "report/fixes.h"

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

// Whether the parser, its stack the states of `prefix`, can take `act` with `token` next and
// then read `rest` (grammar symbols, terminal or not) and $end to the acceptance: a search of
// the LR(0) automaton that shifts each symbol of the input and reduces wherever a rule is
// complete, so that the input is one on which the action's derivation completes.
bool completes(const Phases& ph, const std::vector<int>& prefix, const ConflictAction& act,
               int token, const std::vector<int>& rest) {
    const Grammar& g = ph.g;
    std::vector<int> input = rest;
    if (token != 0) input.insert(input.begin(), token);
    input.push_back(0);
    const std::vector<int> accepting{0, ph.p.final_state};
    std::vector<int> stack = run_prefix(ph, prefix);
    auto reduce = [&](std::vector<int>& st, int rule) {
        const auto length = static_cast<std::size_t>(g.rrhs[rule + 1] - g.rrhs[rule] - 1);
        if (st.size() <= length) return false;
        st.resize(st.size() - length);
        const int to = successor(ph, st.back(), g.rlhs[rule]);
        if (to < 0) return false;
        st.push_back(to);
        return true;
    };
    std::size_t at = 0;  // into input
    if (act.shift && token == 0) return stack == accepting && rest.empty();
    if (act.shift) {
        const int to = successor(ph, stack.back(), token);
        if (to < 0) return false;
        stack.push_back(to);
        at = 1;
    } else if (!reduce(stack, act.rule)) {
        return false;
    }
    std::set<std::pair<std::vector<int>, std::size_t>> seen;
    std::vector<std::pair<std::vector<int>, std::size_t>> pending{{stack, at}};
    const std::size_t deepest = prefix.size() + input.size() + 32;
    while (!pending.empty() && seen.size() < 200000) {
        auto [st, i] = pending.back();
        pending.pop_back();
        if (st.size() > deepest || !seen.insert({st, i}).second) continue;
        if (input[i] == 0 && st == accepting) return true;
        if (input[i] != 0) {
            const int to = successor(ph, st.back(), input[i]);
            if (to >= 0) {
                std::vector<int> next = st;
                next.push_back(to);
                pending.push_back({next, i + 1});
            }
        }
        for (const reductions& rp : ph.a.reduction_list) {
            if (rp.number != st.back()) continue;
            for (int rule : rp.rules) {
                std::vector<int> next = st;
                if (reduce(next, rule)) pending.push_back({next, i});
            }
        }
    }
    return false;
}

std::vector<int> whole(const std::vector<int>& prefix, int token, const std::vector<int>& rest) {
    std::vector<int> form = prefix;
    if (token != 0) form.push_back(token);
    form.insert(form.end(), rest.begin(), rest.end());
    return form;
}

// Every action is possible on its example, every completed example is a sentential form, and
// one example serves all actions unless the coverage says otherwise. Unless the search was cut
// short, every action completes the input its derivation shows; one example is one input on
// which every action completes, and examples per action are each completed.
void check_examples(const Phases& ph, const Explanations& ex) {
    ASSERT_FALSE(ex.conflicts.empty());
    for (const ConflictExplanation& c : ex.conflicts) {
        SCOPED_TRACE(c.text);
        const ConflictExamples& e = c.examples;
        ASSERT_EQ(e.derivations.size(), c.actions.size());
        const bool per_action =
            e.coverage == Coverage::NEXT_TOKEN || e.coverage == Coverage::UNJOINED;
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
            SCOPED_TRACE("action " + std::to_string(k));
            const Derivation& d = e.derivations[k];
            const Example& example = e.examples.at(d.example);
            EXPECT_TRUE(shifts_token(ph, run_prefix(ph, example.prefix), c.actions[k], c.token));
            EXPECT_TRUE(sentential(ph, whole(example.prefix, c.token, d.completion)));
            if (e.coverage == Coverage::ONE_EXAMPLE || per_action) {
                EXPECT_EQ(d.completion, example.completion);
            }
            if (e.coverage != Coverage::BOUND) {
                EXPECT_TRUE(completes(ph, example.prefix, c.actions[k], c.token, d.completion));
            }
        }
    }
}

// The conflicts of `ex` explained again by a finder that `configure` sets up.
template <typename Configure>
Explanations explain_again(const Phases& ph, Explanations ex, Configure&& configure) {
    ExampleFinder finder(ph.g, ph.a);
    configure(finder);
    for (ConflictExplanation& c : ex.conflicts)
        c.examples = finder.find(c.state, c.token, c.actions);
    return ex;
}

std::vector<std::string> symbol_names(const Phases& ph, const std::vector<int>& symbols) {
    std::vector<std::string> out;
    for (int X : symbols) out.push_back(ph.g.symbol_name[X]);
    return out;
}

struct GrammarCase {
    std::string name;
    std::string rules;
    std::vector<std::string> declarations;
};

// `s` repeats itself: after it, N empty rules that each may begin with their own token; or one
// rule N times over, each alternative equal.
std::string many_empty_rules(int n) {
    std::string rules = "s :";
    std::string empties;
    for (int i = 0; i < n; ++i) {
        const std::string k = std::to_string(i);
        rules += (i == 0 ? " | s a" : " | s a") + k;
        empties += " ; a" + k + " : | T" + k;
    }
    return rules + empties;
}

std::string many_equal_rules(int n) {
    std::string rules = "s : a s | ; a :";
    for (int i = 0; i < n; ++i) rules += " a s |";
    return rules;
}

const std::vector<GrammarCase>& example_cases() {
    static const std::vector<GrammarCase> cases = {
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
        {"patterns that one input completes",
         "prog : stats ; stats : stat | stats stat ; stat : pat ;"
         "pat : pat term | term | '(' plist ')' IN X ; plist : pat ',' pat ;"
         "term : X | '(' pat ')'",
         {}},
        {"a name that also begins a subscript",
         "s : e ';' ; e : e '[' e ']' | e '+' e | p ; p : ID | k '[' ID ; k : ID",
         {"%left '+'"}},
        {"one more token decides", "s : a 'x' 'y' | b 'x' 'z' ; a : 'q' ; b : 'q'", {}},
        {"two more tokens decide", "s : a 'x' 'x' 'y' | b 'x' 'x' 'z' ; a : 'q' ; b : 'q'", {}},
        {"many empty rules", many_empty_rules(12), {}},
        {"many equal rules", many_equal_rules(12), {}},
        {"empty rules that derive one another",
         "n0 : n1 ; n1 : n5 'b' ; n4 : n5 | ; n5 : | n4 n0",
         {}},
    };
    return cases;
}

TEST(Explain, ExamplesHoldForEveryAction) {
    for (const GrammarCase& c : example_cases()) {
        SCOPED_TRACE(c.name);
        const Phases ph(build_grammar(c.rules, c.declarations));
        check_examples(ph, explain_quietly(ph));
    }
}

// The search by sets, which takes over from the one that follows each item alone when that
// grows too large, finds prefixes just as short, and as good.
TEST(Explain, SearchBySetsFindsPrefixesAsShort) {
    for (const GrammarCase& c : example_cases()) {
        SCOPED_TRACE(c.name);
        const Phases ph(build_grammar(c.rules, c.declarations));
        const Explanations items = explain_quietly(ph);
        const Explanations sets =
            explain_again(ph, items, [](ExampleFinder& f) { f.item_bound = 0; });
        check_examples(ph, sets);
        for (std::size_t k = 0; k < items.conflicts.size(); ++k) {
            const ConflictExamples& by_items = items.conflicts[k].examples;
            const ConflictExamples& by_sets = sets.conflicts[k].examples;
            SCOPED_TRACE(items.conflicts[k].text);
            EXPECT_EQ(by_sets.coverage == Coverage::MERGED, by_items.coverage == Coverage::MERGED);
            for (std::size_t e = 0; e < by_items.examples.size(); ++e) {
                EXPECT_EQ(by_sets.examples.at(e).prefix.size(), by_items.examples[e].prefix.size());
            }
        }
    }
}

// The shift takes the '(' as the start of a term of the pattern, the reduction as the start
// of the next statement: on "pat ( pat )" both go on to the end.
TEST(Explain, OneInputCompletesEveryAction) {
    const GrammarCase& c = example_cases().at(9);
    const Phases ph(build_grammar(c.rules, c.declarations));
    const Explanations ex = explain_quietly(ph);
    bool seen = false;
    for (const ConflictExplanation& block : ex.conflicts) {
        if (ph.g.symbol_name[block.token] != "'('") continue;
        SCOPED_TRACE(block.text);
        seen = true;
        ASSERT_EQ(block.examples.coverage, Coverage::ONE_EXAMPLE);
        const Example& e = block.examples.examples.at(0);
        EXPECT_EQ(symbol_names(ph, e.prefix), (std::vector<std::string>{"pat"}));
        EXPECT_EQ(symbol_names(ph, e.completion), (std::vector<std::string>{"pat", "')'"}));
        const Derivation& shift = block.examples.derivations.at(0);
        EXPECT_EQ(rule_text(ph.g, shift.rule), "term : '(' pat ')'");
        EXPECT_EQ(shift.rule_rest, 2);
    }
    EXPECT_TRUE(seen);
}

// Where no one input completes both rules, each gets an example of its own, which the other
// rule does not complete, and the block says whether one more token of lookahead decides.
TEST(Explain, WithoutOneInputEachActionGetsItsOwn) {
    struct Case {
        const char* rules;
        Coverage coverage;
        const char* note;
    };
    const std::vector<Case> cases = {
        {"s : a 'x' 'y' | b 'x' 'z' ; a : 'q' ; b : 'q'", Coverage::NEXT_TOKEN,
         "note: no one input completes every action: the token after 'x' tells them apart, so "
         "one more token of lookahead would decide here; one example per action\n"},
        {"s : a 'x' 'x' 'y' | b 'x' 'x' 'z' ; a : 'q' ; b : 'q'", Coverage::UNJOINED,
         "note: no one input that completes every action was found (the search for one is "
         "bounded); one example per action\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rules);
        const Phases ph(build_grammar(c.rules));
        const Explanations ex = explain_quietly(ph);
        ASSERT_EQ(ex.conflicts.size(), 1u);
        const ConflictExplanation& block = ex.conflicts[0];
        SCOPED_TRACE(block.text);
        EXPECT_EQ(block.examples.coverage, c.coverage);
        EXPECT_NE(block.text.find(c.note), std::string::npos);
        ASSERT_EQ(block.examples.examples.size(), 2u);
        for (int k = 0; k < 2; ++k) {
            const Example& other = block.examples.examples[1 - k];
            EXPECT_FALSE(
                completes(ph, other.prefix, block.actions[k], block.token, other.completion));
        }
        check_examples(ph, ex);
    }
}

// Each bound cuts its search short: the completion search (each action its own example), the
// work of the whole run (the prefix search, then one example per rule on the access path).
TEST(Explain, BoundsCutTheSearchesShort) {
    const GrammarCase& c = example_cases().at(9);
    const Phases ph(build_grammar(c.rules, c.declarations));
    const Explanations ex = explain_quietly(ph);
    const Explanations unjoined =
        explain_again(ph, ex, [](ExampleFinder& f) { f.unify_bound = 0; });
    int separate = 0;
    for (const ConflictExplanation& block : unjoined.conflicts) {
        if (block.examples.coverage != Coverage::UNJOINED) continue;
        ++separate;
        EXPECT_EQ(block.examples.examples.size(), 2u);
    }
    EXPECT_EQ(separate, 1);  // the conflict on '(', whose derivations differ
    check_examples(ph, unjoined);

    const Explanations spent = explain_again(ph, ex, [](ExampleFinder& f) { f.run_bound = 0; });
    for (const ConflictExplanation& block : spent.conflicts) {
        EXPECT_EQ(block.examples.coverage, Coverage::BOUND);
    }
    check_examples(ph, spent);
}

// Without -v nothing is kept, with it only the text, and the blocks written are the same.
TEST(Explain, KeepsOnlyWhatTheRunNeeds) {
    const Phases ph(build_grammar("s : IF c s | IF c s ELSE s | x ; c : y | y z ; z : | IF"));
    auto run = [&](KeepBlocks keep, std::string& text) {
        MemStream err;
        Diagnostics d;
        d.err = err.fp();
        d.myname = "grelk";
        Explanations ex = explain(d, ph.g, ph.a, ph.p, keep);
        text = err.text();
        return ex;
    };
    std::string all_text, text_text, none_text;
    const Explanations all = run(KeepBlocks::ALL, all_text);
    const Explanations text = run(KeepBlocks::TEXT, text_text);
    const Explanations none = run(KeepBlocks::NONE, none_text);
    ASSERT_FALSE(all.conflicts.empty());
    EXPECT_EQ(text_text, all_text);
    EXPECT_EQ(none_text, all_text);
    EXPECT_TRUE(none.conflicts.empty());
    ASSERT_EQ(text.conflicts.size(), all.conflicts.size());
    std::string joined;
    for (std::size_t k = 0; k < text.conflicts.size(); ++k) {
        EXPECT_EQ(text.conflicts[k].state, all.conflicts[k].state);
        EXPECT_TRUE(text.conflicts[k].examples.derivations.empty());
        joined += "grelk: " + text.conflicts[k].text;
    }
    EXPECT_EQ(joined, all_text);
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
