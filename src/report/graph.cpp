// graph.cpp: the -g output. Reads the states and the resolved actions; writes a digraph that
// `dot -Tsvg` renders, with the same content as a state of the report, in a box per state.

#include "report/graph.h"

#include <string>
#include <vector>

#include "base/defs.h"

namespace grelk {

namespace {

// Text between double quotes in the dot language; "\l" ends a left-justified line.
std::string quoted(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

class GraphWriter {
public:
    GraphWriter(Writer& out, const Grammar& grammar, const Lr0& automaton,
                const ParseActions& actions)
        : w(out), g(grammar), a(automaton), p(actions) {}

    void run();

private:
    std::string name(int symbol) const { return quoted(g.symbol_name[symbol]); }
    std::string label(int state) const;
    void item_line(int item, std::string& text) const;
    void reduction_lines(int state, std::string& text) const;
    void conflict_lines(int state, std::string& text) const;
    void edges(int state, const shifts* successors);

    Writer& w;
    const Grammar& g;
    const Lr0& a;
    const ParseActions& p;
};

void GraphWriter::item_line(int item, std::string& text) const {
    int end = item;
    while (g.ritem[end] >= 0) ++end;
    const int rule = -g.ritem[end];
    text += name(g.rlhs[rule]) + " :";
    for (int i = g.rrhs[rule]; i < item; ++i) text += " " + name(g.ritem[i]);
    text += " .";
    for (int i = item; i < end; ++i) text += " " + name(g.ritem[i]);
    text += "\\l";
}

// One line per rule: the tokens it is reduced on, or "by default" for the default reduction.
void GraphWriter::reduction_lines(int state, std::string& text) const {
    if (state == p.final_state) text += "accept on $end\\l";
    const int defred = p.defred[state];
    std::vector<int> rules;
    for (const action& x : p.parser[state]) {
        if (x.action_code != REDUCE || x.suppressed != ACTIVE || x.number == defred) continue;
        bool seen = false;
        for (int r : rules) seen = seen || r == x.number;
        if (!seen) rules.push_back(x.number);
    }
    for (int r : rules) {
        text += "reduce " + std::to_string(r - 2) + " on";
        for (const action& x : p.parser[state]) {
            if (x.action_code == REDUCE && x.suppressed == ACTIVE && x.number == r) {
                text += " " + name(x.symbol);
            }
        }
        text += "\\l";
    }
    if (defred > 0) text += "reduce " + std::to_string(defred - 2) + " by default\\l";
}

// One line per token with a conflict, with the action kept first.
void GraphWriter::conflict_lines(int state, std::string& text) const {
    int symbol = -1;
    std::string line;
    bool lost = false;
    auto flush = [&]() {
        if (lost) text += line + "\\l";
    };
    for (const action& x : p.parser[state]) {
        if (x.suppressed == REMOVED_BY_PREC) continue;
        const std::string what = x.action_code == SHIFT ? "shift " + std::to_string(x.number)
                                                        : "reduce " + std::to_string(x.number - 2);
        if (x.symbol != symbol) {
            flush();
            symbol = x.symbol;
            lost = false;
            line = "conflict on " + name(symbol) + ": " +
                   (state == p.final_state && symbol == 0 ? "accept" : what);
        } else if (x.suppressed == LOST_CONFLICT) {
            lost = true;
            line += ", " + what;
        }
    }
    flush();
}

std::string GraphWriter::label(int state) const {
    std::string text = "state " + std::to_string(state) + "\\l";
    for (int item : a.states[state].items) item_line(item, text);
    std::string actions;
    reduction_lines(state, actions);
    conflict_lines(state, actions);
    if (!actions.empty()) text += "\\l" + actions;
    return text;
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
    write_graph(*open_output(run, beside_output(options, ".dot")), grammar, automaton, actions);
}

}  // namespace grelk
