// mkpar.h: the resolved parse actions of every state, conflicts, rules never reduced and
// default reductions.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "automaton/lalr.h"
#include "automaton/lr0.h"
#include "base/diagnostics.h"
#include "reader/grammar.h"

namespace grelk {

// The two codes share one byte, and the precedence and associativity are looked up in the
// grammar (of the token for a shift, of the rule for a reduction) rather than stored: the
// action lists are the largest table of a run.
struct action {
    int symbol = 0;               // the token
    int number = 0;               // SHIFT: target state; REDUCE: rule
    uint8_t action_code : 2 = 0;  // SHIFT or REDUCE
    uint8_t suppressed : 2 = 0;   // Suppression
};
static_assert(sizeof(action) == 12);

// A conflict as counted: in `state` on `token` the reduction by `rule` lost to the action
// preferred at that point, a shift (or the acceptance, in the final state on $end) for a
// shift/reduce conflict, a reduction for a reduce/reduce one. See note [settling a group] in
// mkpar.cpp for why the token may end with another action than `against`.
struct Conflict {
    int state = 0;
    int token = 0;
    int rule = 0;
    int against = 0;  // shift/reduce: the shift's target, 0 for the acceptance; else the rule
    bool shift_reduce = false;
};

// The action lists of all states, one after another in one array: most lists are short, and
// a vector each would cost more than the actions.
class ActionLists {
public:
    ActionLists() = default;
    // The lists given, state by state.
    ActionLists(std::initializer_list<std::vector<action>> lists);

    int size() const { return static_cast<int>(first.size()) - 1; }
    std::span<action> operator[](int s) { return {all.data() + first[s], count(s)}; }
    std::span<const action> operator[](int s) const { return {all.data() + first[s], count(s)}; }

    // The lists are built in state order: the actions of a state, then end_list().
    void reserve(std::size_t nactions, int nstates) {
        all.reserve(nactions);
        first.reserve(static_cast<std::size_t>(nstates) + 1);
    }
    void push_back(const action& x) { all.push_back(x); }
    void end_list() { first.push_back(all.size()); }

private:
    std::size_t count(int s) const { return first[s + 1] - first[s]; }

    std::vector<action> all;
    std::vector<std::size_t> first{0};  // the list of state s: all[first[s] .. first[s+1]-1]
};

struct ParseActions {
    // Per state, ascending symbol; for one symbol the shift first, then reductions by rule.
    // A state that shifts no token and reduces one rule on its lookahead tokens has an empty
    // list and that rule as its default reduction; see note [lists left out] in mkpar.cpp.
    ActionLists parser;
    int final_state = 0;
    std::vector<int> SRconflicts;  // nstates
    std::vector<int> RRconflicts;  // nstates
    int SRtotal = 0;
    int RRtotal = 0;
    std::vector<Conflict> conflicts;  // every one counted, by state, token and rule
    std::vector<int> rules_used;      // nrules
    int nunused = 0;
    // With a rule's own %expect or %expect-rr: by rule, the conflicts it takes part in (a
    // shift/reduce conflict its reduction lost, a reduce/reduce conflict its reduction lost or
    // won), and the conflicts that such counts cover, which the grammar's counts leave out.
    std::vector<int> rule_SRconflicts;
    std::vector<int> rule_RRconflicts;
    int SRcovered = 0;
    int RRcovered = 0;
    std::vector<int> defred;  // nstates; 0: no default reduction
};

// How precedence settles a shift against a reduction when both have a level: the higher
// level wins; on equal levels the associativity of the shifted token decides (left reduces,
// right shifts, nonassoc removes both, and a %precedence level, which has none, leaves the
// conflict unsettled).
enum class PrecedenceWinner { SHIFT, REDUCE, NEITHER, UNSETTLED };
PrecedenceWinner resolve_by_precedence(int shift_prec, uint8_t shift_assoc, int reduce_prec);

// What settling the actions of one state on one token counted, and whether %nonassoc left the
// token without an action (see note [nonassoc errors] in mkpar.cpp).
struct Settlement {
    int SRcount = 0;
    int RRcount = 0;
    bool nonassoc_error = false;
};

// Settles `group`, the actions of one state on one token in list order (the shift, if any,
// first), marking each one's `suppressed`; see note [settling a group] in mkpar.cpp.
// `prec[k]` is the level of group[k] (the token's for a shift, the rule's for a reduction; 0:
// none) and `assoc` the token's associativity. `accepting`: the final state on $end. Appends
// the conflicts counted to `conflicts` when given. The parser builder and the fixes of -x both
// settle conflicts with it.
Settlement settle_group(int state, std::span<action> group, std::span<const int> prec,
                        uint8_t assoc, bool accepting, std::vector<Conflict>* conflicts = nullptr);

// The action `state` keeps on `token` after settling, nullptr when none is left. In the final
// state on $end the acceptance comes before it.
const action* kept_action(const ParseActions& actions, int state, int token);

// Writes the never-reduced and conflict summaries to d.err; a kind of conflict whose count a
// %expect directive names is left out.
ParseActions make_parser(const Diagnostics& d, const Grammar& grammar, const Lr0& automaton,
                         const Lalr& lookaheads);

// An error, naming the directive's line, when a %expect or %expect-rr count is not met, a
// rule's own first.
void check_expected_conflicts(const Diagnostics& d, const Grammar& grammar,
                              const ParseActions& actions);

}  // namespace grelk
