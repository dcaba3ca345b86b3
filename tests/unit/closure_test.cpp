// closure_test.cpp: rule lists, nullable symbols, first-derived rules and item closure.

#include "automaton/closure.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "grammar_builder.h"

namespace grelk {
namespace {

using test::build_grammar;

struct Facts {
    explicit Facts(Grammar grammar) : g(std::move(grammar)) {
        set_derives(g, a);
        set_nullable(g, a);
    }
    int sym(std::string_view name) const {
        for (int s = 0; s < g.nsyms; ++s) {
            if (g.symbol_name[s] == name) return s;
        }
        ADD_FAILURE() << "no symbol " << name;
        return 0;
    }
    // The items of the closure of `kernel`.
    std::vector<int> closure(std::vector<int> kernel) const {
        ItemClosure c(g, a);
        c.closure(kernel.data(), static_cast<int>(kernel.size()));
        return std::vector<int>(c.itemset.begin(), c.itemset.begin() + c.itemsetend);
    }
    Grammar g;
    Lr0 a;
};

TEST(Derives, ListsEachNonterminalsRulesAscending) {
    const Facts f(build_grammar("s : a b | b ; a : x | ; b : y a | s"));
    auto rules_of = [&](const char* name) {
        std::vector<int> rules;
        for (int k = f.a.derives[f.sym(name)]; f.a.derives_pool[k] >= 0; ++k) {
            rules.push_back(f.a.derives_pool[k]);
        }
        return rules;
    };
    EXPECT_EQ(rules_of("$accept"), (std::vector<int>{2}));
    EXPECT_EQ(rules_of("s"), (std::vector<int>{3, 4}));
    EXPECT_EQ(rules_of("a"), (std::vector<int>{5, 6}));
    EXPECT_EQ(rules_of("b"), (std::vector<int>{7, 8}));
    EXPECT_EQ(f.a.derives[f.sym("x")], -1);
}

TEST(Nullable, FixedPointOverRules) {
    struct Case {
        const char* rules;
        std::string nullable;  // the nullable symbols, by name, in symbol order
    };
    const std::vector<Case> cases = {
        {"a : b ; b : c ; c : ", "a b c"},           // a chain, defined outermost first
        {"c : ; b : c ; a : b ; s : a", "c b a s"},  // and innermost first
        {"s : a b x ; a : ; b : ", "a b"},           // a token blocks, whatever the rest
        {"s : a b ; a : | x ; b : a a", "s a b"},    // nullable through two nullable symbols
        {"s : s x | x", ""},                         // never empty
        {"s : t ; t : s | ", "s t"},                 // a cycle with an exit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rules);
        const Facts f(build_grammar(c.rules));
        std::string got;
        for (int s = 0; s < f.g.nsyms; ++s) {
            if (f.a.nullable[s]) got += (got.empty() ? "" : " ") + f.g.symbol_name[s];
        }
        EXPECT_EQ(got, c.nullable);
    }
}

// A random relation over 70 members (three words per row) against reachability by search.
TEST(TransitiveClosure, MatchesReachability) {
    const int n = 70;
    std::mt19937 random(7);
    std::vector<std::vector<int>> edges(n);
    std::vector<uint32_t> R(static_cast<std::size_t>(n) * W(n), 0);
    for (int k = 0; k < 120; ++k) {
        const int i = static_cast<int>(random() % n);
        const int j = static_cast<int>(random() % n);
        edges[i].push_back(j);
        set_bit(R.data() + i * W(n), j);
    }
    std::vector<uint32_t> reflexive = R;
    transitive_closure(R, n);
    reflexive_transitive_closure(reflexive, n);
    for (int i = 0; i < n; ++i) {
        std::vector<bool> seen(n, false);
        std::vector<int> work(edges[i]);
        while (!work.empty()) {
            const int j = work.back();
            work.pop_back();
            if (seen[j]) continue;
            seen[j] = true;
            work.insert(work.end(), edges[j].begin(), edges[j].end());
        }
        for (int j = 0; j < n; ++j) {
            EXPECT_EQ(bit_is_set(R.data() + i * W(n), j), seen[j]) << i << " -> " << j;
            EXPECT_EQ(bit_is_set(reflexive.data() + i * W(n), j), seen[j] || i == j);
        }
    }
}

TEST(FirstDerives, FollowsLeftmostSymbolsWithoutSkippingNullables) {
    // s : a b ; a : c | a x ; c : ; b : y   (rules 3 .. 7)
    const Facts f(build_grammar("s : a b ; a : c | a x ; c : ; b : y"));
    const std::vector<uint32_t> fd = set_first_derives(f.g, f.a);
    auto rules_for = [&](const char* name) {
        std::vector<int> rules;
        const int row = f.sym(name) - f.g.start_symbol;
        for_each_member(fd.data() + row * W(f.g.nrules), W(f.g.nrules),
                        [&](int r) { rules.push_back(r); });
        return rules;
    };
    EXPECT_EQ(rules_for("s"), (std::vector<int>{3, 4, 5, 6}));  // not b's rule: c is nullable
    EXPECT_EQ(rules_for("a"), (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(rules_for("c"), (std::vector<int>{6}));
    EXPECT_EQ(rules_for("b"), (std::vector<int>{7}));
}

TEST(ItemClosure, MergesKernelWithStartItems) {
    // Items: 1 s 2 $end | 4 b 5 '$' 6 -3 (s : b '$') | 7 c 8 y 9 -4 (b : c y) | 10 x 11 -5 (c : x)
    // | 12 z 13 -6 (c : z)
    const Facts f(build_grammar("s : b '$' ; b : c y ; c : x | z"));
    EXPECT_EQ(f.closure({1}), (std::vector<int>{1, 4, 7, 10, 12}));
    EXPECT_EQ(f.closure({5, 8, 11}), (std::vector<int>{5, 8, 11}));  // dots before tokens, at ends
    EXPECT_EQ(f.closure({4}), (std::vector<int>{4, 7, 10, 12}));     // a kernel item once
    EXPECT_EQ(f.closure({2, 7}), (std::vector<int>{2, 7, 10, 12}));
}

TEST(ItemClosure, RuleSetsWiderThanOneWord) {
    // 40 alternatives of s put rules 3 .. 42 into two words of the rule set.
    std::string rules = "s :";
    for (int k = 0; k < 40; ++k) rules += (k ? " | t" : " t") + std::to_string(k);
    const Facts f(build_grammar(rules));
    const std::vector<int> items = f.closure({1});
    ASSERT_EQ(items.size(), 41u);
    EXPECT_EQ(items[0], 1);
    for (int k = 0; k < 40; ++k) EXPECT_EQ(items[k + 1], f.g.rrhs[k + 3]);
}

}  // namespace
}  // namespace grelk
