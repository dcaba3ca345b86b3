// roundtrip_test.cpp: the round trip through the packed tables: random derivations of a grammar
// must come back from an interpreter of the classic arrays and of the wide records as exactly
// the reductions they were drawn with, and from the generated C and Java parsers too. The
// grammars are the unit fixtures, the benchmark generator's and the fuzzer's inputs.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>
#include <unistd.h>

#include "grammar_builder.h"
#include "output_fixture.h"
#include "reader_fixture.h"
#include "roundtrip.h"
#include "table_grammars.h"

namespace grelk {
namespace {

namespace fs = std::filesystem;

constexpr uint64_t seed = 20261225;

// A grammar read from its text, with the cases of its semantic actions; null when it cannot be
// read.
std::unique_ptr<test::Built> read_built(std::string_view text) {
    test::ReadResult r = test::read_text(text);
    if (r.status != 0) return nullptr;
    std::vector<SemanticAction> actions = read_semantic_actions(r.actions, r.g.action_cases);
    return std::make_unique<test::Built>(std::move(r.g), std::move(actions));
}

void expect_round_trip(const test::Built& b, int count, int at_least) {
    const test::RoundTrip rt = test::round_trip(b, seed, count);
    for (const std::string& f : rt.faults) ADD_FAILURE() << f;
    EXPECT_GE(static_cast<int>(rt.sentences.size()), at_least)
        << rt.drawn << " drawn, " << rt.not_taken << " ruled out by settled conflicts";
}

// The derivations themselves, apart from any table: replayed on a stack of symbols, each
// reduction finds its rule's right side on top, and the sentence derives from the start symbol.
// The same seed draws the same derivations.
TEST(RoundTrip, DrawsDerivationsOfTheGrammar) {
    const Grammar g = test::build_grammar(
        "s : s ';' e | e ; e : e '+' t | t ; t : '(' e ')' | x | ; u : u y", {"%token x y"});
    test::Derivations d(g, seed), again(g, seed);
    int tokens = 0;
    for (int k = 0; k < 200; ++k) {
        const test::Sentence s = d.draw(12, 40);
        EXPECT_EQ(again.draw(12, 40).steps.size(), s.steps.size());
        std::vector<int> stack;
        std::size_t next = 0;
        for (const test::Step& step : s.steps) {
            if (step.shift) {
                ASSERT_EQ(step.number, s.tokens[next++]);
                stack.push_back(step.number);
                continue;
            }
            const int r = step.number;
            for (int i = g.rrhs[r + 1] - 2; i >= g.rrhs[r]; --i) {
                ASSERT_FALSE(stack.empty());
                ASSERT_EQ(stack.back(), g.ritem[i]) << "rule " << r;
                stack.pop_back();
            }
            stack.push_back(g.rlhs[r]);
        }
        EXPECT_EQ(next, s.tokens.size());
        EXPECT_EQ(stack, std::vector<int>{g.start_symbol + 1});
        tokens += static_cast<int>(s.tokens.size());
    }
    EXPECT_GT(tokens, 400);  // not only the shortest sentences
}

// The grammars of the automaton and table tests: precedence, empty rules, chains of unit rules,
// LR(1) grammars that are not LALR(1), reduce/reduce and dangling-else conflicts.
TEST(RoundTrip, UnitFixtureGrammars) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> built = {
        {"goal : x", {}},
        {"s : a b | b a ; a : x ; b : y", {}},
        {"s : x a b y ; a : ; b : | z", {}},
        {"s : a b | b ; a : x | ; b : y a | s", {}},
        {"s : a b ; a : c | a x ; c : ; b : y", {}},
        {"s : p t | q u ; t : x y ; u : t | x z", {}},
        {"E : E '+' E | E '*' E | x", {"%left '+'", "%left '*'"}},
        {"E : E '<' E | E '+' E | x", {"%left '+'", "%nonassoc '<'"}},
        {"S : L '=' R | R ; L : '*' R | id ; R : L", {}},
        {"S : a A d | b B d | a B e | b A e ; A : c ; B : c", {}},
        {"goal : goal A | goal B | x ; A : ; B : ", {}},
        {"S : if E then S | if E then S else S | other ; E : e", {}},
        {"S : E | F ; E : E '+' E | E '-' E | x ; F : x", {}},
        {"s : a s | IF c s | IF c s ELSE s | x ; a : y | a z ; c : w | w w", {}},
    };
    for (const auto& [rules, declarations] : built) {
        SCOPED_TRACE(rules);
        expect_round_trip(test::Built(test::build_grammar(rules, declarations)), 100, 20);
    }
    for (const std::string& text : test::table_grammars()) {
        SCOPED_TRACE(text);
        const auto b = read_built(text);
        ASSERT_NE(b, nullptr);
        expect_round_trip(*b, 200, 50);
    }
}

// The oracle sees a wrong entry: with one shift of the packed table sent to another state,
// some derivation comes back otherwise.
TEST(RoundTrip, FindsAWrongEntryInTheTables) {
    const auto b = read_built("%token NUM\n%left '+'\n%%\ne : e '+' e | '(' e ')' | NUM ;\n");
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(test::round_trip(*b, seed, 100).faults.empty());
    Tables wrong = b->t;
    int changed = 0;
    for (int s = 0; s < wrong.nstates && changed == 0; ++s) {
        const int base = wrong.packed.base[static_cast<std::size_t>(s)];
        const int cell = base + '(';
        if (base != 0 && cell >= 0 && cell <= wrong.packed.high && wrong.packed.check[cell] == '(')
            changed = ++wrong.packed.table[static_cast<std::size_t>(cell)];
    }
    ASSERT_NE(changed, 0);
    const test::RoundTrip rt = test::round_trip(*b, seed, 100, &wrong);
    ASSERT_FALSE(rt.faults.empty());
    EXPECT_NE(rt.faults.front().find("tables: "), std::string::npos) << rt.faults.front();
}

// A scratch directory of the test, removed with it.
struct Scratch {
    Scratch() {
        dir = fs::temp_directory_path() /
              ("grelk-roundtrip-" + std::to_string(::getpid()) + "-" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~Scratch() { fs::remove_all(dir); }
    fs::path dir;
};

// A grammar of bench/gen_grammar.py, in C or in Java.
std::string benchmark_grammar(const Scratch& s, int rules, const char* family, const char* lang) {
    const fs::path out = s.dir / ("g" + std::to_string(rules) + family + lang + ".y");
    const std::string cmd =
        std::string(GRELK_PYTHON) + " " GRELK_SOURCE_DIR "/bench/gen_grammar.py --rules " +
        std::to_string(rules) + " --family " + family + " --lang " + lang + " -o " + out.string();
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    return test::file_text(out);
}

// The benchmark grammars settle their operators by precedence and leave the dangling else to
// the shift: the derivations those settlements rule out are drawn again.
TEST(RoundTrip, BenchmarkGrammars) {
    const Scratch s;
    for (const int rules : {100, 1000, 3000}) {
        for (const char* family : {"language", "spread"}) {
            SCOPED_TRACE(std::to_string(rules) + " " + family);
            const auto b = read_built(benchmark_grammar(s, rules, family, "c"));
            ASSERT_NE(b, nullptr);
            expect_round_trip(*b, 200, 100);
        }
    }
}

// Every input of the fuzzer's replay that reads as a grammar: the kept regressions (after the
// two bytes that choose the command line) and the grammars of the tests and the examples, from
// which the seed corpus is made.
TEST(RoundTrip, FuzzInputs) {
    std::vector<std::string> texts;
    for (const fs::directory_entry& e :
         fs::directory_iterator(GRELK_SOURCE_DIR "/tests/fuzz/regressions")) {
        const std::string input = test::file_text(e.path());
        if (input.size() > 2) texts.push_back(input.substr(2));
    }
    for (const char* root : {GRELK_SOURCE_DIR "/tests", GRELK_SOURCE_DIR "/examples"})
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(root))
            if (e.path().extension() == ".y") texts.push_back(test::file_text(e.path()));
    int grammars = 0;
    for (const std::string& text : texts) {
        const auto b = read_built(text);
        if (b == nullptr || !test::Derivations(b->g, seed).productive()) continue;
        SCOPED_TRACE(text.substr(0, 200));
        const test::RoundTrip rt = test::round_trip(*b, seed, 50);
        for (const std::string& f : rt.faults) ADD_FAILURE() << f;
        ++grammars;
    }
    EXPECT_GE(grammars, 50);
}

// The lexer and the driver of a parser that reads sentences of token values, one a line (its
// length, then its values), and parses each.
constexpr std::string_view c_tail = R"(%%
#include <stdio.h>
static int toks[65536];
static int ntoks, pos, nacts;
int yylex(void) { return pos < ntoks ? toks[pos++] : 0; }
void yyerror(const char *s) { printf("error %s\n", s); }
int main(void)
{
    int i;
    while (scanf("%d", &ntoks) == 1) {
        for (i = 0; i < ntoks; ++i)
            if (scanf("%d", &toks[i]) != 1) return 2;
        pos = 0;
        printf("result %d\n", yyparse());
    }
    return nacts < 0;
}
)";

constexpr std::string_view java_tail = R"(%%
int[] toks;
int pos, nacts;
int yylex() { return pos < toks.length ? toks[pos++] : 0; }
void yyerror(String s) { System.out.println("error " + s); }
public static void main(String[] args) throws java.io.IOException {
  java.io.StreamTokenizer in = new java.io.StreamTokenizer(
      new java.io.BufferedReader(new java.io.InputStreamReader(System.in)));
  while (in.nextToken() != java.io.StreamTokenizer.TT_EOF) {
    Parser p = new Parser(true);
    p.toks = new int[(int) in.nval];
    for (int i = 0; i < p.toks.length; i++) {
      in.nextToken();
      p.toks[i] = (int) in.nval;
    }
    System.out.println("result " + p.yyparse());
  }
}
)";

// The grammar without its trailing code, if it has any.
std::string rules_of(const std::string& grammar) {
    const std::size_t mark = grammar.find("\n%%\n");
    const std::size_t second = mark == std::string::npos ? mark : grammar.find("\n%%", mark + 3);
    return second == std::string::npos ? grammar : grammar.substr(0, second + 1);
}

// What a run reports: the rules its trace reduced, in order, then the results of the parses
// and the messages, one a line. The trace and the results may go to two streams that reach the
// pipe in either order, so the two are kept apart.
std::string reductions_in(const std::string& trace, const std::regex& reducing) {
    std::string rules, results;
    std::istringstream in(trace);
    std::smatch m;
    for (std::string line; std::getline(in, line);) {
        if (std::regex_search(line, m, reducing))
            rules += m[1].str() + " ";
        else if (line.starts_with("result ") || line.starts_with("error "))
            results += line + "\n";
    }
    return rules + "\n" + results;
}

// The generated C parser (traced) and the Java parser of one grammar, run on the same sentences
// of its derivations, reduce by exactly the rules of each derivation and accept each sentence.
void expect_parsers_agree(const Scratch& s, const std::string& name, const std::string& c_grammar,
                          const std::string& java_grammar) {
    SCOPED_TRACE(name);
    const auto b = read_built(rules_of(c_grammar));
    ASSERT_NE(b, nullptr);
    const test::RoundTrip rt = test::round_trip(*b, seed, 30);
    ASSERT_TRUE(rt.faults.empty()) << rt.faults.front();
    ASSERT_GE(rt.sentences.size(), 10u);
    std::string input, rules, results;
    for (const test::Sentence& sentence : rt.sentences) {
        input += std::to_string(sentence.tokens.size());
        for (const int token : sentence.tokens)
            input += " " + std::to_string(b->g.symbol_value[token]);
        input += "\n";
        for (const int r : sentence.reductions) rules += std::to_string(r) + " ";
        results += "result 0\n";
    }
    const std::string expected = rules + "\n" + results;
    const fs::path c = s.dir / (name + "-c"), java = s.dir / (name + "-java");
    fs::create_directories(c);
    fs::create_directories(java);
    std::ofstream(c / "g.y") << rules_of(c_grammar) << c_tail;
    std::ofstream(java / "g.y") << rules_of(java_grammar) << java_tail;
    std::ofstream(s.dir / (name + ".in")) << input;
    const std::string javac = GRELK_JAVAC;
    const std::string java_run = (fs::path(javac).parent_path() / "java").string();
    const std::string in = (s.dir / (name + ".in")).string();
    const std::string c_cmd = "cd " + c.string() + " && " GRELK_BINARY " -t g.y 2>/dev/null && " +
                              GRELK_CC " -w -o parse y.tab.c && YYDEBUG=1 ./parse < " + in +
                              " 2>&1";
    const std::string java_cmd = "cd " + java.string() +
                                 " && " GRELK_BINARY " -J g.y 2>/dev/null && " + javac +
                                 " -nowarn -d . Parser.java ParserVal.java && " + java_run +
                                 " -cp . Parser < " + in + " 2>&1";
    EXPECT_EQ(reductions_in(test::command_output(c_cmd), std::regex("reducing by rule ([0-9]+)")),
              expected);
    EXPECT_EQ(reductions_in(test::command_output(java_cmd),
                            std::regex("reducing [0-9]+ by rule ([0-9]+)")),
              expected);
}

// The grammars of the hand-written parity case, the benchmark grammars (the larger one with
// packed Java tables), one whose numbers take the wide C form and one whose Java actions are
// split into methods.
TEST(RoundTrip, CAndJavaParsersReduceAsDerived) {
    const Scratch s;
    for (const char* name : {"precedence", "empty", "recovery", "nonassoc"}) {
        const std::string g = test::file_text(
            std::string(GRELK_SOURCE_DIR "/tests/e2e/cases/java-c-parity/") + name + ".y");
        expect_parsers_agree(s, name, g, g);
    }
    for (const int rules : {100, 1000})
        expect_parsers_agree(s, "bench" + std::to_string(rules),
                             benchmark_grammar(s, rules, "language", "c"),
                             benchmark_grammar(s, rules, "language", "java"));
    const std::string wide =
        "%token A 40000 B 70000 C\n%%\ns : A s B { nacts++; } | C | s C { nacts++; } ;\n";
    expect_parsers_agree(s, "wide", wide, wide);
    std::string tokens = "%token", split;
    for (int r = 0; r < 2500; ++r) {
        tokens += " T" + std::to_string(r);
        split += (r ? " | T" : " T") + std::to_string(r) + " t { nacts++; }";
    }
    split = tokens + "\n%%\ns :" + split + " ;\nt : | t T0 { nacts--; } ;\n";
    expect_parsers_agree(s, "split", split, split);
}

}  // namespace
}  // namespace grelk
