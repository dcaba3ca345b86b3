// verbose.cpp: the state report that follows the grammar listing in the report file: every
// state with its kernel, actions, gotos and conflicts, the rules never reduced and the totals.

#include "report/verbose.h"

#include <algorithm>
#include <span>
#include <vector>

#include "base/defs.h"

namespace grelk {

namespace {

// Rule numbers print as the packed number minus 2, so the accept rule is 0.
class Report {
public:
    // Stores references only, so what is passed in must outlive the object. The two cursors start
    // at zero and are never rewound, so a Report is good for one run.
    Report(Writer& out, const Grammar& grammar, const Lr0& automaton, const Lalr& lookaheads,
           const ParseActions& actions, const Explanations& explanations)
        : w(out), g(grammar), a(automaton), la(lookaheads), p(actions), ex(explanations) {}

    void run();

private:
    void print_state(int state);
    void print_conflicts(int state);
    void print_core(int state);
    void print_nulls(int state);
    void print_actions(int state);
    void print_shifts(std::span<const action> list);
    void print_reductions(std::span<const action> list, int defred);
    void print_gotos(int state);
    void log_unused();
    void log_conflicts();
    const char* name(int symbol) const { return g.symbol_name[symbol].c_str(); }

    Writer& w;
    const Grammar& g;
    const Lr0& a;
    const Lalr& la;
    const ParseActions& p;
    const Explanations& ex;
    std::size_t next_conflict = 0;   // into p.conflicts
    std::size_t next_explained = 0;  // into ex.conflicts
    std::vector<int> null_rules;
};

// One line per conflict counted, "(kept, lost)"; a note follows where the token keeps another
// action than the shift the conflict was counted against.
void Report::print_conflicts(int state) {
    // Goes on from where the previous state stopped, so it needs p.conflicts in ascending state
    // order and the states printed in that order; an entry passed over would hold the cursor back
    // for the rest of the report.
    for (; next_conflict < p.conflicts.size() && p.conflicts[next_conflict].state == state;
         ++next_conflict) {
        const Conflict& c = p.conflicts[next_conflict];
        const int lost = c.rule - 2;
        if (!c.shift_reduce) {
            w.print("%d: reduce/reduce conflict (reduce %d, reduce %d) on %s\n", state,
                    c.against - 2, lost, name(c.token));
        } else if (state == p.final_state && c.token == 0) {
            w.print("%d: shift/reduce conflict (accept, reduce %d) on $end\n", state, lost);
        } else if (const KeptInstead instead = kept_instead(g, p, c); instead.action.empty()) {
            w.print("%d: shift/reduce conflict (shift %d, reduce %d) on %s\n", state, c.against,
                    lost, name(c.token));
        } else {
            w.print("%d: shift/reduce conflict (%s, reduce %d) on %s\n", state,
                    instead.action.c_str(), lost, name(c.token));
            w.print("%d: note: %s\n", state, instead.note.c_str());
        }
    }
}

void Report::print_core(int state) {
    for (int item : a.states[state].items) {
        // An item is an index into ritem, at the symbol after the dot. The first negative entry
        // from there ends the right side and holds the negated rule number. With the item on the
        // last symbol of expr : expr '+' expr, the line reads expr : expr '+' . expr.
        int end = item;
        while (g.ritem[end] >= 0) ++end;
        const int rule = -g.ritem[end];
        w.print("\t%s : ", name(g.rlhs[rule]));
        for (int i = g.rrhs[rule]; i < item; ++i) w.print("%s ", name(g.ritem[i]));
        w.putc('.');
        for (int i = item; i < end; ++i) w.print(" %s", name(g.ritem[i]));
        w.print("  (%d)\n", rule - 2);
    }
}

void Report::print_nulls(int state) {
    null_rules.clear();
    for (const action& x : p.parser[state]) {
        // Reductions that lost a conflict still count here; those removed by precedence do not.
        if (x.action_code != REDUCE || x.suppressed == REMOVED_BY_PREC) continue;
        const int r = x.number;
        // True when the right side holds only its end mark: if rrhs[r] is 12 and rrhs[r + 1] is
        // 13, rule r is empty. This reads one entry past r, so rrhs needs an entry after the last
        // rule.
        if (g.rrhs[r] + 1 == g.rrhs[r + 1]) null_rules.push_back(r);
    }
    const int r = p.defred[state];  // its reductions may not be listed
    if (r > 0 && g.rrhs[r] + 1 == g.rrhs[r + 1]) null_rules.push_back(r);
    // A rule is pushed once per token it is reduced on, and the default may repeat one. Dropping
    // the duplicates with unique needs them adjacent, hence the sort.
    std::sort(null_rules.begin(), null_rules.end());
    null_rules.erase(std::unique(null_rules.begin(), null_rules.end()), null_rules.end());
    for (int r : null_rules) w.print("\t%s : .  (%d)\n", name(g.rlhs[r]), r - 2);
    w.putc('\n');
}

void Report::print_shifts(std::span<const action> list) {
    const bool any = std::any_of(list.begin(), list.end(), [](const action& x) {
        return x.action_code == SHIFT && x.suppressed != REMOVED_BY_PREC;
    });
    if (!any) return;
    for (const action& x : list) {
        if (x.action_code == SHIFT && x.suppressed == ACTIVE) {
            w.print("\t%s  shift %d\n", name(x.symbol), x.number);
        }
    }
}

void Report::print_reductions(std::span<const action> list, int defred) {
    const bool any = std::any_of(list.begin(), list.end(), [](const action& x) {
        return x.action_code == REDUCE && x.suppressed != REMOVED_BY_PREC;
    });
    // Without a reduction or a default, tokens not shifted are errors. A reduction that lost a
    // conflict counts as present, so the error line is then left out.
    if (!any && defred == 0) {
        w.put("\t.  error\n");
        return;
    }
    for (const action& x : list) {
        // Reductions by the default rule are covered by the closing line: with defred 7, tokens
        // that reduce rule 7 are skipped and one line says reduce 5.
        if (x.action_code == REDUCE && x.suppressed == ACTIVE && x.number != defred) {
            w.print("\t%s  reduce %d\n", name(x.symbol), x.number - 2);
        }
    }
    if (defred > 0) w.print("\t.  reduce %d\n", defred - 2);
}

void Report::print_gotos(int state) {
    const shifts* sp = la.shift_table[state] >= 0 ? &a.shift_list[la.shift_table[state]] : nullptr;
    // Targets come by ascending accessing symbol and tokens are numbered below start_symbol, so a
    // last target reached on a token means there are no gotos, and no blank line is written
    // either.
    if (sp == nullptr || la.accessing_symbol[sp->targets.back()] < g.start_symbol) return;
    w.putc('\n');
    for (int target : sp->targets) {
        const int symbol = la.accessing_symbol[target];
        if (symbol >= g.start_symbol) w.print("\t%s  goto %d\n", name(symbol), target);
    }
}

void Report::print_actions(int state) {
    if (state == p.final_state) w.put("\t$end  accept\n");
    const std::span<const action> list = p.parser[state];
    // With neither actions nor a default nothing is written here, not even the error line; the
    // gotos are still tried.
    if (!list.empty() || p.defred[state] > 0) {
        print_shifts(list);
        print_reductions(list, p.defred[state]);
    }
    print_gotos(state);
}

void Report::print_state(int state) {
    if (state != 0) w.put("\n\n");
    if (p.SRconflicts[state] || p.RRconflicts[state]) print_conflicts(state);
    // The text starts after the program name, so the prefix is added here. This cursor also relies
    // on ascending states; with no explanations the loop does nothing.
    for (; next_explained < ex.conflicts.size() && ex.conflicts[next_explained].state == state;
         ++next_explained) {
        w.print("grelk: %s", ex.conflicts[next_explained].text.c_str());
    }
    w.print("state %d\n", state);
    print_core(state);
    print_nulls(state);
    print_actions(state);
}

void Report::log_unused() {
    w.put("\n\nRules never reduced:\n");
    // Starts at 3 because packed rule 2 is the accept rule, printed as 0.
    for (int r = 3; r < g.nrules; ++r) {
        if (p.rules_used[r]) continue;
        w.print("\t%s :", name(g.rlhs[r]));
        for (int i = g.rrhs[r]; g.ritem[i] >= 0; ++i) w.print(" %s", name(g.ritem[i]));
        w.print("  (%d)\n", r - 2);
    }
}

void Report::log_conflicts() {
    w.put("\n\n");
    for (int s = 0; s < a.nstates; ++s) {
        const int sr = p.SRconflicts[s];
        const int rr = p.RRconflicts[s];
        if (sr == 0 && rr == 0) continue;
        w.print("State %d contains ", s);
        if (sr == 1) {
            w.put("1 shift/reduce conflict");
        } else if (sr > 1) {
            w.print("%d shift/reduce conflicts", sr);
        }
        // With sr 1 and rr 2 the line ends in "1 shift/reduce conflict, 2 reduce/reduce
        // conflicts."
        if (sr && rr) w.put(", ");
        if (rr == 1) {
            w.put("1 reduce/reduce conflict");
        } else if (rr > 1) {
            w.print("%d reduce/reduce conflicts", rr);
        }
        w.put(".\n");
    }
}

void Report::run() {
    w.put("\f\n");
    null_rules.reserve(g.nrules);
    for (int s = 0; s < a.nstates; ++s) print_state(s);
    if (p.nunused) log_unused();
    if (p.SRtotal || p.RRtotal) log_conflicts();
    w.print("\n\n%d terminals, %d nonterminals\n", g.ntokens, g.nvars);
    // Packed rules start at 2, so this counts the accept rule too and is one more than the highest
    // rule number printed.
    w.print("%d grammar rules, %d states\n", g.nrules - 2, a.nstates);
}

}  // namespace

void verbose(Writer& out, const Grammar& grammar, const Lr0& automaton, const Lalr& lookaheads,
             const ParseActions& actions, const Explanations& explanations) {
    Report(out, grammar, automaton, lookaheads, actions, explanations).run();
}

}  // namespace grelk
