// derivations.h: random derivations of a grammar, drawn from a fixed seed: the token string
// and the reductions that derive it, in the order a bottom-up parser makes them (the reverse of
// the rightmost derivation), and the check that the parser's resolved actions take exactly
// that derivation.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "automaton/lr0.h"
#include "automaton/mkpar.h"
#include "base/defs.h"
#include "reader/grammar.h"

namespace grelk::test {

// One step of a bottom-up parse: the shift of a token or the reduction by a rule.
struct Step {
    bool shift = false;
    int number = 0;  // the token's symbol number, or the rule's packed number
};

// A sentence of the grammar with the derivation it was drawn from.
struct Sentence {
    std::vector<int> tokens;      // symbol numbers, $end not included
    std::vector<int> reductions;  // table rule numbers, in the order the parser reduces
    std::vector<Step> steps;      // every shift and reduction, in order
};

// Draws derivation trees top down, the children of a node left to right, so that the leaves
// come in sentence order and each rule is closed after its children: post order, which is the
// order of a bottom-up parse. Each tree aims at a length drawn up to `max_tokens`: while the
// tokens drawn and the fewest that the open rules still add stay below it, a choice prefers
// the rules that can grow a higher tree than the least, and after that it takes a rule of the
// least height; a tree goes at most `max_depth` rules deep. A rule whose right
// side cannot derive a string of tokens that a lexer returns is never taken.
class Derivations {
public:
    Derivations(const Grammar& g, uint64_t seed) : g(g), state(seed * 2 + 1) {
        rules.resize(static_cast<std::size_t>(g.nsyms));
        for (int r = 3; r < g.nrules; ++r) rules[static_cast<std::size_t>(g.rlhs[r])].push_back(r);
        find_heights();
        find_lengths();
    }

    // Whether the start symbol derives a token string at all.
    bool productive() const { return height(g.start_symbol + 1) < unreachable; }

    Sentence draw(int max_depth, int max_tokens) {
        Sentence s;
        struct Frame {
            int rule;
            int at;  // the item: ritem index of the next right-side symbol
        };
        std::vector<Frame> stack;
        const auto length =
            static_cast<std::size_t>(next() % static_cast<uint64_t>(max_tokens + 1));
        // the fewest tokens that the open rules add after the symbol being expanded
        const auto pending = [&] {
            long n = 0;
            for (const Frame& f : stack)
                for (int i = f.at; g.ritem[i] >= 0; ++i) n += least_length(g.ritem[i]);
            return n;
        };
        const auto open = [&](int symbol) {
            const int budget = max_depth - static_cast<int>(stack.size());
            const long least =
                static_cast<long>(s.tokens.size()) + pending() + least_length(symbol);
            const int r = choose(symbol, least < static_cast<long>(length) ? budget : 0);
            stack.push_back({r, g.rrhs[r]});
        };
        open(g.start_symbol + 1);
        while (!stack.empty()) {
            Frame& f = stack.back();
            const int symbol = g.ritem[f.at];
            if (symbol < 0) {  // the rule is complete
                s.reductions.push_back(f.rule - 2);
                s.steps.push_back({false, f.rule});
                stack.pop_back();
                continue;
            }
            ++f.at;
            if (symbol < g.ntokens) {
                s.tokens.push_back(symbol);
                s.steps.push_back({true, symbol});
            } else {
                open(symbol);
            }
        }
        return s;
    }

private:
    static constexpr int unreachable = std::numeric_limits<int>::max();

    // The error token (symbol 1) comes from no lexer, only from the parser's own recovery: a
    // sentence never holds it, and a rule that shifts it is never drawn.
    int height(int symbol) const {
        if (symbol == 1) return unreachable;
        return symbol < g.ntokens ? 0 : heights[static_cast<std::size_t>(symbol)];
    }

    // The least height of a tree of each rule and each nonterminal, to a fixed point.
    void find_heights() {
        heights.assign(static_cast<std::size_t>(g.nsyms), unreachable);
        rule_heights.assign(static_cast<std::size_t>(g.nrules), unreachable);
        for (bool changed = true; changed;) {
            changed = false;
            for (int r = 3; r < g.nrules; ++r) {
                int h = 1;
                for (int i = g.rrhs[r]; g.ritem[i] >= 0 && h < unreachable; ++i)
                    h = height(g.ritem[i]) == unreachable ? unreachable
                                                          : std::max(h, 1 + height(g.ritem[i]));
                int& lhs = heights[static_cast<std::size_t>(g.rlhs[r])];
                if (h < rule_heights[static_cast<std::size_t>(r)]) {
                    rule_heights[static_cast<std::size_t>(r)] = h;
                    changed = changed || h < lhs;
                    lhs = std::min(lhs, h);
                }
            }
        }
    }

    long least_length(int symbol) const {
        return symbol < g.ntokens ? 1 : lengths[static_cast<std::size_t>(symbol)];
    }

    // The fewest tokens each nonterminal derives, to a fixed point, counted up to a cap.
    void find_lengths() {
        constexpr long cap = 1L << 30;
        lengths.assign(static_cast<std::size_t>(g.nsyms), cap);
        for (bool changed = true; changed;) {
            changed = false;
            for (int r = 3; r < g.nrules; ++r) {
                long n = 0;
                for (int i = g.rrhs[r]; g.ritem[i] >= 0; ++i)
                    n = std::min(cap, n + least_length(g.ritem[i]));
                long& lhs = lengths[static_cast<std::size_t>(g.rlhs[r])];
                if (n < lhs) {
                    lhs = n;
                    changed = true;
                }
            }
        }
    }

    uint64_t next() {  // xorshift64*
        state ^= state >> 12;
        state ^= state << 25;
        state ^= state >> 27;
        return state * 0x2545F4914F6CDD1Dull;
    }

    // A rule of `symbol` at random among those higher than the least and no higher than
    // `budget`, or, when there is none, among those of the least height.
    int choose(int symbol, int budget) {
        const std::vector<int>& of = rules[static_cast<std::size_t>(symbol)];
        candidates.clear();
        for (const int r : of) {
            const int h = rule_heights[static_cast<std::size_t>(r)];
            if (h > height(symbol) && h <= budget) candidates.push_back(r);
        }
        if (candidates.empty()) {
            for (const int r : of)
                if (rule_heights[static_cast<std::size_t>(r)] == height(symbol))
                    candidates.push_back(r);
        }
        return candidates[next() % candidates.size()];
    }

    const Grammar& g;
    uint64_t state;
    std::vector<std::vector<int>> rules;  // by nonterminal: its rules, packed numbers
    std::vector<int> heights;             // by symbol
    std::vector<int> rule_heights;        // by rule
    std::vector<long> lengths;            // by symbol: the fewest tokens it derives
    std::vector<int> candidates;
};

// Whether the parser whose resolved actions are `p` takes exactly the derivation of `s`: in
// each state of the LR(0) automaton that the derivation passes, its step is the one the driver
// takes there: the default reduction when the state has one, else the active action on the
// lookahead token; and it ends where the driver accepts. A grammar without conflicts takes every
// derivation; where precedence resolved a conflict, the derivations that the resolution ruled out
// are not taken.
inline bool parser_takes(const Grammar& g, const Lr0& a, const ParseActions& p, const Sentence& s) {
    std::vector<int> successors(static_cast<std::size_t>(a.nstates), -1);  // index in shift_list
    for (std::size_t k = 0; k < a.shift_list.size(); ++k)
        successors[static_cast<std::size_t>(a.shift_list[k].number)] = static_cast<int>(k);
    const auto go = [&](int state, int symbol) {
        const int k = successors[static_cast<std::size_t>(state)];
        if (k < 0) return -1;
        for (const int t : a.shift_list[static_cast<std::size_t>(k)].targets)
            if (a.states[static_cast<std::size_t>(t)].accessing_symbol == symbol) return t;
        return -1;
    };
    // The step the driver takes in `state` on `token`, as a Step; number 0: none (an error).
    const auto driver_step = [&](int state, int token) {
        if (const int r = p.defred[static_cast<std::size_t>(state)]; r != 0) return Step{false, r};
        for (const action& x : p.parser[state])
            if (x.symbol == token && x.suppressed == ACTIVE)
                return x.action_code == SHIFT ? Step{true, token} : Step{false, x.number};
        return Step{false, 0};
    };
    std::vector<int> stack = {0};
    std::size_t next = 0;
    for (std::size_t k = 0; k < s.steps.size(); ++k) {
        const Step& step = s.steps[k];
        const int lookahead = next < s.tokens.size() ? s.tokens[next] : 0;
        const Step taken = driver_step(stack.back(), lookahead);
        if (taken.shift != step.shift || taken.number != step.number) return false;
        if (step.shift) {
            stack.push_back(go(stack.back(), step.number));
            ++next;
            continue;
        }
        const int r = step.number;
        stack.resize(stack.size() - static_cast<std::size_t>(g.rrhs[r + 1] - g.rrhs[r] - 1));
        stack.push_back(go(stack.back(), g.rlhs[r]));
        if (stack.back() < 0) return false;
        // Back in state 0 with the start symbol, the driver accepts on $end at once.
        if (stack.size() == 2 && g.rlhs[r] == g.start_symbol + 1 && lookahead == 0)
            return k + 1 == s.steps.size() && stack.back() == p.final_state;
    }
    return stack.size() == 2 && stack.back() == p.final_state;
}

}  // namespace grelk::test
