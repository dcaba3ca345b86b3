// table_interpreter.h: the driver of the generated C parser, step for step, run on the numbers
// its tables print: the classic arrays, or the records of the wide form. It is told only the
// token values, and answers with the reductions it made.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "output/model.h"
#include "output/wide_records.h"

namespace grelk::test {

struct Parse {
    bool accepted = false;
    std::vector<int> reductions;  // table rule numbers
    std::string fault;            // why it stopped without accepting
};

// The classic arrays, read as the driver of the classic form reads them.
struct ClassicTables {
    const ParserArrays& a;

    int defred(int s) const { return a.yydefred[static_cast<std::size_t>(s)]; }
    int sindex(int s) const { return a.yysindex[static_cast<std::size_t>(s)]; }
    int rindex(int s) const { return a.yyrindex[static_cast<std::size_t>(s)]; }
    int check(int c) const { return a.yycheck[static_cast<std::size_t>(c)]; }
    int entry(int c) const { return a.yytable[static_cast<std::size_t>(c)]; }
    int length(int r) const { return a.yylen[static_cast<std::size_t>(r)]; }
    int lhs(int r) const { return a.yylhs[static_cast<std::size_t>(r)]; }
    int goto_row(int r) const { return a.yygindex[static_cast<std::size_t>(lhs(r))]; }
    int default_goto(int r) const { return a.yydgoto[static_cast<std::size_t>(lhs(r))]; }
    std::string action_fault(int) const { return ""; }
};

// The records of the wide form, read as its driver reads them: a reduction from the rule's
// record, the goto row and default goto included, and its action by the record's number.
struct WideTables {
    const ParserArrays& a;
    const std::vector<int>& action_numbers;  // as ParserModel holds them
    const std::vector<SemanticAction>& actions;

    ReductionRecord reduction(int r) const {
        return reduction_record(a, action_numbers, static_cast<std::size_t>(r));
    }
    int defred(int s) const { return a.yydefred[static_cast<std::size_t>(s)]; }
    int sindex(int s) const { return index_record(a, static_cast<std::size_t>(s))[0]; }
    int rindex(int s) const { return index_record(a, static_cast<std::size_t>(s))[1]; }
    int check(int c) const { return cell_record(a, static_cast<std::size_t>(c))[0]; }
    int entry(int c) const { return cell_record(a, static_cast<std::size_t>(c))[1]; }
    int length(int r) const { return reduction(r)[0]; }
    int lhs(int r) const { return reduction(r)[1]; }
    int goto_row(int r) const { return reduction(r)[2]; }
    int default_goto(int r) const { return reduction(r)[3]; }
    // The switch case that the record's action number selects must be the rule's own.
    std::string action_fault(int r) const {
        const int k = reduction(r)[4];
        const bool own = k == 0 ? std::none_of(actions.begin(), actions.end(),
                                               [&](const SemanticAction& c) { return c.rule == r; })
                                : actions[static_cast<std::size_t>(k - 1)].rule == r;
        return own ? "" : "rule " + std::to_string(r) + " runs action " + std::to_string(k);
    }
};

// Parses `values` (token values; $end, 0, follows them) as the driver does: the default
// reduction first, else a shift, else a reduction found through the row of the state, else an
// error; after a reduction to state 0 by the start symbol the final state, and acceptance on
// $end. Stops with a fault after `max_steps` shifts and reductions.
template <typename Tables>
Parse interpret(const Tables& t, int final_state, int maxtoken, const std::vector<int>& values,
                std::size_t max_steps) {
    Parse p;
    const int tablesize = static_cast<int>(t.a.yytable.size()) - 1;
    const auto cell = [&](int base, int key) {
        const int c = base + key;
        return base != 0 && c >= 0 && c <= tablesize && t.check(c) == key ? c : -1;
    };
    std::vector<int> stack = {0};
    std::size_t next = 0;
    int token = -1;
    const auto read = [&] { token = next < values.size() ? values[next++] : 0; };
    for (std::size_t steps = 0; steps < max_steps; ++steps) {
        const int state = stack.back();
        int rule = t.defred(state);
        if (rule == 0) {
            if (token < 0) read();
            int c = token <= maxtoken ? cell(t.sindex(state), token) : -1;
            if (c >= 0) {
                stack.push_back(t.entry(c));
                token = -1;
                continue;
            }
            c = token <= maxtoken ? cell(t.rindex(state), token) : -1;
            if (c < 0) {
                p.fault = "syntax error in state " + std::to_string(state) + " on token " +
                          std::to_string(token);
                return p;
            }
            rule = t.entry(c);
        }
        p.reductions.push_back(rule);
        if (const std::string f = t.action_fault(rule); !f.empty()) {
            p.fault = f;
            return p;
        }
        stack.resize(stack.size() - static_cast<std::size_t>(t.length(rule)));
        const int from = stack.back();
        if (from == 0 && t.lhs(rule) == 0) {
            stack.push_back(final_state);
            if (token < 0) read();
            if (token == 0) {
                p.accepted = true;
                return p;
            }
            continue;
        }
        const int c = cell(t.goto_row(rule), from);
        stack.push_back(c >= 0 ? t.entry(c) : t.default_goto(rule));
    }
    p.fault = "no end after " + std::to_string(max_steps) + " steps";
    return p;
}

}  // namespace grelk::test
