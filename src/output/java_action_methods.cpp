// java_action_methods.cpp: the estimate of the Java action switch, which the parser model
// weighs, and the split form of the semantic actions, written after yyparse.
//
// note [Java action switch]
//
// yyparse runs the actions in one switch, and a method holds at most 65535 bytes of bytecode.
// The code of an action cannot be known without compiling it, so it is estimated from its
// tokens, its braces included: 2.5 bytes each, over the most that bench/javac_limits.py
// measures for ordinary action code (increments of fields, 2.2 bytes a token; a call, an
// assignment or a new value 0.7 to 1.3). Each case adds its jump out (5 bytes once the method
// passes 32 KiB and javac needs wide jumps), and the switch what
// javac gives it: a table of 4 bytes per rule number in its range when the rule numbers lie
// close, else 8 bytes per case; the rest of yyparse takes about 1100 bytes, counted as 2048.
// - While the tables keep their classic form, the class may be today's byte for byte, and the
//   actions stay in yyparse while the estimate stays 4096 bytes under the limit: with a
//   one-call action per rule up to about 2450 actions (javac itself stops near 4900).
// - Once the tables are packed the class is a new one anyway, and the actions leave yyparse
//   as soon as the estimate passes 8000 bytes: HotSpot compiles no method of more than 8000
//   bytes of bytecode, and a yyparse it only interprets parses some twenty times slower (the
//   benchmark grammar of 10000 rules: 1.5 million tokens a second instead of 30).
// - Either way the cases go, in rule order and unchanged, into methods of their own, each
//   estimated at no more than 6144 bytes, so that HotSpot compiles them too and code even
//   twice as dense as the estimate fits. yyactions finds a rule's method by a binary search
//   over the first rule of each; once the tables are packed, by the rule's entry in
//   yyactions_group, -1 for a rule without an action. yyactions runs on every reduction, and
//   the search cost the parser of 30,000 rules a fifth of its speed (bench/RESULTS.md).
// An action then runs in a method of its own: a `return` in it ends the action, not yyparse.

#include "output/java_action_methods.h"

#include <algorithm>

#include "base/chars.h"
#include "output/elements.h"
#include "output/java_packed_tables.h"
#include "output/template_engine.h"

namespace grelk {

namespace {

constexpr long code_limit = 65535;     // bytes of bytecode in one method
constexpr long parse_code = 2048;      // bytes of yyparse without its actions
constexpr long switch_margin = 4096;   // bytes
constexpr long compiled_limit = 8000;  // bytes: the largest method HotSpot compiles
constexpr long group_budget = 6144;    // bytes of one method of the split form
constexpr long case_cost = 5;          // bytes: the jump out of a case, 5 past 32 KiB
constexpr long case_tokens = 5;        // "case", the number, ":", "break", ";"

// 2.5 bytes per token of the action; see the note.
long action_code(long tokens) { return case_cost + (5 * (tokens - case_tokens) + 1) / 2; }

bool is_word(char c) { return is_letter(c) || is_digit(c) || c == '_' || c == '$'; }

}  // namespace

long java_tokens(std::string_view t) {
    long n = 0;
    std::size_t i = 0;
    while (i < t.size()) {
        const char c = t[i];
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f') {
            ++i;
        } else if (c == '/' && i + 1 < t.size() && t[i + 1] == '/') {
            while (i < t.size() && t[i] != '\n') ++i;
        } else if (c == '/' && i + 1 < t.size() && t[i + 1] == '*') {
            const std::size_t end = t.find("*/", i + 2);
            i = end == std::string_view::npos ? t.size() : end + 2;
        } else if (c == '"' || c == '\'') {
            for (++i; i < t.size() && t[i] != c && t[i] != '\n'; ++i)
                if (t[i] == '\\') ++i;
            ++i;
            ++n;
        } else if (is_word(c)) {
            while (i < t.size() && is_word(t[i])) ++i;
            ++n;
        } else {
            ++i;
            ++n;
        }
    }
    return n;
}

namespace {

// The bytes of the switch instruction over cases first .. last-1 whose code is `code`.
long with_switch(const std::vector<SemanticAction>& cases, std::size_t first, std::size_t last,
                 long code) {
    // javac takes a table when its range is at most five times the cases, less ten, and
    // else a list of (rule, jump) pairs; either with its header and up to 3 bytes of padding.
    const long n = static_cast<long>(last - first);
    const long range = cases[last - 1].rule - cases[first].rule + 1;
    return code + (range <= 5 * n - 10 ? 16 + 4 * range : 12 + 8 * n);
}

}  // namespace

std::vector<long> java_code(const std::vector<SemanticAction>& cases) {
    std::vector<long> code;
    code.reserve(cases.size());
    for (const SemanticAction& c : cases) code.push_back(action_code(java_tokens(c.text)));
    return code;
}

long switch_cost(const std::vector<SemanticAction>& cases, const std::vector<long>& code,
                 std::size_t first, std::size_t last) {
    if (first == last) return 0;
    long sum = 0;
    for (std::size_t k = first; k < last; ++k) sum += code[k];
    return with_switch(cases, first, last, sum);
}

bool actions_fit(const std::vector<SemanticAction>& cases, const std::vector<long>& code,
                 bool classic_tables) {
    const long estimate = parse_code + switch_cost(cases, code, 0, cases.size());
    return estimate <= (classic_tables ? code_limit - switch_margin : compiled_limit);
}

std::vector<std::size_t> action_groups(const std::vector<SemanticAction>& cases,
                                       const std::vector<long>& code) {
    std::vector<std::size_t> groups;
    std::size_t first = 0;
    while (first < cases.size()) {
        std::size_t last = first + 1;  // a case alone is a group, however large
        long sum = code[first];
        while (last < cases.size() &&
               with_switch(cases, first, last + 1, sum + code[last]) <= group_budget)
            sum += code[last++];
        groups.push_back(first);
        first = last;
    }
    return groups;
}

namespace {

// The end of group g among the cases: the first case of the next group.
std::size_t group_end(const ParserModel& m, std::size_t g) {
    return g + 1 < m.groups.size() ? m.groups[g + 1] : m.semantic_actions.size();
}

// With packed tables: by table rule, the group whose method holds its case, -1 for none.
std::vector<int> rule_groups(const ParserModel& m) {
    std::vector<int> group_of(m.arrays.yylen.size(), -1);
    for (std::size_t g = 0; g < m.groups.size(); ++g)
        for (std::size_t k = m.groups[g]; k < group_end(m, g); ++k)
            group_of[static_cast<std::size_t>(m.semantic_actions[k].rule)] = static_cast<int>(g);
    return group_of;
}

}  // namespace

void output_action_methods(Writer& code, const Template& parser_java, Fill& fill,
                           const ParserModel& m) {
    std::vector<int> first_rules;
    for (const std::size_t g : m.groups) first_rules.push_back(m.semantic_actions[g].rule);
    const std::vector<int> group_of = m.packed ? rule_groups(m) : std::vector<int>{};
    fill.numbers["YYACTIONS_FIRST"] = first_rules;
    if (m.packed) {
        fill.values["YYACTIONS_GROUP_TYPE"] = element_type(group_of);
        fill.values["YYACTIONS_GROUP_UNPACK"] = unpack_method(group_of);
        fill.values["YYACTIONS_GROUP_PACKED"] = packed_numbers(group_of);
    }
    std::string text;
    parser_java.append(text, "jactions_head", fill);
    for (std::size_t g = 0; g < m.groups.size(); ++g) {
        fill.values["GROUP"] = std::to_string(g);
        parser_java.append(text, "jactions_dispatch", fill);
    }
    parser_java.append(text, "jactions_dispatch_end", fill);
    parser_java.append(text, "jactions_index", fill);
    for (std::size_t g = 0; g < m.groups.size(); ++g) {
        fill.values["GROUP"] = std::to_string(g);
        fill.values["FIRST"] = std::to_string(m.semantic_actions[m.groups[g]].rule);
        fill.values["LAST"] = std::to_string(m.semantic_actions[group_end(m, g) - 1].rule);
        parser_java.append(text, "jactions_group", fill);
        for (std::size_t k = m.groups[g]; k < group_end(m, g); ++k)
            text += m.semantic_actions[k].text;
        parser_java.append(text, "jactions_group_end", fill);
    }
    fill.numbers.erase("YYACTIONS_FIRST");  // it views first_rules
    code.put(text);
}

}  // namespace grelk
