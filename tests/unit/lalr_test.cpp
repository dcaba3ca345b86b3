// lalr_test.cpp: the goto numbering and the lookahead sets, checked against canonical LR(1)
// item sets merged by core.

#include "automaton/lalr.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "automaton/closure.h"
#include "grammar_builder.h"

namespace grelk {
namespace {

using test::build_grammar;
using test::MemStream;
using test::Phases;

// The token names of lookahead row k.
std::set<std::string> row_names(const Phases& ph, int k) {
    std::vector<int> tokens;
    ph.la.LAsets.members(ph.la.LA[k], tokens);
    std::set<std::string> names;
    for (const int t : tokens) names.insert(ph.g.symbol_name[t]);
    return names;
}

// The lookahead row of `rule` (a table number: packed minus 2) in `state`, or -1.
int row_of(const Phases& ph, int state, int rule) {
    for (int k = ph.la.first_row[state]; k < ph.la.first_row[state + 1]; ++k) {
        if (ph.la.LAruleno[k] == rule + 2) return k;
    }
    return -1;
}

TEST(Lalr, SingleRuleGrammar) {
    const Phases ph(build_grammar("goal : x"));
    ASSERT_EQ(ph.la.ngotos, 1);
    EXPECT_EQ(ph.la.goto_map[ph.sym("goal")], 0);
    EXPECT_EQ(ph.la.goto_map[ph.g.nsyms], 1);
    EXPECT_EQ(ph.la.from_state[0], 0);
    EXPECT_EQ(ph.la.to_state[0], 2);
    EXPECT_EQ(ph.la.first_row, (std::vector<int>{0, 0, 1, 1}));
    EXPECT_EQ(row_names(ph, 0), (std::set<std::string>{"$end"}));
}

TEST(Lalr, GotosGroupedBySymbolThenState) {
    // s : a b | b a ; a : x ; b : y. Gotos on s (state 0), on a (0 and the state after b), on
    // b (0 and the state after a): numbered by nonterminal, then ascending from_state.
    const Phases ph(build_grammar("s : a b | b a ; a : x ; b : y"));
    const int a = ph.sym("a");
    const int b = ph.sym("b");
    ASSERT_EQ(ph.la.ngotos, 5);
    EXPECT_EQ(ph.la.goto_map[a] - ph.la.goto_map[ph.sym("s")], 1);
    EXPECT_EQ(ph.la.goto_map[b] - ph.la.goto_map[a], 2);
    for (int A = ph.g.start_symbol + 1; A < ph.g.nsyms; ++A) {
        for (int i = ph.la.goto_map[A]; i < ph.la.goto_map[A + 1]; ++i) {
            EXPECT_EQ(ph.la.accessing_symbol[ph.la.to_state[i]], A);
            if (i > ph.la.goto_map[A]) {
                EXPECT_LT(ph.la.from_state[i - 1], ph.la.from_state[i]);
            }
        }
    }
}

TEST(Lalr, ReadsThroughNullableAndReducesEmptyRulesWhereTheGotoStarts) {
    // s : x a b y ; a : ; b : | z. In the state after x, the empty rule of a is reduced
    // on what can follow a: z (read by b) and y (b is nullable).
    const Phases ph(build_grammar("s : x a b y ; a : ; b : | z"));
    const int after_x = ph.a.shift_list[0].targets[0];
    ASSERT_EQ(ph.la.accessing_symbol[after_x], ph.sym("x"));
    const int k = row_of(ph, after_x, 2);
    ASSERT_GE(k, 0);
    EXPECT_EQ(row_names(ph, k), (std::set<std::string>{"y", "z"}));
}

// Canonical LR(1) item sets, built directly from the grammar without any of the automaton
// code, and merged by kernel onto the LR(0) states.
class CanonicalLr1 {
public:
    using Item = std::pair<int, int>;  // (item number, lookahead token)
    using ItemSet = std::set<Item>;

    explicit CanonicalLr1(const Grammar& grammar) : g(grammar) {
        compute_first();
        std::map<ItemSet, int> seen;
        std::vector<std::pair<ItemSet, std::vector<int>>> work;  // closed set and its kernel
        const ItemSet start = closure({{1, 0}});
        seen[start] = 0;
        work.push_back({start, {1}});
        for (std::size_t n = 0; n < work.size(); ++n) {
            const ItemSet current = work[n].first;
            kernels.push_back(work[n].second);
            for (const Item& it : current) {
                if (g.ritem[it.first] < 0) complete.push_back({n, it.first, it.second});
            }
            std::map<int, ItemSet> next;  // by symbol
            for (const Item& it : current) {
                const int X = g.ritem[it.first];
                if (X > 0) next[X].insert({it.first + 1, it.second});
            }
            for (const auto& [X, moved] : next) {
                const ItemSet closed = closure(moved);
                if (seen.emplace(closed, static_cast<int>(work.size())).second) {
                    std::set<int> kernel;
                    for (const Item& it : moved) kernel.insert(it.first);
                    work.push_back({closed, std::vector<int>(kernel.begin(), kernel.end())});
                }
            }
        }
    }

    struct Complete {
        std::size_t state;
        int item;
        int lookahead;
    };

    std::vector<std::vector<int>> kernels;  // per LR(1) state
    std::vector<Complete> complete;

private:
    void compute_first() {
        first.assign(g.nsyms, {});
        empty.assign(g.nsyms, false);
        for (int t = 0; t < g.ntokens; ++t) first[t].insert(t);
        for (bool changed = true; changed;) {
            changed = false;
            for (int r = 3; r < g.nrules; ++r) {
                const int A = g.rlhs[r];
                bool all_empty = true;
                for (int i = g.rrhs[r]; g.ritem[i] >= 0 && all_empty; ++i) {
                    const int X = g.ritem[i];
                    for (int t : first[X]) changed |= first[A].insert(t).second;
                    all_empty = empty[X];
                }
                if (all_empty && !empty[A]) empty[A] = changed = true;
            }
        }
    }

    ItemSet closure(ItemSet set) const {
        std::vector<Item> work(set.begin(), set.end());
        while (!work.empty()) {
            const auto [item, la] = work.back();
            work.pop_back();
            const int B = g.ritem[item];
            if (B < g.start_symbol) continue;
            std::set<int> follow;
            bool rest_empty = true;
            for (int i = item + 1; g.ritem[i] >= 0 && rest_empty; ++i) {
                follow.insert(first[g.ritem[i]].begin(), first[g.ritem[i]].end());
                rest_empty = empty[g.ritem[i]];
            }
            if (rest_empty) follow.insert(la);
            for (int r = 3; r < g.nrules; ++r) {
                if (g.rlhs[r] != B) continue;
                for (int t : follow) {
                    if (set.insert({g.rrhs[r], t}).second) work.push_back({g.rrhs[r], t});
                }
            }
        }
        return set;
    }

    const Grammar& g;
    std::vector<std::set<int>> first;
    std::vector<bool> empty;
};

// An expression-and-statement language with optional parts, nested blocks, calls and a
// dangling else: nullable nonterminals at the ends and in the middle of right sides.
const char* const medium_language = R"(
    program : decls stmts ;
    decls : decls decl | ;
    decl : type idlist ';' | type ID '(' params ')' block ;
    type : INT | FLOAT | VOID ;
    idlist : idlist ',' init | init ;
    init : ID | ID '=' expr ;
    params : | paramlist ;
    paramlist : paramlist ',' param | param ;
    param : type ID ;
    block : '{' decls stmts '}' ;
    stmts : stmts stmt | ;
    stmt : expr ';' | ';' | block | IF '(' expr ')' stmt elsepart
         | WHILE '(' expr ')' stmt | RETURN optexpr ';'
         | FOR '(' optexpr ';' optexpr ';' optexpr ')' stmt | ID ':' stmt ;
    elsepart : | ELSE stmt ;
    optexpr : | expr ;
    expr : lvalue '=' expr | orexpr ;
    orexpr : orexpr OR andexpr | andexpr ;
    andexpr : andexpr AND relexpr | relexpr ;
    relexpr : addexpr '<' addexpr | addexpr ;
    addexpr : addexpr '+' term | addexpr '-' term | term ;
    term : term '*' factor | term '/' factor | factor ;
    factor : '(' expr ')' | '-' factor | NUM | lvalue | ID '(' args ')' ;
    lvalue : ID | lvalue '[' expr ']' | '*' factor ;
    args : | arglist ;
    arglist : arglist ',' expr | expr ;
)";

// Every lookahead row of `ph` against the canonical LR(1) item sets merged by core.
void expect_canonical_lookaheads(const Phases& ph) {
    const CanonicalLr1 lr1(ph.g);
    std::map<std::vector<int>, int> state_of_kernel;
    for (const core& s : ph.a.states) {
        state_of_kernel[std::vector<int>(s.items.begin(), s.items.end())] = s.number;
    }
    std::vector<int> merged(lr1.kernels.size());
    std::set<int> cores;
    for (std::size_t n = 0; n < lr1.kernels.size(); ++n) {
        const auto found = state_of_kernel.find(lr1.kernels[n]);
        ASSERT_NE(found, state_of_kernel.end()) << "LR(1) state " << n << " has no LR(0) core";
        merged[n] = found->second;
        cores.insert(found->second);
    }
    EXPECT_EQ(static_cast<int>(cores.size()), ph.a.nstates);

    std::map<std::pair<int, int>, std::set<int>> expected;  // (state, rule) -> tokens
    for (const auto& c : lr1.complete) {
        expected[{merged[c.state], -ph.g.ritem[c.item]}].insert(c.lookahead);
    }
    std::map<std::pair<int, int>, std::set<int>> computed;
    for (int s = 0; s < ph.a.nstates; ++s) {
        for (int k = ph.la.first_row[s]; k < ph.la.first_row[s + 1]; ++k) {
            std::set<int>& tokens = computed[{s, ph.la.LAruleno[k]}];
            std::vector<int> row;
            ph.la.LAsets.members(ph.la.LA[k], row);
            tokens.insert(row.begin(), row.end());
        }
    }
    EXPECT_EQ(computed, expected);
}

TEST(Lalr, LookaheadsEqualCanonicalLr1SetsMergedByCore) {
    const Phases ph(build_grammar(medium_language));
    ASSERT_GE(ph.g.nrules - 3, 50);
    EXPECT_GT(CanonicalLr1(ph.g).kernels.size(), static_cast<std::size_t>(ph.a.nstates));
    expect_canonical_lookaheads(ph);
}

TEST(Lalr, LookaheadsReadThroughStatesOfManyNullableSuccessors) {
    // Every state where an s begins has gotos on the nullable a, b, c and s, and is entered
    // from many others; what follows each of them is read through all the others, in cycles
    // (s : a s, from the state after a back to it), and the tokens come from several places.
    const Phases ph(build_grammar(R"(
        s : a s | b s | c s 'x' | ;
        a : | 'p' ;
        b : | 'q' b ;
        c : a b | 'r' ;
    )"));
    expect_canonical_lookaheads(ph);
}

Grammar goto_heavy(int n, int m) {
    // State 0 has one goto (on s); each of the n states after t<i> has gotos on l and on the m
    // nonterminals a<j>: 1 + n * (m + 1) gotos in all.
    std::string rules = "s :";
    for (int i = 0; i < n; ++i) rules += (i ? " | t" : " t") + std::to_string(i) + " l";
    rules += " ; l :";
    for (int j = 0; j < m; ++j) rules += (j ? " | a" : " a") + std::to_string(j);
    for (int j = 0; j < m; ++j) rules += " ; a" + std::to_string(j) + " : u" + std::to_string(j);
    return build_grammar(rules);
}

TEST(Lalr, NumbersGotosPast32767) {
    const Phases ph(goto_heavy(151, 216));  // 1 + 151 * 217 = 32768
    ASSERT_EQ(ph.la.ngotos, 32768);
    // Each goto leads from its state to one entered on its symbol.
    for (int A = ph.g.ntokens; A < ph.g.nsyms; ++A) {
        for (int i = ph.la.goto_map[A]; i < ph.la.goto_map[A + 1]; ++i)
            ASSERT_EQ(ph.la.accessing_symbol[ph.la.to_state[i]], A) << "goto " << i;
    }
}

}  // namespace
}  // namespace grelk
