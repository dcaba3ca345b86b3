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

class ActionBuilder {
public:
    ActionBuilder(const Diagnostics& diag, const Grammar& grammar, const Lr0& automaton,
                  const Lalr& lookaheads, ParseActions& result)
        : d(diag), g(grammar), a(automaton), la(lookaheads), p(result) {}

    void run();

private:
    std::vector<action> parse_actions(int state) const;
    void find_final_state();
    void remove_conflicts();
    void unused_rules();
    void total_conflicts() const;
    void defreds();
    int sole_reduction(int state) const;

    const Diagnostics& d;
    const Grammar& g;
    const Lr0& a;
    const Lalr& la;
    ParseActions& p;
    std::vector<uint8_t> nonassoc_error;  // per state; see note [nonassoc errors]
};

// The list in its order: ascending token, and for one token the shift before the reductions
// in ascending rule order. The shifts come in token order and the state's lookahead rows in
// rule order; the rows' tokens are merged by token, a row at a time for one token.
std::vector<action> ActionBuilder::parse_actions(int state) const {
    std::vector<action> list;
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
    // Sized exactly: the lists of all states together are the largest table of the run.
    std::size_t nreductions = 0;
    for (int k = first_row; k < last_row; ++k) nreductions += la.LAsets.count(la.LA[k]);
    list.reserve((sp != nullptr ? sp->targets.size() : 0) + nreductions);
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
    return list;
}

void ActionBuilder::find_final_state() {
    const int goal = g.ritem[1];
    const std::vector<int>& targets = a.shift_list[la.shift_table[0]].targets;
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
    for (int s = 0; s < a.nstates; ++s) {
        int SRcount = 0;
        int RRcount = 0;
        std::vector<action>& list = p.parser[s];
        int symbol = -1;
        action* pref = nullptr;
        std::size_t group = 0;       // first action of the current symbol
        bool nonassoc_seen = false;  // a NONASSOC pair of the current symbol was removed
        auto close_group = [&](std::size_t end) {
            if (!nonassoc_seen) return;
            const bool none_left =
                std::all_of(list.begin() + group, list.begin() + end,
                            [](const action& x) { return x.suppressed == REMOVED_BY_PREC; });
            if (none_left) nonassoc_error[s] = 1;
        };
        for (std::size_t i = 0; i < list.size(); ++i) {
            action& act = list[i];
            if (act.symbol != symbol) {
                close_group(i);
                group = i;
                nonassoc_seen = false;
                pref = &act;
                symbol = act.symbol;
            } else if (s == p.final_state && symbol == 0) {
                ++SRcount;
                act.suppressed = LOST_CONFLICT;
            } else if (pref->action_code == SHIFT) {
                // A shift comes first in its group, so act is a reduction.
                const int shift_prec = g.symbol_prec[pref->symbol];
                const int reduce_prec = g.rprec[act.number];
                const uint8_t shift_assoc = g.symbol_assoc[pref->symbol];
                if (shift_prec > 0 && reduce_prec > 0) {
                    switch (resolve_by_precedence(shift_prec, shift_assoc, reduce_prec)) {
                    case PrecedenceWinner::REDUCE:
                        pref->suppressed = REMOVED_BY_PREC;
                        pref = &act;
                        break;
                    case PrecedenceWinner::SHIFT: act.suppressed = REMOVED_BY_PREC; break;
                    case PrecedenceWinner::NEITHER:
                        pref->suppressed = REMOVED_BY_PREC;
                        act.suppressed = REMOVED_BY_PREC;
                        nonassoc_seen = true;
                        break;
                    }
                } else {
                    ++SRcount;
                    act.suppressed = LOST_CONFLICT;
                }
            } else {
                ++RRcount;
                act.suppressed = LOST_CONFLICT;
            }
        }
        close_group(list.size());
        p.SRtotal += SRcount;
        p.RRtotal += RRcount;
        p.SRconflicts[s] = SRcount;
        p.RRconflicts[s] = RRcount;
    }
}

void ActionBuilder::unused_rules() {
    p.rules_used.assign(g.nrules, 0);
    for (const std::vector<action>& list : p.parser) {
        for (const action& act : list) {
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

// A kind whose count a %expect directive names exactly is left out of the summary.
void ActionBuilder::total_conflicts() const {
    const int sr = p.SRtotal == g.expect_sr.count ? 0 : p.SRtotal;
    const int rr = p.RRtotal == g.expect_rr.count ? 0 : p.RRtotal;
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
    p.parser.resize(a.nstates);
    for (int s = 0; s < a.nstates; ++s) p.parser[s] = parse_actions(s);
    find_final_state();
    remove_conflicts();
    unused_rules();
    if (p.SRtotal + p.RRtotal > 0) total_conflicts();
    defreds();
}

}  // namespace

void check_expected_conflicts(const Diagnostics& d, const Grammar& grammar,
                              const ParseActions& actions) {
    const ExpectedConflicts& sr = grammar.expect_sr;
    const ExpectedConflicts& rr = grammar.expect_rr;
    if (sr.count >= 0 && sr.count != actions.SRtotal) {
        wrong_conflict_count(d, sr.lineno, sr.count, actions.SRtotal, "shift/reduce");
    }
    if (rr.count >= 0 && rr.count != actions.RRtotal) {
        wrong_conflict_count(d, rr.lineno, rr.count, actions.RRtotal, "reduce/reduce");
    }
}

PrecedenceWinner resolve_by_precedence(int shift_prec, uint8_t shift_assoc, int reduce_prec) {
    if (shift_prec < reduce_prec) return PrecedenceWinner::REDUCE;
    if (shift_prec > reduce_prec) return PrecedenceWinner::SHIFT;
    if (shift_assoc == static_cast<uint8_t>(Assoc::LEFT)) return PrecedenceWinner::REDUCE;
    if (shift_assoc == static_cast<uint8_t>(Assoc::RIGHT)) return PrecedenceWinner::SHIFT;
    return PrecedenceWinner::NEITHER;
}

ParseActions make_parser(const Diagnostics& d, const Grammar& grammar, const Lr0& automaton,
                         const Lalr& lookaheads) {
    ParseActions result;
    ActionBuilder(d, grammar, automaton, lookaheads, result).run();
    return result;
}

}  // namespace grelk
