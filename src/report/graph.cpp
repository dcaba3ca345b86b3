// graph.cpp: the -g output. Reads the states and the resolved actions; writes a digraph that
// `dot -Tsvg` renders, with the same content as a state of the report, in a box per state.
//
// note [label limit]
//
// Graphviz rejects a quoted string of 16384 bytes or more, so every string written stays
// under label_limit. A symbol name is cut at name_limit bytes, a line's list of tokens at
// list_limit bytes with the number of tokens left out, and a label's lines end where the
// next one would pass the limit, with a last line that counts the lines left out. Labels of
// ordinary grammars are far below these bounds and are written whole.

#include "report/graph.h"

#include <string>
#include <vector>

#include "base/defs.h"
#include "report/explain.h"

namespace grelk {

namespace {

constexpr std::size_t label_limit = 16000;  // bytes between the quotes of a label
constexpr std::size_t name_limit = 1000;    // bytes of a symbol name, before quoting
constexpr std::size_t list_limit = 1000;    // bytes of the tokens listed on one line

// Text between double quotes in the dot language; "\l" ends a left-justified line. A name
// past name_limit is cut at a character boundary, marked by "...".
std::string quoted(const std::string& text) {
    std::size_t end = text.size();
    if (end > name_limit) {
        end = name_limit;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    }
    std::string out;
    for (std::size_t i = 0; i < end; ++i) {
        if (text[i] == '"' || text[i] == '\\') out += '\\';
        out += text[i];
    }
    if (end < text.size()) out += "...";
    return out;
}

// The lines of a label, each quoted and ending in "\l"; see note [label limit].
class Label {
public:
    void add(std::string line) { lines.push_back(std::move(line) + "\\l"); }
    bool empty() const { return lines.empty(); }
    void append(const Label& more) {
        lines.insert(lines.end(), more.lines.begin(), more.lines.end());
    }
    std::string text() const;

private:
    std::vector<std::string> lines;
};

std::string Label::text() const {
    constexpr std::size_t count_line = 40;  // room kept for "(N more lines)\l"
    std::string text;
    std::size_t k = 0;
    for (; k < lines.size(); ++k) {
        const std::size_t room = k + 1 == lines.size() ? label_limit : label_limit - count_line;
        if (text.size() + lines[k].size() > room) break;
        text += lines[k];
    }
    if (k < lines.size()) text += "(" + std::to_string(lines.size() - k) + " more lines)\\l";
    return text;
}

class GraphWriter {
public:
    GraphWriter(Writer& out, const Grammar& grammar, const Lr0& automaton,
                const ParseActions& actions)
        : w(out), g(grammar), a(automaton), p(actions) {}

    void run();

private:
    std::string name(int symbol) const { return quoted(g.symbol_name[symbol]); }
    std::string label(int state);
    std::string item_line(int item) const;
    void reduction_lines(int state, Label& label) const;
    void conflict_lines(int state, Label& label);
    void edges(int state, const shifts* successors);

    Writer& w;
    const Grammar& g;
    const Lr0& a;
    const ParseActions& p;
    std::size_t next_conflict = 0;  // into p.conflicts
};

std::string GraphWriter::item_line(int item) const {
    int end = item;
    while (g.ritem[end] >= 0) ++end;
    const int rule = -g.ritem[end];
    std::string text = name(g.rlhs[rule]) + " :";
    for (int i = g.rrhs[rule]; i < item; ++i) text += " " + name(g.ritem[i]);
    text += " .";
    for (int i = item; i < end; ++i) text += " " + name(g.ritem[i]);
    return text;
}

// One line per rule: the tokens it is reduced on, or "by default" for the default reduction.
// The tokens past list_limit are counted, the first is always listed; see note [label limit].
void GraphWriter::reduction_lines(int state, Label& label) const {
    if (state == p.final_state) label.add("accept on $end");
    const int defred = p.defred[state];
    std::vector<int> rules;
    for (const action& x : p.parser[state]) {
        if (x.action_code != REDUCE || x.suppressed != ACTIVE || x.number == defred) continue;
        bool seen = false;
        for (int r : rules) seen = seen || r == x.number;
        if (!seen) rules.push_back(x.number);
    }
    for (int r : rules) {
        std::string line = "reduce " + std::to_string(r - 2) + " on";
        const std::size_t head = line.size();
        int left_out = 0;
        for (const action& x : p.parser[state]) {
            if (x.action_code != REDUCE || x.suppressed != ACTIVE || x.number != r) continue;
            const std::string token = name(x.symbol);
            const bool first = line.size() == head;
            if (left_out > 0 || (!first && line.size() - head + token.size() + 1 > list_limit)) {
                ++left_out;
            } else {
                line += " " + token;
            }
        }
        if (left_out > 0) line += " and " + std::to_string(left_out) + " more";
        label.add(line);
    }
    if (defred > 0) label.add("reduce " + std::to_string(defred - 2) + " by default");
}

// One line per token with a conflict: the action kept, then those that lost to it.
void GraphWriter::conflict_lines(int state, Label& label) {
    const std::vector<Conflict>& all = p.conflicts;
    while (next_conflict < all.size() && all[next_conflict].state == state) {
        const Conflict& first = all[next_conflict];
        std::string line = "conflict on " + name(first.token) + ": ";
        if (!first.shift_reduce) {
            line += "reduce " + std::to_string(first.against - 2);
        } else if (state == p.final_state && first.token == 0) {
            line += "accept";
        } else if (const KeptInstead instead = kept_instead(g, p, first); !instead.action.empty()) {
            line += instead.action;
        } else {
            line += "shift " + std::to_string(first.against);
        }
        for (; next_conflict < all.size() && all[next_conflict].state == state &&
               all[next_conflict].token == first.token;
             ++next_conflict) {
            line += ", reduce " + std::to_string(all[next_conflict].rule - 2);
        }
        label.add(line);
    }
}

std::string GraphWriter::label(int state) {
    Label text;
    text.add("state " + std::to_string(state));
    for (int item : a.states[state].items) text.add(item_line(item));
    Label actions;
    reduction_lines(state, actions);
    conflict_lines(state, actions);
    if (!actions.empty()) {
        text.add("");
        text.append(actions);
    }
    return text.text();
}

// The shifts the parser keeps and every goto (dashed), by ascending symbol.
void GraphWriter::edges(int state, const shifts* successors) {
    for (const action& x : p.parser[state]) {
        if (x.action_code == SHIFT && x.suppressed == ACTIVE) {
            w.print("  %d -> %d [label=\"%s\"];\n", state, x.number, name(x.symbol).c_str());
        }
    }
    if (successors == nullptr) return;
    for (int t : successors->targets) {
        const int symbol = a.states[t].accessing_symbol;
        if (symbol < g.start_symbol) continue;
        w.print("  %d -> %d [label=\"%s\", style=dashed];\n", state, t, name(symbol).c_str());
    }
}

void GraphWriter::run() {
    w.put("digraph automaton {\n");
    w.put("  node [shape=box, fontname=\"monospace\"];\n");
    w.put("  edge [fontname=\"monospace\"];\n");
    for (int s = 0; s < a.nstates; ++s) {
        const bool conflicts = p.SRconflicts[s] != 0 || p.RRconflicts[s] != 0;
        w.print("  %d [label=\"%s\"%s];\n", s, label(s).c_str(),
                conflicts ? ", color=red, style=filled, fillcolor=\"#ffe0e0\"" : "");
    }
    std::size_t k = 0;  // into shift_list, which is by ascending state
    for (int s = 0; s < a.nstates; ++s) {
        const bool has = k < a.shift_list.size() && a.shift_list[k].number == s;
        edges(s, has ? &a.shift_list[k++] : nullptr);
    }
    w.put("}\n");
}

}  // namespace

void write_graph(Writer& out, const Grammar& grammar, const Lr0& automaton,
                 const ParseActions& actions) {
    GraphWriter(out, grammar, automaton, actions).run();
}

void graph(Run& run, const Options& options, const Grammar& grammar, const Lr0& automaton,
           const ParseActions& actions) {
    write_graph(*open_output(run, report_beside_output(options, ".dot")), grammar, automaton,
                actions);
}

}  // namespace grelk
