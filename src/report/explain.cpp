// explain.cpp: the conflict explanations of -x. Runs after the parse actions; finds the
// conflicts as the report lists them, their examples and fixes, and writes one block each.
//
// note [explanation blocks]
//
// A block is a contract for scripts and editors. Its first line has the form of every message,
// "PROGRAM: state N: shift/reduce conflict on TOKEN" (or reduce/reduce), and every later line
// is indented by two blanks and reads "label: text":
//
//   example:  symbols from state 0 to state N, " . ", the token, and the symbols that complete
//             it when every action derived on it agrees on them; one line per example
//   shift:    the example derived when the parser shifts, the shifting rule's part in brackets,
//             then "rule R continues with TOKEN" from column 36 (or two blanks after the
//             longest action line)
//   reduce:   the same for one reduction, "rule R is complete"; one line per rule
//   fix:      precedence declarations that resolve the conflict when appended to the
//             declarations section in that order, joined by " ; "; only where some do
//   note:     which way the fix resolves the conflict and the alternatives, or the rules that
//             compete; why there is more than one example
//
// A conflict between a shift and several reductions is a shift/reduce block with one reduce
// line per rule. In the final state on $end the shift line stands for the acceptance.

#include "report/explain.h"

#include <cstdio>
#include <optional>

#include "base/defs.h"
#include "report/fixes.h"

namespace grelk {

namespace {

constexpr std::size_t description_column = 36;  // characters before "rule R ..."

// The conflict lines of a state's report: per token the action kept, then those dropped.
void state_conflicts(const ParseActions& p, int state, std::vector<ConflictExplanation>& out) {
    int symbol = -1;
    const action* kept = nullptr;
    std::vector<const action*> lost;
    auto flush = [&]() {
        if (lost.empty()) return;
        ConflictExplanation c;
        c.state = state;
        c.token = symbol;
        if (state == p.final_state && symbol == 0) {
            c.actions.push_back({true, 0});  // the acceptance
        } else {
            c.actions.push_back({kept->action_code == SHIFT, kept->number});
        }
        for (const action* x : lost) c.actions.push_back({false, x->number});
        out.push_back(std::move(c));
    };
    for (const action& x : p.parser[state]) {
        if (x.suppressed == REMOVED_BY_PREC) continue;
        if (x.symbol != symbol) {
            flush();
            symbol = x.symbol;
            kept = &x;
            lost.clear();
        } else if (x.suppressed == LOST_CONFLICT) {
            lost.push_back(&x);
        }
    }
    flush();
}

class BlockWriter {
public:
    BlockWriter(const Grammar& grammar, const ConflictExplanation& conflict)
        : g(grammar), c(conflict) {}

    std::string run(const std::string& myname);

private:
    std::string name(int symbol) const { return g.symbol_name[symbol]; }
    std::string example_line(const Example& e) const;
    std::string derivation_line(const ConflictAction& act, const Derivation& d) const;

    const Grammar& g;
    const ConflictExplanation& c;
};

std::string join(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& w : words) {
        if (!text.empty()) text += ' ';
        text += w;
    }
    return text;
}

std::string BlockWriter::example_line(const Example& e) const {
    std::vector<std::string> words;
    for (int X : e.prefix) words.push_back(name(X));
    words.push_back(".");
    words.push_back(name(c.token));
    for (int X : e.completion) words.push_back(name(X));
    return join(words);
}

// see note [explanation blocks]
std::string BlockWriter::derivation_line(const ConflictAction& act, const Derivation& d) const {
    const std::vector<int>& prefix = c.examples.examples[d.example].prefix;
    std::vector<std::string> words;
    for (int i = 0; i < d.begin; ++i) words.push_back(name(prefix[i]));
    const std::size_t open = words.size();
    for (std::size_t i = d.begin; i < prefix.size(); ++i) words.push_back(name(prefix[i]));
    words.push_back(".");
    std::size_t close = words.size() - 1;
    words.push_back(name(c.token));
    for (std::size_t k = 0; k < d.completion.size(); ++k) {
        words.push_back(name(d.completion[k]));
        if (act.shift && static_cast<int>(k) < d.rule_rest) close = words.size() - 1;
    }
    if (act.shift && d.rule_rest == 0) close = open + (prefix.size() - d.begin) + 1;
    words[open] = "(" + words[open];
    words[close] += ")";
    return join(words);
}

std::string BlockWriter::run(const std::string& myname) {
    const bool shift_reduce = c.actions[0].shift;
    std::string text = myname + ": state " + std::to_string(c.state) + ": " +
                       (shift_reduce ? "shift/reduce" : "reduce/reduce") + " conflict on " +
                       name(c.token) + "\n";
    for (const Example& e : c.examples.examples) text += "  example: " + example_line(e) + "\n";

    std::vector<std::string> lines;
    std::size_t width = description_column;
    for (std::size_t k = 0; k < c.actions.size(); ++k) {
        const ConflictAction& act = c.actions[k];
        lines.push_back(std::string("  ") + (act.shift ? "shift: " : "reduce: ") +
                        derivation_line(act, c.examples.derivations[k]));
        width = std::max(width, lines.back().size() + 2);
    }
    for (std::size_t k = 0; k < c.actions.size(); ++k) {
        const ConflictAction& act = c.actions[k];
        const std::string rule = "rule " + std::to_string(act.rule - 2);
        text += lines[k] + std::string(width - lines[k].size(), ' ') + rule +
                (act.shift ? " continues with " + name(c.token) : " is complete") + "\n";
    }
    if (!c.fix.empty()) text += "  fix: " + c.fix + "\n";
    if (c.examples.coverage == Coverage::MERGED) {
        text +=
            "  note: no one input reaches every reduction: their lookaheads come from "
            "different contexts, merged in this state (an LR(1) parser would not conflict "
            "here); one example per rule\n";
    } else if (c.examples.coverage == Coverage::BOUND) {
        text +=
            "  note: the search for one example of every action stopped at its bound; "
            "one example per rule\n";
    } else if (c.examples.coverage == Coverage::NEXT_TOKEN) {
        text += "  note: no one input completes every action: the token after " + name(c.token) +
                " tells them apart, so one more token of lookahead would decide here; one "
                "example per action\n";
    } else if (c.examples.coverage == Coverage::UNJOINED) {
        text +=
            "  note: no one input that completes every action was found (the search for one "
            "is bounded); one example per action\n";
    }
    for (const std::string& note : c.notes) text += "  note: " + note + "\n";
    return text;
}

}  // namespace

Explanations explain(const Diagnostics& d, const Grammar& grammar, const Lr0& automaton,
                     const ParseActions& actions, KeepBlocks keep) {
    Explanations result;
    std::optional<ExampleFinder> finder;  // built at the first conflict
    std::vector<ConflictExplanation> conflicts;
    for (int s = 0; s < automaton.nstates; ++s) {
        if (!actions.SRconflicts[s] && !actions.RRconflicts[s]) continue;
        conflicts.clear();
        state_conflicts(actions, s, conflicts);
        for (ConflictExplanation& listed : conflicts) {
            ConflictExplanation c = std::move(listed);  // freed at once unless kept
            if (!finder) finder.emplace(grammar, automaton);
            c.examples = finder->find(c.state, c.token, c.actions);
            int shift_dot = 0;
            if (c.actions[0].shift) {
                const Derivation& first = c.examples.derivations[0];
                shift_dot = static_cast<int>(c.examples.examples[first.example].prefix.size()) -
                            first.begin;
            }
            ConflictAdvice advice =
                advise(grammar, actions, c.state, c.token, c.actions, shift_dot);
            c.fix = std::move(advice.fix);
            c.notes = std::move(advice.notes);
            c.text = BlockWriter(grammar, c).run(d.myname);
            std::fputs(c.text.c_str(), d.err);
            if (keep == KeepBlocks::ALL) {
                result.conflicts.push_back(std::move(c));
            } else if (keep == KeepBlocks::TEXT) {
                ConflictExplanation& kept = result.conflicts.emplace_back();
                kept.state = c.state;
                kept.token = c.token;
                kept.text = std::move(c.text);
            }
        }
    }
    return result;
}

}  // namespace grelk
