// graph_test.cpp: the -g graph: its labels stay readable by Graphviz on any grammar, and its
// conflict lines name what each token keeps.

#include "report/graph.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "grammar_builder.h"

namespace grelk {
namespace {

using test::build_grammar;
using test::MemStream;
using test::Phases;

std::string graph_text(const Phases& ph) {
    MemStream stream;
    Writer w;
    w.fp = stream.fp();
    write_graph(w, ph.g, ph.a, ph.p);
    return stream.text();
}

// Every string between double quotes in dot text, as written (escapes kept).
std::vector<std::string> quoted_strings(const std::string& dot) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < dot.size(); ++i) {
        if (dot[i] != '"') continue;
        std::size_t j = i + 1;
        while (j < dot.size() && dot[j] != '"') j += dot[j] == '\\' ? 2 : 1;
        out.push_back(dot.substr(i + 1, j - i - 1));
        i = j;
    }
    return out;
}

// The label of a state's node.
std::string node_label(const std::string& dot, int state) {
    const std::string head = "  " + std::to_string(state) + " [label=\"";
    const std::size_t at = dot.find(head);
    if (at == std::string::npos) return "";
    for (const std::string& s : quoted_strings(dot.substr(at))) return s;
    return "";
}

int count(const std::string& text, const std::string& word) {
    int n = 0;
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        ++n;
    }
    return n;
}

// x : 'a' is reduced on 3,000 tokens and y : 'a' on 'b', so the state after 'a' has no default
// reduction and lists the 3,000; the state after x has 3,000 kernel items; one token's name is
// 20,000 bytes long. Graphviz reads no quoted string of 16,384 bytes or more.
TEST(Graph, LabelsStayUnderGraphvizLimit) {
    constexpr int n = 3000;
    std::string rules = "s : y 'b' | x " + std::string(20000, 'L');
    for (int k = 0; k < n; ++k) rules += " | x TOKEN_NAME_" + std::to_string(k);
    rules += " ; x : 'a' ; y : 'a'";
    const Phases ph(build_grammar(rules));
    const std::string dot = graph_text(ph);
    for (const std::string& s : quoted_strings(dot)) EXPECT_LT(s.size(), 16384u);

    const std::string after_a = node_label(dot, 1);
    ASSERT_EQ(after_a.rfind("state 1\\lx : 'a' .\\ly : 'a' .\\l\\lreduce ", 0), 0u) << after_a;
    // One reduce line lists the first tokens and counts the others.
    std::smatch line;
    ASSERT_TRUE(std::regex_search(after_a, line,
                                  std::regex("reduce [0-9]+ on ([^\\\\]*) and ([0-9]+) more")));
    const std::string listed = line[1];
    EXPECT_EQ(count(" " + listed, " ") + std::stoi(line[2]), n + 1);
    EXPECT_LE(listed.size(), 2000u);

    int after_x = 0;
    for (int s = 0; s < ph.a.nstates; ++s) {
        if (ph.a.states[s].accessing_symbol == ph.sym("x")) after_x = s;
    }
    const std::string items = node_label(dot, after_x);
    std::smatch more;
    ASSERT_TRUE(std::regex_search(items, more, std::regex("\\(([0-9]+) more lines\\)\\\\l$")));
    EXPECT_EQ(count(items, "s : x . ") + std::stoi(more[1]), n + 1);

    // The long name on its edge, cut at 1,000 bytes.
    EXPECT_NE(dot.find("[label=\"" + std::string(1000, 'L') + "...\"]"), std::string::npos);
}

TEST(Graph, ConflictLinesNameWhatTheTokenKeeps) {
    struct Case {
        const char* rules;
        std::vector<std::string> declarations;
        int state;
        const char* line;
    };
    const std::vector<Case> cases = {
        {"E : E '+' E | x", {}, 4, "conflict on '+': shift 3, reduce 1\\l"},
        {"goal : goal A | goal B | x ; A : ; B : ", {}, 2, "conflict on $end: accept, reduce 5\\l"},
        {"S : A | B ; A : x ; B : x", {}, 1, "conflict on $end: reduce 3, reduce 4\\l"},
        // Rule 3 lost to the shift of '+', rule 6 then won over the shift by precedence and
        // rule 7 lost to it.
        {"s : 'a' p | x '+' 'c' | y '+' 'd' ; m : ; p : m '+' | '+' 'b' ; x : 'a' ; y : 'a'",
         {"%left '+'", "%left 'a'"},
         1,
         "conflict on '+': reduce 7, reduce 4, reduce 8\\l"},
        {"s : e ; m : ; e : e '<' e | e '<' e '!' | e m '<' 'z' | 'a'",
         {"%nonassoc '<'"},
         6,
         "conflict on '<': error, reduce 2\\l"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rules);
        const Phases ph(build_grammar(c.rules, c.declarations));
        EXPECT_NE(node_label(graph_text(ph), c.state).find(c.line), std::string::npos)
            << node_label(graph_text(ph), c.state);
    }
}

}  // namespace
}  // namespace grelk
