// value_type_test.cpp: the value type of the C parser, the value stack members of the Java parser
// and the value class file, as text and, compiled with javac, as behaviour.

#include "output/value_type.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include <unistd.h>

#include "output/java_parser.h"
#include "output_fixture.h"
#include "test_support.h"

namespace grelk {
namespace {

namespace fs = std::filesystem;

// The arguments are wrapped as a command line, with the program name first and the grammar file
// last, so the tests go through the real option parser.
Options options_for(std::vector<std::string> args) {
    Diagnostics d;
    args.insert(args.begin(), "grelk");
    args.push_back("g.y");
    return getargs(d, args);
}

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs in a scratch directory of its own, since the value class file is made in the current one.
class Values : public testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep tests that run at the same time out of each
        // other's files.
        dir = fs::temp_directory_path() /
              ("grelk-values-" + std::to_string(::getpid()) + "-" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
        // A directory left by an earlier process with the same id would otherwise bring in old
        // files.
        fs::remove_all(dir);
        fs::create_directories(dir);
        old = fs::current_path();
        fs::current_path(dir);
    }
    void TearDown() override {
        // The working directory is restored first, so that the process does not stand in the
        // directory being removed.
        fs::current_path(old);
        fs::remove_all(dir);
    }

    // An empty value_file means that no regular file of that name was made.
    struct Result {
        std::string code;  // the text written to the code file
        int outline = 0;   // what the code writer counted
        std::string value_file;
        test::Failure failure;
    };

    // Calls output_java_values on a fresh run and completes the run, so that its files are in
    // place.
    Result stype(const Options& o) {
        Result r;
        // Both streams are declared before the run and the writer that hold their FILE pointers,
        // so they are destroyed after them.
        test::MemStream code_text, err;
        grelk::Run run;
        run.diag.err = err.fp();
        run.diag.myname = "grelk";
        Writer code;
        code.fp = code_text.fp();
        run.code = &code;
        try {
            // The grammar and the model are empty, so what differs between the results comes from
            // the options alone.
            Fill fill = java_fill(o, Grammar{}, ParserModel{});
            output_java_values(run, o, fill);
            // done is called on both paths, here with 0 and in the handler with the status that
            // the thrown RunEnd carries.
            r.failure.status = done(run, 0);
        } catch (const RunEnd& end) {
            r.failure.status = done(run, end.status);
        }
        r.failure.err = err.text();
        r.code = code_text.text();
        r.outline = code.outline;
        // The name is relative to the scratch directory: -Jclass=Deep gives DeepVal.java. It is
        // looked for only after done. The check for a regular file also passes over a directory of
        // that name.
        const fs::path value = o.jclass_name + "Val.java";
        if (fs::is_regular_file(value)) r.value_file = slurp(value);
        return r;
    }

    fs::path dir, old;
};

// The default typedef must appear for the bare rules, and must be gone as soon as a %union or a
// %type tag gives the grammar types of its own.
TEST_F(Values, CDefaultTypeOnlyForAnUntypedGrammar) {
    const std::string stype =
        "\n#if !defined(YYSTYPE) && !defined(YYSTYPE_IS_DECLARED)\ntypedef int YYSTYPE;\n"
        "#define YYSTYPE_IS_DECLARED 1\n#endif\n";
    const std::string rules = "%%\ns : 'x' ;\n";
    EXPECT_NE(test::generate(rules).code.find(stype), std::string::npos);
    for (const std::string declarations : {"%union { int i; }\n", "%type <t> s\n"}) {
        SCOPED_TRACE(declarations);
        EXPECT_EQ(test::generate(declarations + rules).code.find(stype), std::string::npos);
    }
}

// The texts of every Java form in one file, compared byte for byte; GRELK_UPDATE_GOLDEN=1
// rewrites it instead. The code file's counter must match the line ends written to it only.
TEST_F(Values, JavaFormsMatchGoldenFile) {
    const std::vector<std::vector<std::string>> settings = {
        {"-Jsemantic=int"},
        {"-Jsemantic=String"},
        {"-Jsemantic=List<String>"},
        {"-J"},
        {"-Jclass=Calc", "-Jpackage=org.x", "-Jfinal"},
    };
    std::string all;
    for (const auto& args : settings) {
        SCOPED_TRACE(testing::PrintToString(args));
        const Result r = stype(options_for(args));
        ASSERT_EQ(r.failure.status, 0) << r.failure.err;
        // Newlines that go to the value class file must not be counted here, or the line
        // directives in the code file would be off.
        EXPECT_EQ(r.outline, std::count(r.code.begin(), r.code.end(), '\n'));
        all += "======== code file:";
        for (const std::string& a : args) all += " " + a;
        all += " ========\n" + r.code;
        if (!r.value_file.empty()) all += "======== value class file ========\n" + r.value_file;
    }
    // The path starts at the source directory because the working directory is the scratch one.
    const std::string path = GRELK_SOURCE_DIR "/tests/unit/golden/value_type.txt";
    if (const char* u = std::getenv("GRELK_UPDATE_GOLDEN"); u != nullptr && *u == '1') {
        std::ofstream(path, std::ios::binary) << all;
        // The rewriting run is reported as skipped, since it compared nothing.
        GTEST_SKIP() << "rewrote " << path;
    }
    EXPECT_EQ(all, slurp(path));
}

TEST_F(Values, SemanticTypeShapesDeclarationsAndArrays) {
    // Java cannot create an array of a parameterized type, so the type argument is kept in
    // declarations and constructor calls but dropped after new for arrays: List<String> becomes
    // new List[newsize].
    const Result list = stype(options_for({"-Jsemantic=List<String>"}));
    EXPECT_NE(list.code.find("List<String> valstk[] = new List[YYSTACKSIZE];\n"),
              std::string::npos);
    EXPECT_NE(list.code.find("    List<String>[] newstack = new List[newsize];\n"),
              std::string::npos);
    EXPECT_NE(list.code.find("  yyval=new List<String>();\n"), std::string::npos);
    EXPECT_NE(list.code.find("final List<String> dup_yyval(List<String> val)\n"),
              std::string::npos);

    // A primitive type has no constructor, so its initial value is a cast zero.
    const Result prim = stype(options_for({"-Jsemantic=int"}));
    EXPECT_NE(prim.code.find("int valstk[] = new int[YYSTACKSIZE];\n"), std::string::npos);
    EXPECT_NE(prim.code.find("  yylval=(int)0;\n"), std::string::npos);

    // the comparison with the primitive names is exact
    const Result boxed = stype(options_for({"-Jsemantic=Integer"}));
    // Integer is not taken for int, so it gets a constructor call like a class.
    EXPECT_NE(boxed.code.find("  yylval=new Integer();\n"), std::string::npos);

    for (const Result* r : {&list, &prim, &boxed}) {
        // A semantic type given by the user replaces the value class, so no class file may appear,
        // not even under the default name.
        EXPECT_TRUE(r->value_file.empty());
        EXPECT_FALSE(fs::exists("ParserVal.java"));
    }
}

TEST_F(Values, ValueClassFileThatCannotBeCreatedIsFatal) {
    // A directory holding the name makes the open fail without any change of permissions.
    fs::create_directory("ParserVal.java");
    const Result r = stype(options_for({"-J"}));
    EXPECT_EQ(r.failure.status, 2);
    EXPECT_EQ(r.failure.err, "grelk: f - cannot open \"ParserVal.java\"\n");
}

// Exercises the value stack the way the driver uses it, compiled and run with javac and java.
std::string run_java(const std::string& cls, const std::string& imports, const std::string& members,
                     const std::string& main) {
    // The unnamed stream closes at the end of this statement, so the source is complete before
    // javac starts. YYSTACKSIZE is declared here because the generated members use it.
    std::ofstream(cls + ".java") << imports << "public class " << cls << " {\n"
                                 << "final static int YYSTACKSIZE = 500;\n"
                                 << members << "public static void main(String[] args) {\n"
                                 << "  " << cls << " p = new " << cls << "();\n"
                                 << main << "}\n}\n";
    const std::string javac = GRELK_JAVAC;
    // java is taken from beside the configured javac, so both belong to the same installation.
    const std::string java = fs::path(javac).parent_path() / "java";
    // The wildcard also compiles the value class file. If javac fails, its log becomes the output
    // and shows up in the failed comparison.
    const std::string cmd = "if " + javac + " -d . *.java >javac.log 2>&1; then " + java +
                            " -cp . " + cls + " 2>&1; else cat javac.log; fi";
    return test::command_output(cmd);
}

TEST_F(Values, ValueClassStackGrowsAndKeepsEveryValue) {
    Options o = options_for({"-Jclass=Deep"});
    const Result r = stype(o);
    ASSERT_EQ(r.failure.status, 0) << r.failure.err;
    // 5001 pushes far exceed the initial size of 500. After 5000 pops only -1 is left, and
    // val_drop(5), which asks for more than the stack holds, must leave it there. A pop from the
    // empty stack must give a fresh value with 0 and null, and dup_yyval a separate object with
    // equal fields.
    const std::string out = run_java("Deep", "", r.code, R"(
  p.val_init();
  p.val_push(new DeepVal(-1));
  for (int i = 0; i < 5000; i++) p.val_push(new DeepVal(i));
  StringBuilder s = new StringBuilder();
  if (p.val_peek(0).ival != 4999 || p.val_peek(4999).ival != 0) s.append("peek ");
  for (int i = 4999; i >= 0; i--) if (p.val_pop().ival != i) { s.append("pop " + i + " "); break; }
  p.val_drop(5);
  if (p.val_pop().ival != -1) s.append("bottom ");
  DeepVal fresh = p.val_pop();
  if (fresh.ival != 0 || fresh.sval != null) s.append("empty ");
  DeepVal v = new DeepVal("x");
  v.ival = 3;
  DeepVal d = p.dup_yyval(v);
  if (d == v || d.ival != 3 || !"x".equals(d.sval)) s.append("dup ");
  System.out.println(s.length() == 0 ? "ok" : s.toString());
)");
    EXPECT_EQ(out, "ok\n");
}

TEST_F(Values, SemanticTypeStackGrowsAndKeepsEveryValue) {
    const Result r = stype(options_for({"-Jclass=Typed", "-Jsemantic=ArrayList<String>"}));
    ASSERT_EQ(r.failure.status, 0) << r.failure.err;
    // 1200 pushes also pass the initial 500, here with an array created from the bare ArrayList.
    // val_peek counts from the top, so val_peek(1199) is the first value pushed, v0.
    const std::string out = run_java("Typed", "import java.util.*;\n", r.code, R"(
  p.val_init();
  for (int i = 0; i < 1200; i++) p.val_push(new ArrayList<String>(List.of("v" + i)));
  boolean ok = p.val_peek(1199).get(0).equals("v0");
  for (int i = 1199; i >= 0; i--) ok = ok && p.val_pop().get(0).equals("v" + i);
  System.out.println(ok ? "ok" : "wrong");
)");
    EXPECT_EQ(out, "ok\n");
}

}  // namespace
}  // namespace grelk
