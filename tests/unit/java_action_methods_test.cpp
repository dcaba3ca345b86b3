// java_action_methods_test.cpp: the estimate of the Java action switch and the groups of the split
// form.

#include "output/java_action_methods.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "output/java_parser.h"
#include "output/model.h"
#include "test_support.h"
#include "unpack.h"

namespace grelk {
namespace {

TEST(JavaActions, TokensOfTheEstimate) {
    const std::vector<std::pair<std::string, long>> cases = {
        {"f();", 4},
        {"nacts++;", 4},                 // the name, two pluses, the semicolon
        {"s = \"a;b // c\" + 'd';", 6},  // literals are one token each
        {"/* x y z */ y // rest of the line\n", 1},
        {"yyval = val_peek(2).ival;", 9},
        {"  \n\t ", 0},
    };
    for (const auto& [text, n] : cases) EXPECT_EQ(java_tokens(text), n) << text;
}

// The action text as the reader writes it: one case per rule, with the offset of each.
struct ActionText {
    std::string text;
    std::vector<long> offsets;
    void add(int rule, const std::string& action) {
        offsets.push_back(static_cast<long>(text.size()));
        text += "case " + std::to_string(rule) + ":\n//#line 7 \"g.y\"\n" + action + "\nbreak;\n";
    }
};

TEST(JavaActions, CasesKeepTheirRulesAndText) {
    ActionText a;
    a.add(3, "{ f(); }");
    a.add(17, "{ if (x) { y(); } }");
    const std::vector<SemanticAction> cases = read_semantic_actions(a.text, a.offsets);
    ASSERT_EQ(cases.size(), 2u);
    EXPECT_EQ(cases[0].rule, 3);
    EXPECT_EQ(cases[1].rule, 17);
    EXPECT_EQ(cases[0].text + cases[1].text, a.text);
    EXPECT_TRUE(actions_fit(cases, java_code(cases), true));
    EXPECT_TRUE(actions_fit(cases, java_code(cases), false));
}

// 400 one-call actions fit one switch far under the class file's limit, but a yyparse of more
// than 8000 bytes is never compiled by HotSpot: they leave yyparse once the class is new
// anyway, with packed tables.
TEST(JavaActions, LeaveYyparseEarlierOnceTheTablesArePacked) {
    ActionText a;
    for (int r = 1; r <= 400; ++r) a.add(r, "{ f(); }");
    const std::vector<SemanticAction> cases = read_semantic_actions(a.text, a.offsets);
    const std::vector<long> code = java_code(cases);
    EXPECT_TRUE(actions_fit(cases, code, true));
    EXPECT_FALSE(actions_fit(cases, code, false));
    const std::vector<SemanticAction> few(cases.begin(), cases.begin() + 100);
    EXPECT_TRUE(actions_fit(few, java_code(few), false));
}

TEST(JavaActions, GroupsStayWithinTheirBudgetAndCoverEveryCase) {
    ActionText a;
    for (int r = 1; r <= 30000; ++r) a.add(r, r % 1000 == 0 ? "{ g(1, 2, 3, 4); }" : "{ n++; }");
    a.add(30005, "{ " + std::string(20000, ';') + " }");  // alone past the budget
    a.add(30006, "{ n++; }");
    const std::vector<SemanticAction> cases = read_semantic_actions(a.text, a.offsets);
    const std::vector<long> code = java_code(cases);
    EXPECT_FALSE(actions_fit(cases, code, true));
    const std::vector<std::size_t> groups = action_groups(cases, code);
    ASSERT_GT(groups.size(), 3u);
    EXPECT_EQ(groups[0], 0u);
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const std::size_t end = g + 1 < groups.size() ? groups[g + 1] : cases.size();
        ASSERT_LT(groups[g], end);
        if (end - groups[g] > 1) {
            EXPECT_LE(switch_cost(cases, code, groups[g], end), 6144) << "group " << g;
        }
    }
    // The large case is a group of its own, and the case after it begins the next one.
    EXPECT_EQ(groups[groups.size() - 2], 30000u);
    EXPECT_EQ(groups.back(), 30001u);
}

// The methods of the split form for the model of these actions and `nrules` table rules.
std::string action_methods(const ActionText& a, bool packed, std::size_t nrules, int& outline) {
    ParserModel model;
    model.semantic_actions = read_semantic_actions(a.text, a.offsets);
    model.groups = action_groups(model.semantic_actions, java_code(model.semantic_actions));
    model.packed = packed;
    model.split = true;
    model.arrays.yylen.resize(nrules);
    test::MemStream m;
    Writer w;
    w.fp = m.fp();
    Fill fill = java_fill(Options{}, Grammar{}, model);
    output_action_methods(w, Template(parser_java_template), fill, model);
    outline = w.outline;
    return m.text();
}

TEST(JavaActions, SplitFormFindsEachRuleInTheMethodOfItsGroup) {
    ActionText a;
    for (int r = 2; r <= 8000; r += 2) a.add(r, "{ n++; }");
    const std::vector<SemanticAction> cases = read_semantic_actions(a.text, a.offsets);
    const std::vector<std::size_t> groups = action_groups(cases, java_code(cases));
    ASSERT_GT(groups.size(), 1u);
    int outline = 0;
    const std::string text = action_methods(a, false, 8001, outline);
    EXPECT_EQ(outline, std::count(text.begin(), text.end(), '\n'));
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const std::string n = std::to_string(g);
        EXPECT_NE(text.find("    case " + n + ": yyactions" + n + "(yyn); break;\n"),
                  std::string::npos);
        EXPECT_NE(text.find("void yyactions" + n + "(int yyn)\n{\n    switch(yyn)\n"),
                  std::string::npos);
    }
    // The first rule of every group, in order, for the binary search.
    const std::size_t at = text.find("final static int yyactions_first[] = {");
    ASSERT_NE(at, std::string::npos);
    std::istringstream numbers(
        text.substr(text.find('{', at) + 1, text.find('}', at) - text.find('{', at) - 1));
    std::vector<int> firsts;
    for (std::string n; std::getline(numbers, n, ',');)
        if (n.find_first_of("0123456789") != std::string::npos) firsts.push_back(std::stoi(n));
    std::vector<int> expected;
    for (const std::size_t g : groups) expected.push_back(cases[g].rule);
    EXPECT_EQ(firsts, expected);
    EXPECT_NE(text.find(a.text.substr(0, 40)), std::string::npos);  // the cases are copied
}

// With packed tables the group of a rule is its entry in yyactions_group: the method whose
// switch holds the rule's case, or -1 for a rule without an action.
TEST(JavaActions, PackedFormFindsEachRuleInTheMethodItsEntryNames) {
    ActionText a;
    for (int r = 3; r <= 8000; r += 3) a.add(r, "{ n++; }");
    const std::vector<SemanticAction> cases = read_semantic_actions(a.text, a.offsets);
    ASSERT_GT(action_groups(cases, java_code(cases)).size(), 1u);
    int outline = 0;
    const std::string text = action_methods(a, true, 8001, outline);
    EXPECT_EQ(outline, std::count(text.begin(), text.end(), '\n'));
    EXPECT_EQ(text.find("binarySearch"), std::string::npos);
    EXPECT_NE(text.find("  switch (yyactions_group[yyn])"), std::string::npos);

    const std::string head = "final static short yyactions_group[] = yyunpack_short(\n";
    const std::size_t at = text.find(head);
    ASSERT_NE(at, std::string::npos);
    std::vector<std::string> parts;
    for (std::size_t q = text.find('"', at); q < text.find(");\n", at);
         q = text.find('"', text.find('"', q + 1) + 1))
        parts.push_back(text.substr(q + 1, text.find('"', q + 1) - q - 1));
    const std::vector<int> entries = test::unpack(parts);
    ASSERT_EQ(entries.size(), 8002u);
    ASSERT_EQ(entries[0], 8001);  // the count, then one entry a rule
    for (int r = 0; r < 8001; ++r) {
        const int group = entries[static_cast<std::size_t>(r) + 1];
        if (r == 0 || r % 3 != 0) {
            EXPECT_EQ(group, -1) << "rule " << r;
            continue;
        }
        const std::size_t method = text.find("void yyactions" + std::to_string(group) + "(int");
        const std::size_t next = text.find("void yyactions", method + 1);
        const std::size_t found = text.find("\ncase " + std::to_string(r) + ":\n", method);
        EXPECT_TRUE(method != std::string::npos && found < next) << "rule " << r;
    }
}

}  // namespace
}  // namespace grelk
