// explain.cpp: the conflict explanations of -x. Runs after the parse actions; finds the
// conflicts as the report lists them, their examples and fixes, and writes one block each.
//
// note [explanation blocks]
//
// A block is a contract for scripts and editors. Its first line has the form of every message,
// "PROGRAM: state N: shift/reduce conflict on TOKEN" (or reduce/reduce), and every later line
// is indented by two blanks and reads "label: text". In the report PROGRAM is always "grelk",
// so that the report does not depend on how the program was run.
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
// One block explains the conflicts of one state, token and kind as counted: a conflict
// between a shift and several reductions is a shift/reduce block with one reduce line per
// rule. In the final state on $end the shift line stands for the acceptance. Where the shift
// the rules lost to did not stay (see note [settling a group] in mkpar.cpp) the block has the
// reduce lines of those rules and of the rule kept, if any, and a first note that says what
// the token keeps; the conflicts later rules count against the rule kept are a reduce/reduce
// block of their own.

#include "report/explain.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "base/defs.h"
#include "report/fixes.h"

namespace grelk {

namespace {

constexpr std::size_t description_column = 36;  // characters before "rule R ..."

// The conflict of the block that begins at record k of the conflicts, and k past its records:
// the consecutive records of one state, token and kind make one block.
ConflictExplanation next_block(const Grammar& g, const ParseActions& p, std::size_t& k) {
    const Conflict& first = p.conflicts[k];
    ConflictExplanation c;
    c.state = first.state;
    c.token = first.token;
    c.shift_reduce = first.shift_reduce;
    const KeptInstead instead = first.shift_reduce ? kept_instead(g, p, first) : KeptInstead{};
    if (!instead.action.empty()) {
        if (instead.rule != 0) c.actions.push_back({false, instead.rule});
        c.notes.push_back(instead.note);
    } else if (first.state == p.final_state && first.token == 0) {
        c.actions.push_back({true, 0});  // the acceptance
    } else {
        c.actions.push_back({first.shift_reduce, first.against});
    }
    for (; k < p.conflicts.size(); ++k) {
        const Conflict& x = p.conflicts[k];
        if (x.state != c.state || x.token != c.token || x.shift_reduce != c.shift_reduce) break;
        c.actions.push_back({false, x.rule});
    }
    if (!instead.action.empty()) {
        std::sort(c.actions.begin(), c.actions.end(),
                  [](const ConflictAction& a, const ConflictAction& b) { return a.rule < b.rule; });
    }
    return c;
}

class BlockWriter {
public:
    BlockWriter(const Grammar& grammar, const ConflictExplanation& conflict)
        : g(grammar), c(conflict) {}

    std::string run();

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

std::string BlockWriter::run() {
    std::string text = "state " + std::to_string(c.state) + ": " +
                       (c.shift_reduce ? "shift/reduce" : "reduce/reduce") + " conflict on " +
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

KeptInstead kept_instead(const Grammar& g, const ParseActions& p, const Conflict& c) {
    KeptInstead instead;
    if (!c.shift_reduce || (c.state == p.final_state && c.token == 0)) return instead;
    const action* kept = kept_action(p, c.state, c.token);
    if (kept != nullptr && kept->action_code == SHIFT) return instead;
    const std::string lost =
        "rule " + std::to_string(c.rule - 2) + " lost to shift " + std::to_string(c.against);
    if (kept != nullptr) {
        instead.rule = kept->number;
        const std::string rule = "rule " + std::to_string(kept->number - 2);
        instead.action = "reduce " + std::to_string(kept->number - 2);
        instead.note = lost + ", and " + rule + " wins over the shift by precedence: the later " +
                       rule + " is reduced";
    } else if (const int defred = p.defred[c.state]; defred != 0) {
        instead.action = "reduce " + std::to_string(defred - 2);
        instead.note = lost + ", which %nonassoc removes: rule " + std::to_string(defred - 2) +
                       " is reduced by default";
    } else {
        instead.action = "error";
        instead.note =
            lost + ", which %nonassoc removes: " + g.symbol_name[c.token] + " is an error here";
    }
    return instead;
}

Explanations explain(const Diagnostics& d, const Grammar& grammar, const Lr0& automaton,
                     const ParseActions& actions, KeepBlocks keep) {
    Explanations result;
    std::optional<ExampleFinder> finder;  // built at the first conflict
    for (std::size_t k = 0; k < actions.conflicts.size();) {
        ConflictExplanation c = next_block(grammar, actions, k);
        if (!finder) finder.emplace(grammar, automaton);
        c.examples = finder->find(c.state, c.token, c.actions);
        int shift_dot = 0;
        if (c.actions[0].shift) {
            const Derivation& first = c.examples.derivations[0];
            shift_dot =
                static_cast<int>(c.examples.examples[first.example].prefix.size()) - first.begin;
        }
        ConflictAdvice advice =
            advise(grammar, actions, c.state, c.token, c.shift_reduce, c.actions, shift_dot);
        c.fix = std::move(advice.fix);
        c.notes.insert(c.notes.end(), advice.notes.begin(), advice.notes.end());
        c.text = BlockWriter(grammar, c).run();
        std::fprintf(d.err, "%s: %s", d.myname, c.text.c_str());
        if (keep == KeepBlocks::ALL) {
            result.conflicts.push_back(std::move(c));
        } else if (keep == KeepBlocks::TEXT) {
            ConflictExplanation& kept = result.conflicts.emplace_back();
            kept.state = c.state;
            kept.token = c.token;
            kept.text = std::move(c.text);
        }
    }
    return result;
}

}  // namespace grelk
