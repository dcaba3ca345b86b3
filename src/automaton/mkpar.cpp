// mkpar.cpp: the parse actions. Reads the grammar, the LR(0) states and the lookaheads; builds
// every state's resolved action list, the final state, the rules never reduced and the
// default reductions, and writes the never-reduced and conflict summaries.

#include "automaton/mkpar.h"

#include <algorithm>
#include <utility>

#include "base/defs.h"

namespace grelk {

namespace {

// note [nonassoc errors]
//
// When %nonassoc removes the shift and the reduction on a token and nothing else acts on it,
// the token must be a syntax error in that state. A default reduction would hide that: the
// parser would reduce on the token and so treat the declaration as %left. Such a state
// therefore gets no default reduction; its reductions are listed token by token instead.

// note [settling a group]
//
// The actions of a state on one token are settled in list order against the action preferred
// so far, which starts as the first. Against a preferred shift, a reduction is settled by
// precedence when both have a level: the winner becomes or stays the preferred action, and
// %nonassoc removes both while the removed shift stays the preferred action for the
// reductions after it. Without both levels, or on equal levels of %precedence, which gives no
// associativity, the reduction loses, a shift/reduce conflict.
// Against a preferred reduction every later reduction loses, a reduce/reduce conflict: the
// rule earlier in the grammar wins. In the final state every reduction on $end after the first
// loses to the acceptance, a shift/reduce conflict.
//
// So a conflict is counted against the action preferred when it is met, which is not always
// the action the token keeps: a reduction without a level loses to the shift, and a later
// reduction can then win over the shift by precedence (the later rule is reduced, not the
// earlier one), or %nonassoc remove the shift (the token keeps no action). The conflicts
// recorded name what each lost to; the report names what the token keeps as well.

// note [lists left out]
//
// A state that shifts no token and has one rule to reduce (the end of most rules) reduces the
// rule on every token of its lookahead set, and by default on any other. Listing the set
// token by token would tell nothing more, and in a grammar whose declarations are not closed
// by a token of their own those sets grow with the grammar, as the states that have them do:
// the lists would grow with its square. Such a state (other than the final state, and unless
// its only lookahead is the error token) keeps an empty list, and its default reduction says
// what it does.

// note [conflicts of a rule]
//
// A rule's own %expect counts the shift/reduce conflicts its reduction lost; its %expect-rr
// the reduce/reduce conflicts its reduction lost or won, as the conflicts recorded by
// settle_group name them. A conflict that such a count covers is left out of the grammar's
// counts, so a %expect of the grammar counts the others.

class ActionBuilder {
public:
    ActionBuilder(const Diagnostics& diag, const Grammar& grammar, const Lr0& automaton,
                  const Lalr& lookaheads, ParseActions& result)
        : d(diag), g(grammar), a(automaton), la(lookaheads), p(result) {}

    void run();

private:
    std::size_t count_actions() const;
    void parse_actions(int state);
    int unlisted_reduction(int state) const { return unlisted[state]; }
    void find_unlisted();
    void find_final_state();
    void remove_conflicts();
    void unused_rules();
    void rule_conflicts();
    void total_conflicts() const;
    void defreds();
    int sole_reduction(int state) const;

    const Diagnostics& d;
    const Grammar& g;
    const Lr0& a;
    const Lalr& la;
    ParseActions& p;
    std::vector<uint8_t> nonassoc_error;  // per state; see note [nonassoc errors]
    std::vector<int> unlisted;            // per state; see note [lists left out]
};

// The list in its order: ascending token, and for one token the shift before the reductions
// in ascending rule order. The shifts come in token order and the state's lookahead rows in
// rule order; the rows' tokens are merged by token, a row at a time for one token.
void ActionBuilder::parse_actions(int state) {
    ActionLists& list = p.parser;
    if (unlisted_reduction(state) != 0) return;
    const shifts* sp = la.shift_table[state] >= 0 ? &a.shift_list[la.shift_table[state]] : nullptr;
    std::size_t next_shift = 0;  // into sp->targets
    auto shift_below = [&](int limit) {
        while (sp != nullptr && next_shift < sp->targets.size()) {
            const int target = sp->targets[next_shift];
            const int symbol = la.accessing_symbol[target];
            if (symbol >= g.start_symbol || symbol >= limit) return;
            action act;
            act.symbol = symbol;
            act.number = target;
            act.action_code = SHIFT;
            list.push_back(act);
            ++next_shift;
        }
    };
    auto reduce = [&](int token, int k) {
        action act;
        act.symbol = token;
        act.number = la.LAruleno[k];
        act.action_code = REDUCE;
        list.push_back(act);
    };
    const int first_row = la.first_row[state];
    const int last_row = la.first_row[state + 1];
    std::vector<int> row;  // the lookahead tokens of a row
    if (last_row - first_row == 1) {
        la.LAsets.members(la.LA[first_row], row);
        for (const int token : row) {
            shift_below(token + 1);
            reduce(token, first_row);
        }
    } else if (last_row > first_row) {
        std::vector<std::pair<int, int>> tokens;  // (token, row), ordered by token, then row
        for (int k = first_row; k < last_row; ++k) {
            row.clear();
            la.LAsets.members(la.LA[k], row);
            for (const int token : row) tokens.emplace_back(token, k);
        }
        std::sort(tokens.begin(), tokens.end());
        for (const auto& [token, k] : tokens) {
            shift_below(token + 1);
            reduce(token, k);
        }
    }
    shift_below(g.start_symbol);
}

// The actions of every listed state: the lists of all states together are the largest table
// of the run, so it is sized exactly.
std::size_t ActionBuilder::count_actions() const {
    std::size_t n = 0;
    for (int s = 0; s < a.nstates; ++s) {
        if (unlisted_reduction(s) != 0) continue;
        if (const int shift = la.shift_table[s]; shift >= 0) {
            for (const int target : a.shift_list[shift].targets)
                n += la.accessing_symbol[target] < g.start_symbol;
        }
        for (int k = la.first_row[s]; k < la.first_row[s + 1]; ++k)
            n += static_cast<std::size_t>(la.LAsets.count(la.LA[k]));
    }
    return n;
}

// Per state, the rule of a state whose list is left out, else 0; see note [lists left out].
void ActionBuilder::find_unlisted() {
    unlisted.assign(a.nstates, 0);
    for (int s = 0; s < a.nstates; ++s) {
        const int row = la.first_row[s];
        if (la.first_row[s + 1] - row != 1 || s == p.final_state) continue;
        const int shift = la.shift_table[s];
        if (shift >= 0 && la.accessing_symbol[a.shift_list[shift].targets[0]] < g.start_symbol)
            continue;  // it shifts a token
        const int tokens = la.LA[row];
        const int count = la.LAsets.count(tokens);
        if (count == 0 || (count == 1 && la.LAsets.first_member(tokens) == 1)) continue;
        unlisted[s] = la.LAruleno[row];
    }
}

void ActionBuilder::find_final_state() {
    const int goal = g.ritem[1];
    const std::span<const int> targets = a.shift_list[la.shift_table[0]].targets;
    for (auto t = targets.rbegin(); t != targets.rend(); ++t) {
        p.final_state = *t;
        if (la.accessing_symbol[*t] == goal) break;
    }
}

void ActionBuilder::remove_conflicts() {
    p.SRtotal = 0;
    p.RRtotal = 0;
    p.SRconflicts.assign(a.nstates, 0);
    p.RRconflicts.assign(a.nstates, 0);
    nonassoc_error.assign(a.nstates, 0);
    std::vector<int> prec;  // of the actions of one token
    for (int s = 0; s < a.nstates; ++s) {
        const std::span<action> list = p.parser[s];
        for (std::size_t begin = 0, end = 0; begin < list.size(); begin = end) {
            const int token = list[begin].symbol;
            for (end = begin + 1; end < list.size() && list[end].symbol == token;) ++end;
            if (end - begin == 1) continue;
            prec.clear();
            for (std::size_t i = begin; i < end; ++i) {
                const action& x = list[i];
                prec.push_back(x.action_code == SHIFT ? g.symbol_prec[token] : g.rprec[x.number]);
            }
            const Settlement settled =
                settle_group(s, list.subspan(begin, end - begin), prec, g.symbol_assoc[token],
                             s == p.final_state && token == 0, &p.conflicts);
            p.SRconflicts[s] += settled.SRcount;
            p.RRconflicts[s] += settled.RRcount;
            if (settled.nonassoc_error) nonassoc_error[s] = 1;
        }
        p.SRtotal += p.SRconflicts[s];
        p.RRtotal += p.RRconflicts[s];
    }
}

void ActionBuilder::unused_rules() {
    p.rules_used.assign(g.nrules, 0);
    for (int s = 0; s < a.nstates; ++s) {
        if (const int r = unlisted_reduction(s); r != 0) p.rules_used[r] = 1;
        for (const action& act : p.parser[s]) {
            if (act.action_code == REDUCE && act.suppressed == ACTIVE) p.rules_used[act.number] = 1;
        }
    }
    p.nunused = 0;
    for (int r = 3; r < g.nrules; ++r) {
        if (p.rules_used[r] == 0) ++p.nunused;
    }
    if (p.nunused == 1) {
        std::fprintf(d.err, "%s: 1 rule never reduced\n", d.myname);
    } else if (p.nunused > 1) {
        std::fprintf(d.err, "%s: %d rules never reduced\n", d.myname, p.nunused);
    }
}

// see note [conflicts of a rule]
void ActionBuilder::rule_conflicts() {
    p.rule_SRconflicts.assign(g.nrules, 0);
    p.rule_RRconflicts.assign(g.nrules, 0);
    const auto expects = [&](const std::vector<ExpectedConflicts>& e, int rule) {
        return e[rule].count >= 0;
    };
    for (const Conflict& c : p.conflicts) {
        if (c.shift_reduce) {
            ++p.rule_SRconflicts[c.rule];
            if (expects(g.rule_expect_sr, c.rule)) ++p.SRcovered;
        } else {
            ++p.rule_RRconflicts[c.rule];
            ++p.rule_RRconflicts[c.against];
            if (expects(g.rule_expect_rr, c.rule) || expects(g.rule_expect_rr, c.against))
                ++p.RRcovered;
        }
    }
}

// A kind whose count a %expect directive names exactly is left out of the summary, and so
// are the conflicts that rules' own counts cover.
void ActionBuilder::total_conflicts() const {
    const int sr_left = p.SRtotal - p.SRcovered;
    const int rr_left = p.RRtotal - p.RRcovered;
    const int sr = sr_left == g.expect_sr.count ? 0 : sr_left;
    const int rr = rr_left == g.expect_rr.count ? 0 : rr_left;
    if (sr + rr == 0) return;
    std::fprintf(d.err, "%s: ", d.myname);
    if (sr == 1) {
        std::fprintf(d.err, "1 shift/reduce conflict");
    } else if (sr > 1) {
        std::fprintf(d.err, "%d shift/reduce conflicts", sr);
    }
    if (sr && rr) std::fprintf(d.err, ", ");
    if (rr == 1) {
        std::fprintf(d.err, "1 reduce/reduce conflict");
    } else if (rr > 1) {
        std::fprintf(d.err, "%d reduce/reduce conflicts", rr);
    }
    std::fprintf(d.err, ".\n");
}

int ActionBuilder::sole_reduction(int state) const {
    if (const int r = unlisted_reduction(state); r != 0) return r;
    if (nonassoc_error[state]) return 0;
    int count = 0;
    int ruleno = 0;
    for (const action& act : p.parser[state]) {
        if (act.suppressed != ACTIVE) continue;
        if (act.action_code == SHIFT) return 0;
        if (ruleno > 0 && act.number != ruleno) return 0;
        if (act.symbol != 1) ++count;
        ruleno = act.number;
    }
    return count > 0 ? ruleno : 0;
}

void ActionBuilder::defreds() {
    p.defred.assign(a.nstates, 0);
    for (int s = 0; s < a.nstates; ++s) p.defred[s] = sole_reduction(s);
}

void ActionBuilder::run() {
    find_final_state();
    find_unlisted();
    p.parser.reserve(count_actions(), a.nstates);
    for (int s = 0; s < a.nstates; ++s) {
        parse_actions(s);
        p.parser.end_list();
    }
    remove_conflicts();
    unused_rules();
    if (!g.rule_expect_sr.empty()) rule_conflicts();
    if (p.SRtotal + p.RRtotal > 0) total_conflicts();
    defreds();
}

}  // namespace

void check_expected_conflicts(const Diagnostics& d, const Grammar& grammar,
                              const ParseActions& actions) {
    for (std::size_t r = 0; r < grammar.rule_expect_sr.size(); ++r) {
        const ExpectedConflicts& sr = grammar.rule_expect_sr[r];
        const ExpectedConflicts& rr = grammar.rule_expect_rr[r];
        if (sr.count >= 0 && sr.count != actions.rule_SRconflicts[r])
            wrong_conflict_count(d, sr.lineno, sr.count, actions.rule_SRconflicts[r],
                                 "shift/reduce");
        if (rr.count >= 0 && rr.count != actions.rule_RRconflicts[r])
            wrong_conflict_count(d, rr.lineno, rr.count, actions.rule_RRconflicts[r],
                                 "reduce/reduce");
    }
    const ExpectedConflicts& sr = grammar.expect_sr;
    const ExpectedConflicts& rr = grammar.expect_rr;
    const int sr_found = actions.SRtotal - actions.SRcovered;
    const int rr_found = actions.RRtotal - actions.RRcovered;
    if (sr.count >= 0 && sr.count != sr_found) {
        wrong_conflict_count(d, sr.lineno, sr.count, sr_found, "shift/reduce");
    }
    if (rr.count >= 0 && rr.count != rr_found) {
        wrong_conflict_count(d, rr.lineno, rr.count, rr_found, "reduce/reduce");
    }
}

PrecedenceWinner resolve_by_precedence(int shift_prec, uint8_t shift_assoc, int reduce_prec) {
    if (shift_prec < reduce_prec) return PrecedenceWinner::REDUCE;
    if (shift_prec > reduce_prec) return PrecedenceWinner::SHIFT;
    if (shift_assoc == static_cast<uint8_t>(Assoc::LEFT)) return PrecedenceWinner::REDUCE;
    if (shift_assoc == static_cast<uint8_t>(Assoc::RIGHT)) return PrecedenceWinner::SHIFT;
    if (shift_assoc == static_cast<uint8_t>(Assoc::PRECEDENCE)) return PrecedenceWinner::UNSETTLED;
    return PrecedenceWinner::NEITHER;
}

// see note [settling a group]
Settlement settle_group(int state, std::span<action> group, std::span<const int> prec,
                        uint8_t assoc, bool accepting, std::vector<Conflict>* conflicts) {
    Settlement result;
    std::size_t pref = 0;  // the action preferred so far
    bool nonassoc_seen = false;
    auto lose = [&](action& act, int& count) {
        ++count;
        act.suppressed = LOST_CONFLICT;
        if (conflicts == nullptr) return;
        const action& winner = group[pref];
        const bool sr = accepting || winner.action_code == SHIFT;
        conflicts->push_back({state, act.symbol, act.number, accepting ? 0 : winner.number, sr});
    };
    for (std::size_t i = 1; i < group.size(); ++i) {
        action& act = group[i];
        if (accepting) {
            lose(act, result.SRcount);
        } else if (group[pref].action_code == SHIFT) {
            if (prec[pref] > 0 && prec[i] > 0) {
                switch (resolve_by_precedence(prec[pref], assoc, prec[i])) {
                case PrecedenceWinner::REDUCE:
                    group[pref].suppressed = REMOVED_BY_PREC;
                    pref = i;
                    break;
                case PrecedenceWinner::SHIFT: act.suppressed = REMOVED_BY_PREC; break;
                case PrecedenceWinner::NEITHER:
                    group[pref].suppressed = REMOVED_BY_PREC;
                    act.suppressed = REMOVED_BY_PREC;
                    nonassoc_seen = true;
                    break;
                case PrecedenceWinner::UNSETTLED: lose(act, result.SRcount); break;
                }
            } else {
                lose(act, result.SRcount);
            }
        } else {
            lose(act, result.RRcount);
        }
    }
    result.nonassoc_error =
        nonassoc_seen && std::all_of(group.begin(), group.end(), [](const action& x) {
            return x.suppressed == REMOVED_BY_PREC;
        });
    return result;
}

const action* kept_action(const ParseActions& actions, int state, int token) {
    const std::span<const action> list = actions.parser[state];
    auto x = std::lower_bound(list.begin(), list.end(), token,
                              [](const action& a, int t) { return a.symbol < t; });
    for (; x != list.end() && x->symbol == token; ++x) {
        if (x->suppressed == ACTIVE) return &*x;
    }
    return nullptr;
}

ActionLists::ActionLists(std::initializer_list<std::vector<action>> lists) {
    for (const std::vector<action>& list : lists) {
        all.insert(all.end(), list.begin(), list.end());
        end_list();
    }
}

ParseActions make_parser(const Diagnostics& d, const Grammar& grammar, const Lr0& automaton,
                         const Lalr& lookaheads) {
    ParseActions result;
    ActionBuilder(d, grammar, automaton, lookaheads, result).run();
    return result;
}

}  // namespace grelk
