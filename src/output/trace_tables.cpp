// trace_tables.cpp: the entries of the tracing tables yyname and yyrule.
//
// note [name escapes]
//
// Token names keep the quotes and escapes they were written with, and a table entry must show
// the name as written: between the quotes of a literal name a backslash is doubled and the
// character it escapes follows unchanged, a second backslash being doubled as well. An escaped
// double quote would end the generated string literal there, so its quote is written as
// backslash-quote: the name "a\"b" becomes the literal text \"a\\\"b\", which prints as
// "a\"b". The same holds for the quote of the character literal '\"'.

#include "output/trace_tables.h"

#include <algorithm>
#include <string>
#include <vector>

namespace grelk {

namespace {

constexpr int name_line_width = 80;  // characters of yyname entries per line

// The characters between the quotes of a literal name, escaped; see note [name escapes].
std::string escape_inner(std::string_view inner) {
    std::string out;
    for (std::size_t i = 0; i < inner.size(); ++i) {
        const char c = inner[i];
        if (c != '\\' || i + 1 == inner.size()) {
            out += c;
            continue;
        }
        out += "\\\\";
        const char next = inner[++i];
        if (next == '\\')
            out += "\\\\";
        else if (next == '"')
            out += "\\\"";
        else
            out += next;
    }
    return out;
}

// The text between a literal name's opening quote and its closing one.
std::string_view inner_text(std::string_view name) {
    const std::size_t n =
        name.size() >= 2 && name.back() == name.front() ? name.size() - 2 : name.size() - 1;
    return name.substr(1, n);
}

bool is_quote(char c) { return c == '"' || c == '\''; }

}  // namespace

std::string name_entry(std::string_view name) {
    if (name.empty() || !is_quote(name.front())) return std::string("\"").append(name) + "\",";
    if (name.front() == '"') return "\"\\\"" + escape_inner(inner_text(name)) + "\\\"\",";
    if (name.size() > 1 && name[1] == '"') return "\"'\\\"'\",";
    return "\"'" + escape_inner(inner_text(name)) + "'\",";
}

std::string rule_symbol(std::string_view name) {
    if (name.empty() || !is_quote(name.front())) return std::string(" ").append(name);
    if (name.front() == '"') return " \\\"" + escape_inner(inner_text(name)) + "\\\"";
    if (name.size() > 1 && name[1] == '"') return " '\\\"'";
    if (name.size() > 1 && name[1] == '\\') return " '" + escape_inner(inner_text(name)) + "'";
    return name.size() > 1 ? std::string(" '") + name[1] + "'" : std::string(" '");
}

TraceTables trace_tables(const Grammar& g) {
    TraceTables t;
    for (int tok = 2; tok < g.ntokens; ++tok)
        t.maxtoken = std::max(t.maxtoken, g.symbol_value[tok]);
    t.names.assign(static_cast<std::size_t>(t.maxtoken) + 1, std::string());
    // The lowest symbol number wins a shared value, so store from the highest down.
    const auto body = [](const std::string& entry) { return entry.substr(1, entry.size() - 3); };
    for (int tok = g.ntokens - 1; tok >= 2; --tok)
        if (g.symbol_value[tok] >= 0)
            t.names[g.symbol_value[tok]] = body(name_entry(g.symbol_name[tok]));
    t.names[0] = "end-of-file";
    for (int r = 2; r < g.nrules; ++r) {
        std::string rule = g.symbol_name[g.rlhs[r]] + " :";
        // the accept rule is shown without its $end; another rule may hold the end of input
        const int last = r == 2 ? 1 : 0;
        for (int i = g.rrhs[r]; g.ritem[i] >= last; ++i)
            rule += rule_symbol(g.symbol_name[g.ritem[i]]);
        t.rules.push_back(std::move(rule));
    }
    return t;
}

std::string name_entries(const TraceTables& t, std::string_view null_entry) {
    std::string text;
    int width = name_line_width;
    std::string entry;
    for (const std::string& name : t.names) {
        if (name.empty()) {
            entry.assign(null_entry);
            entry += ',';
        } else {
            entry.assign(1, '"');
            entry += name;
            entry += "\",";
        }
        const int w = static_cast<int>(entry.size());
        width += w;
        if (width > name_line_width) {
            text += '\n';
            width = w;
        }
        text += entry;
    }
    return text;
}

std::string rule_entries(const TraceTables& t) {
    std::string text;
    for (const std::string& rule : t.rules) {
        if (!text.empty()) text += '\n';
        text += '"';
        text += rule;
        text += "\",";
    }
    return text;
}

}  // namespace grelk
