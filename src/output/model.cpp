// model.cpp: the parser model, the one step between table packing and the writers. The layout
// decisions are taken here, once per run, for the target the options choose.
//
// note [shifting the end of input]
//
// A rule may end in the end of input (`e : error YYEOF`, or a token declared with the code 0).
// Shifting it consumes nothing: the lexer keeps returning 0. Error recovery counts each token
// shifted towards its end, so inside a list that still needs another token (`input : input e
// ';'`) the parser would shift error and the end of input, reduce, meet the same error and
// start again, forever. In a parser of such a grammar the shift of the end of input does not
// count: the second error at the end of input then finds the recovery where it began and ends
// the parse as an unrecovered syntax error. Other grammars never shift code 0, and their
// parsers are written as they were.

#include "output/model.h"

#include <cstdlib>

#include "base/chars.h"
#include "output/java_action_methods.h"
#include "output/java_packed_tables.h"
#include "output/user_text.h"
#include "output/wide_records.h"

namespace grelk {

namespace {

// The constant name of a token that is_C_identifier accepted.
std::string_view constant_name(std::string_view name) {
    if (name.front() != '"') return name;
    return name.substr(1, name.find('"', 1) - 1);
}

// The wide C form numbers the actions in its records and its switch; see note [wide tables].
void c_layout(ParserModel& m) {
    m.wide = wide_c_tables(m.arrays);
    if (m.wide) m.action_numbers = number_actions(m.semantic_actions, m.arrays.yylen.size());
}

// Actions too large for one method go into methods of their own; see java_action_methods.h.
void java_layout(const Options& o, const Grammar& g, ParserModel& m) {
    m.packed = !java_arrays_fit(o, g, m);
    const std::vector<long> code = java_code(m.semantic_actions);
    m.split = !actions_fit(m.semantic_actions, code, !m.packed);
    if (m.split) m.groups = action_groups(m.semantic_actions, code);
}

}  // namespace

ParserArrays parser_arrays(const Grammar& g, const ParseActions& p, const Tables& t) {
    ParserArrays a;
    // Table rule k is rule k + 2; the accept rule comes first with its two symbols.
    a.yylhs.push_back(g.symbol_value[g.start_symbol]);
    a.yylen.push_back(2);
    for (int r = 3; r < g.nrules; ++r) {
        a.yylhs.push_back(g.symbol_value[g.rlhs[r]]);
        a.yylen.push_back(g.rrhs[r + 1] - g.rrhs[r] - 1);
    }
    for (const int rule : p.defred) a.yydefred.push_back(rule != 0 ? rule - 2 : 0);
    const auto n = static_cast<std::size_t>(t.nstates);
    const std::span<const int> base(t.packed.base);
    a.yydgoto = t.dgoto;
    a.yysindex = base.subspan(0, n);
    a.yyrindex = base.subspan(n, n);
    // The last vector, the column $accept would have, is never printed.
    a.yygindex = base.subspan(2 * n, static_cast<std::size_t>(g.nvars - 1));
    const auto ncells = static_cast<std::size_t>(t.packed.high) + 1;
    a.yytable = std::span<const int>(t.packed.table).first(ncells);
    a.yycheck = std::span<const int>(t.packed.check).first(ncells);
    a.nstates = t.nstates;
    return a;
}

std::vector<SemanticAction> read_semantic_actions(const std::string& text,
                                                  const std::vector<long>& offsets) {
    std::vector<SemanticAction> cases;
    cases.reserve(offsets.size());
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        const auto first = static_cast<std::size_t>(offsets[i]);
        const std::size_t last =
            i + 1 < offsets.size() ? static_cast<std::size_t>(offsets[i + 1]) : text.size();
        SemanticAction c;
        c.text = text.substr(first, last - first);
        c.rule = std::atoi(c.text.c_str() + 5);  // after "case "
        cases.push_back(std::move(c));
    }
    return cases;
}

std::vector<int> number_actions(const std::vector<SemanticAction>& actions, std::size_t nrules) {
    std::vector<int> numbers(nrules, 0);
    for (std::size_t k = 0; k < actions.size(); ++k)
        numbers[static_cast<std::size_t>(actions[k].rule)] = static_cast<int>(k + 1);
    return numbers;
}

bool is_C_identifier(std::string_view name) {
    if (name.empty()) return false;
    if (name.front() == '"') {
        if (name.size() < 2 || !starts_identifier(name[1])) return false;
        for (std::size_t i = 2; i < name.size() && name[i] != '"'; ++i)
            if (!continues_identifier(name[i])) return false;
        return true;
    }
    if (!starts_identifier(name.front())) return false;
    for (char c : name.substr(1))
        if (!continues_identifier(c)) return false;
    return true;
}

std::vector<TokenConstant> token_constants(const Grammar& g) {
    std::vector<TokenConstant> tokens;
    // see note [the end of input and aliases] in pack.cpp
    const std::vector<std::string>& own = g.alias_token_name;
    if (!own.empty() && !own[0].empty()) tokens.push_back({own[0], 0});
    for (int t = 2; t < g.ntokens; ++t) {
        if (!own.empty() && !own[static_cast<std::size_t>(t)].empty()) {
            tokens.push_back({own[static_cast<std::size_t>(t)], g.symbol_value[t]});
            continue;
        }
        if (!is_C_identifier(g.symbol_name[t]) || (g.extended && g.symbol_name[t][0] == '"'))
            continue;
        tokens.push_back({std::string(constant_name(g.symbol_name[t])), g.symbol_value[t]});
    }
    // api.token.prefix comes before every name; the grammar itself writes them without it
    for (TokenConstant& t : tokens) t.name.insert(0, g.interface.token_prefix);
    return tokens;
}

namespace {

// The name a syntax error gives token t, as the text of a C string literal: an alias without its
// quotes, a character literal as written, the end of input as "end of file" unless the grammar
// names it.
std::string token_message(const Grammar& g, int t) {
    const std::string& name = g.symbol_name[static_cast<std::size_t>(t)];
    if (t == 0 && name == "$end") return "end of file";
    if (name.front() == '"') return name.substr(1, name.size() - 2);
    if (name.front() != '\'') return name;
    std::string text;
    // as written: an escape in the literal is shown, not taken
    for (const char c : name)
        text += c == '"' || c == '\\' ? std::string("\\") + c : std::string(1, c);
    return text;
}

// see the extended part of ParserModel
void extended_model(const Grammar& g, const Lalr& la, ParserModel& m) {
    // above every token, and never the error token's code, which may be the next one up
    m.undefined_token = m.trace.maxtoken + 1;
    if (m.undefined_token == g.symbol_value[1]) ++m.undefined_token;
    for (int t = 0; t < g.ntokens; ++t) {
        m.token_codes.push_back(g.symbol_value[t]);
        m.token_messages.push_back(token_message(g, t));
    }
    if (!g.interface.destructors.empty()) m.accessing_symbols = la.accessing_symbol;
    if (g.interface.token_table) {
        for (const std::string& name : g.symbol_name) {
            const std::string entry = name_entry(name);  // quoted, with its comma
            m.token_table.push_back(entry.substr(1, entry.size() - 3));
        }
    }
}

// Whether some rule shifts the end of input; see note [shifting the end of input].
bool shifts_end_of_input(const Grammar& g) {
    for (int r = 3; r < g.nrules; ++r)  // past the accept rule, which only accepts it
        for (int i = g.rrhs[r]; g.ritem[i] >= 0; ++i)
            if (g.ritem[i] < g.ntokens && g.symbol_value[g.ritem[i]] == 0) return true;
    return false;
}

}  // namespace

ParserModel parser_model(Run& run, const Options& o, const Grammar& g, const Lalr& la,
                         const ParseActions& p, const Tables& t) {
    ParserModel m;
    m.arrays = parser_arrays(g, p, t);
    m.tokens = token_constants(g);
    m.errcode = g.symbol_value[1];
    m.final_state = p.final_state;
    m.trace = trace_tables(g);
    m.shifts_end = shifts_end_of_input(g);
    m.semantic_actions = read_semantic_actions(read_temp(run, run.action_file), g.action_cases);
    if (g.extended) extended_model(g, la, m);
    if (o.jflag)
        java_layout(o, g, m);
    else
        c_layout(m);
    return m;
}

}  // namespace grelk
