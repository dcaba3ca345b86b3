// fixes.cpp: precedence fixes for conflicts. Chooses the declarations that would resolve a
// shift/reduce conflict, checks them by resolving the conflict again with the precedence they
// give, and words the notes.

#include "report/fixes.h"

#include <algorithm>

#include "base/defs.h"

namespace grelk {

namespace {

// note [appended declarations]
//
// A declaration appended at the end of the declarations section starts a level above every
// existing one, and a rule takes its precedence from its %prec token, or else from the last
// token of its right side, when the rules are read after it; so such a declaration can only
// give a token without precedence one that is higher than all others. A conflict between the
// shift of T and the reduction of rule R stays unresolved while T or R lacks a precedence:
//
//   T and the token U that R takes its precedence from both lack one: U = T gets one %left
//   line, which reduces. For U != T two cases. When the shift continues the left side of R as
//   the first operand of another rule (e : e . '*' e after e : e '+' e), R and the shift are
//   operators and one %left line for both reduces, as operators of one level usually do.
//   Otherwise (the dangling else) U on one line and T on the next make the parser shift,
//   which is what it does by default.
//   Only T lacks one: %left T puts T above R, and the parser shifts.
//   Only R lacks one: %left U puts R above T, and the parser reduces.
//
// A rule without a token to take a precedence from needs %prec, which is not a declaration:
// no fix then. The proposed lines are resolved again, exactly as the parser builder resolves
// them, and kept only when they leave no conflict on T in the state. Declaring tokens that
// had no precedence never adds a conflict elsewhere: a pair is in conflict only while one
// side lacks a precedence.

enum class Outcome { UNRESOLVED, SHIFTS, REDUCES, ERROR };

// Token precedences and associativities with some declarations appended.
struct Levels {
    std::vector<int> prec;
    std::vector<uint8_t> assoc;
};

class Advisor {
public:
    Advisor(const Grammar& grammar, const ParseActions& actions, int state, int token,
            bool shift_reduce, const std::vector<ConflictAction>& conflict, int shift_dot)
        : g(grammar),
          p(actions),
          state(state),
          token(token),
          counted_shift(shift_reduce),
          conflict(conflict),
          shift_dot(shift_dot) {}

    ConflictAdvice run();

private:
    int carrier(int rule) const;
    bool declarable(int symbol) const;
    Outcome resolve(const std::vector<std::vector<int>>& lines) const;
    bool operator_shaped(int rule) const;
    void shift_reduce(int rule);
    void reductions_compete();
    std::string competing_rules() const;
    void shift_competes();
    void shift_lost();
    int holder(int rule) const;
    std::string name(int symbol) const { return g.symbol_name[symbol]; }
    std::string rule_number(int rule) const { return std::to_string(rule - 2); }
    std::string expect_sr() const { return "%expect " + std::to_string(p.SRtotal); }
    std::string expect_rr() const { return "%expect-rr " + std::to_string(p.RRtotal); }
    void propose(const std::vector<std::vector<int>>& lines, Outcome wanted,
                 const std::string& note);

    const Grammar& g;
    const ParseActions& p;
    int state;
    int token;
    bool counted_shift;  // a shift/reduce conflict as counted
    const std::vector<ConflictAction>& conflict;
    int shift_dot;
    ConflictAdvice advice;
};

// The token a rule takes its precedence from; 0 when it has none.
int Advisor::carrier(int rule) const {
    if (static_cast<std::size_t>(rule) < g.rprec_token.size() && g.rprec_token[rule] != 0) {
        return g.rprec_token[rule] < g.ntokens ? g.rprec_token[rule] : 0;
    }
    int last = 0;
    for (int i = g.rrhs[rule]; g.ritem[i] >= 0; ++i) {
        if (g.ritem[i] < g.start_symbol) last = g.ritem[i];
    }
    return last;
}

bool Advisor::declarable(int symbol) const {
    return symbol > 0 && symbol < g.ntokens && g.symbol_name[symbol][0] != '$';
}

// Resolves the actions on the token in the state again, as the parser builder does, with
// `lines` appended as %left lines; see note [appended declarations].
Outcome Advisor::resolve(const std::vector<std::vector<int>>& lines) const {
    Levels levels;
    levels.prec.assign(g.symbol_prec.begin(), g.symbol_prec.begin() + g.ntokens);
    levels.assoc.assign(g.symbol_assoc.begin(), g.symbol_assoc.begin() + g.ntokens);
    int top = *std::max_element(levels.prec.begin(), levels.prec.end());
    for (const std::vector<int>& line : lines) {
        ++top;
        for (int t : line) {
            levels.prec[t] = top;
            levels.assoc[t] = static_cast<uint8_t>(Assoc::LEFT);
        }
    }
    std::vector<action> group;
    std::vector<int> prec;
    for (const action& x : p.parser[state]) {
        if (x.symbol != token) continue;
        group.push_back(x);
        group.back().suppressed = ACTIVE;
        if (x.action_code == SHIFT) {
            prec.push_back(levels.prec[token]);
        } else {
            const int c = carrier(x.number);
            prec.push_back(g.rprec[x.number] != 0 ? g.rprec[x.number]
                           : c != 0               ? levels.prec[c]
                                                  : 0);
        }
    }
    if (group.size() < 2 || (state == p.final_state && token == 0)) return Outcome::UNRESOLVED;
    const Settlement settled = settle_group(state, group, prec, levels.assoc[token], false);
    if (settled.SRcount + settled.RRcount > 0) return Outcome::UNRESOLVED;
    for (const action& x : group) {
        if (x.suppressed == ACTIVE)
            return x.action_code == SHIFT ? Outcome::SHIFTS : Outcome::REDUCES;
    }
    return Outcome::ERROR;
}

bool Advisor::operator_shaped(int rule) const {
    const int shift_rule = conflict[0].rule;
    return shift_dot == 1 && g.ritem[g.rrhs[shift_rule]] == g.rlhs[rule];
}

void Advisor::propose(const std::vector<std::vector<int>>& lines, Outcome wanted,
                      const std::string& note) {
    if (resolve(lines) != wanted) {
        advice.notes.push_back("no precedence declaration resolves this conflict; " + expect_sr() +
                               " keeps the default, which shifts");
        return;
    }
    for (const std::vector<int>& line : lines) {
        if (!advice.fix.empty()) advice.fix += " ; ";
        advice.fix += "%left";
        for (int t : line) advice.fix += " " + name(t);
    }
    advice.notes.push_back(note);
}

// see note [appended declarations]
void Advisor::shift_reduce(int rule) {
    const std::string T = name(token);
    const std::string R = "rule " + rule_number(rule);
    const int u = carrier(rule);
    const std::string U = u != 0 ? name(u) : "";
    const bool t_has = g.symbol_prec[token] != 0;
    const bool r_has = g.rprec[rule] != 0;
    const std::string keeps = expect_sr() + " keeps the default shift without declarations";
    if (!declarable(token) && !t_has) {
        advice.notes.push_back(T + " takes no precedence; " + keeps);
        return;
    }
    if (const int h = holder(rule); h != 0) {
        advice.notes.push_back(R + " is the action inside rule " + rule_number(h) + " (" +
                               rule_text(g, h) + "), where %prec cannot be written: moved to " +
                               "the end of rule " + rule_number(h) +
                               ", the action leaves nothing to reduce here; " + keeps);
        return;
    }
    if (u == 0 || (!r_has && !declarable(u))) {
        advice.notes.push_back(R + " has no token to take a precedence from: %prec with a " +
                               "declared token on it would resolve this; " + keeps);
        return;
    }
    const std::string from = R + ", which takes its precedence from " + U;
    if (!t_has && !r_has) {
        if (u == token) {
            propose({{token}}, Outcome::REDUCES,
                    "%left " + T + " reduces (left-associative); %right " + T + " would shift");
        } else if (operator_shaped(rule)) {
            propose({{u, token}}, Outcome::REDUCES,
                    "%left " + U + " " + T + " reduces (one level, left-associative); %right " + U +
                        " " + T + " would shift, and so would " + T + " on a line after " + U);
        } else {
            propose({{u}, {token}}, Outcome::SHIFTS,
                    "%left " + U + " ; %left " + T + " shifts (" + T + " above " + from +
                        "), as the parser does by default: " + expect_sr() +
                        " keeps that without declarations; in the other order they reduce");
        }
    } else if (!t_has) {
        propose({{token}}, Outcome::SHIFTS,
                "%left " + T + " shifts (" + T + " above " + from + "); declared before " + U +
                    ", " + T + " would reduce; " + keeps);
    } else {
        propose({{u}}, Outcome::REDUCES,
                "%left " + U + " reduces (" + from + ", above " + T + "); declared before " + T +
                    ", " + U + " would shift");
    }
}

// "rule 10 (expr : ID) and rule 12 (name : ID)"
std::string Advisor::competing_rules() const {
    std::vector<int> rules;
    for (const ConflictAction& act : conflict) {
        if (!act.shift) rules.push_back(act.rule);
    }
    std::string text;
    for (std::size_t k = 0; k < rules.size(); ++k) {
        if (k > 0) text += k + 1 == rules.size() ? " and " : ", ";
        text += "rule " + rule_number(rules[k]) + " (" + rule_text(g, rules[k]) + ")";
    }
    return text;
}

void Advisor::reductions_compete() {
    const std::size_t n = conflict.size();
    advice.notes.push_back(
        competing_rules() + (n == 2 ? " are both complete before " : " are all complete before ") +
        name(token) + "; the parser reduces rule " + rule_number(conflict[0].rule) +
        ", the first in the grammar; " + expect_rr() + " keeps that default");
}

void Advisor::shift_competes() {
    advice.notes.push_back("the shift competes with " + competing_rules() +
                           "; no precedence declarations alone make it win over all, and the "
                           "parser shifts by default: " +
                           expect_sr() + " keeps that");
}

// The rule that holds the action in its middle which `rule` reduces; 0 when `rule` is not
// such an action's. The action's rule comes before the rule that holds it.
int Advisor::holder(int rule) const {
    if (g.symbol_name[g.rlhs[rule]].rfind("$$", 0) != 0) return 0;
    for (int r = rule + 1; r < g.nrules; ++r) {
        for (int i = g.rrhs[r]; g.ritem[i] >= 0; ++i) {
            if (g.ritem[i] == g.rlhs[rule]) return r;
        }
    }
    return 0;
}

// The shift did not stay (see kept_instead in explain.cpp), so the token has a level and the
// rules that lost to the shift have none. With a level below the token's they would lose to
// the shift without a conflict; an appended declaration only gives levels above all, so the
// notes say where the level can come from instead.
void Advisor::shift_lost() {
    const action* kept = kept_action(p, state, token);
    const std::string T = name(token);
    for (const ConflictAction& act : conflict) {
        if (kept != nullptr && act.rule == kept->number) continue;
        const std::string R = "rule " + rule_number(act.rule);
        const int u = carrier(act.rule);
        std::string note;
        if (const int h = holder(act.rule); h != 0) {
            note = R + " is the action inside rule " + rule_number(h) + " (" + rule_text(g, h) +
                   "), where %prec cannot be written: moved to the end of rule " + rule_number(h) +
                   ", the action leaves nothing to reduce here";
        } else if (u != 0 && declarable(u)) {
            note = R + " takes its precedence from " + name(u) + ", which has none: with ";
            note += name(u);
            note += " declared on a line before ";
            note += T;
            note += ", the shift would remove ";
            note += R;
            note += " without a conflict";
        } else {
            note = R + " has no token to take a precedence from: with %prec and a token ";
            note += "declared before ";
            note += T;
            note += ", the shift would remove it without a conflict";
        }
        advice.notes.push_back(note + "; " + expect_sr() + " keeps the parser as it is");
    }
}

ConflictAdvice Advisor::run() {
    if (counted_shift && !conflict[0].shift) {
        shift_lost();
        return advice;
    }
    if (!conflict[0].shift) {
        reductions_compete();
        return advice;
    }
    if (state == p.final_state && token == 0) {
        advice.notes.push_back("$end takes no precedence: " + expect_sr() +
                               " keeps the default, which accepts the input here");
        return advice;
    }
    if (conflict.size() == 2) {
        shift_reduce(conflict[1].rule);
        return advice;
    }
    // Several reductions: the shift can win over all of them, with every rule that lacks a
    // precedence put on one line and the token above it.
    std::vector<int> below;
    std::string rules;
    for (std::size_t k = 1; k < conflict.size(); ++k) {
        const int r = conflict[k].rule;
        rules += (k == 1 ? "" : k + 1 == conflict.size() ? " and " : ", ") + rule_number(r);
        if (g.rprec[r] != 0) continue;
        const int u = carrier(r);
        if (!declarable(u)) {
            shift_competes();
            return advice;
        }
        if (u != token && std::find(below.begin(), below.end(), u) == below.end()) {
            below.push_back(u);
        }
    }
    std::vector<std::vector<int>> lines;
    if (!below.empty()) lines.push_back(below);
    if (g.symbol_prec[token] == 0) lines.push_back({token});
    if (lines.empty() || resolve(lines) != Outcome::SHIFTS) {
        shift_competes();
        return advice;
    }
    propose(lines, Outcome::SHIFTS,
            "the shift wins over rules " + rules + " (" + name(token) +
                " above them), as it does by default: " + expect_sr() +
                " keeps that without declarations");
    return advice;
}

}  // namespace

std::string rule_text(const Grammar& g, int rule) {
    const std::string& lhs = g.symbol_name[g.rlhs[rule]];
    if (g.ritem[g.rrhs[rule]] < 0) return "an empty " + lhs;
    std::string text = lhs + " :";
    for (int i = g.rrhs[rule]; g.ritem[i] >= 0; ++i) text += " " + g.symbol_name[g.ritem[i]];
    return text;
}

ConflictAdvice advise(const Grammar& grammar, const ParseActions& actions, int state, int token,
                      bool shift_reduce, const std::vector<ConflictAction>& conflict,
                      int shift_dot) {
    return Advisor(grammar, actions, state, token, shift_reduce, conflict, shift_dot).run();
}

}  // namespace grelk
