// options.cpp: the command line, the usage text and the Java target options.

#include "run/options.h"

#include <cstdlib>
#include <cstring>
#include <limits>

#include "base/chars.h"

namespace grelk {

void setJavaDefaults(Options& o) {
    o.jflag = false;
    o.jclass_name = "Parser";
    o.jclass_given = false;
    o.jpackage_name.clear();
    o.jextend_name.clear();
    o.jimplement_name.clear();
    o.jsemantic_type.clear();
    o.jyyparse_throws.clear();
    o.jrun = true;
    o.jconstruct = true;
    o.jstack_size = 500;
    o.jdebug = 1;
    o.jfinal_class = 0;
}

namespace {

// A valued sub-option "key=" needs at least one character after its equals sign.
bool valued(std::string_view text, std::string_view key, std::string& into) {
    if (text.size() > key.size() && text.starts_with(key)) {
        into = std::string(text.substr(key.size()));
        return true;
    }
    return false;
}

// A stack size: decimal digits for a number from 1 to INT_MAX, perhaps followed by blanks (a
// directive keeps the white space before a comment). The generated parser indexes an array
// of that size from its first push, so 0, a sign or an overflow would give one that crashes.
bool stack_size(std::string_view text, int& into) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    if (text.empty()) return false;
    long long value = 0;
    for (char c : text) {
        if (!is_digit(c)) return false;
        value = value * 10 + (c - '0');
        if (value > std::numeric_limits<int>::max()) return false;
    }
    if (value == 0) return false;
    into = static_cast<int>(value);
    return true;
}

}  // namespace

bool getJavaArg(Options& o, std::string_view text) {
    o.jflag = true;
    if (text.empty()) return true;
    std::string stack;
    if (valued(text, "class=", o.jclass_name)) {
        o.jclass_given = true;
        return true;
    }
    if (valued(text, "package=", o.jpackage_name)) return true;
    if (valued(text, "extends=", o.jextend_name)) return true;
    if (valued(text, "implements=", o.jimplement_name)) return true;
    if (valued(text, "semantic=", o.jsemantic_type)) return true;
    if (text == "norun") {
        o.jrun = false;
        return true;
    }
    if (text == "noconstruct") {
        o.jconstruct = false;
        return true;
    }
    if (valued(text, "stack=", stack)) return stack_size(stack, o.jstack_size);
    if (text.starts_with("nodebug")) {
        o.jdebug = 0;
        return true;
    }
    if (text.starts_with("final")) {
        o.jfinal_class = 1;
        return true;
    }
    valued(text, "throws=", o.jyyparse_throws);
    return true;
}

namespace {

// The reserved words and literals of Java, which no identifier may spell.
constexpr std::string_view java_reserved[] = {
    "_",       "abstract",  "assert",       "boolean",  "break",      "byte",    "case",
    "catch",   "char",      "class",        "const",    "continue",   "default", "do",
    "double",  "else",      "enum",         "extends",  "false",      "final",   "finally",
    "float",   "for",       "goto",         "if",       "implements", "import",  "instanceof",
    "int",     "interface", "long",         "native",   "new",        "null",    "package",
    "private", "protected", "public",       "return",   "short",      "static",  "strictfp",
    "super",   "switch",    "synchronized", "this",     "throw",      "throws",  "transient",
    "true",    "try",       "void",         "volatile", "while",
};

// Words that are identifiers but cannot name a class.
constexpr std::string_view java_restricted_types[] = {"permits", "record", "sealed", "var",
                                                      "yield"};

// A Java identifier of ASCII letters, digits, underscores and dollars: file names made of it
// stay in the current directory and need no escaping anywhere.
bool java_identifier(std::string_view s) {
    if (s.empty() || !starts_identifier(static_cast<unsigned char>(s[0]))) return false;
    for (unsigned char c : s)
        if (!continues_identifier(c)) return false;
    for (std::string_view word : java_reserved)
        if (s == word) return false;
    return true;
}

bool java_class_name(std::string_view s) {
    for (std::string_view word : java_restricted_types)
        if (s == word) return false;
    return java_identifier(s);
}

bool java_package_name(std::string_view s) {
    for (;;) {
        const std::size_t dot = s.find('.');
        if (!java_identifier(s.substr(0, dot))) return false;
        if (dot == std::string_view::npos) return true;
        s.remove_prefix(dot + 1);
    }
}

}  // namespace

bool valid_java_arg(std::string_view text) {
    Options scratch;
    return getJavaArg(scratch, text);
}

void check_java_names(const Diagnostics& d, const Options& o) {
    if (!o.jflag) return;
    if (!java_class_name(o.jclass_name)) bad_class_name(d, o.jclass_name);
    if (!o.jpackage_name.empty() && !java_package_name(o.jpackage_name))
        bad_package_name(d, o.jpackage_name);
}

namespace {

// -J -o DIR/Name.java: the class is Name.
void name_java_class(const Diagnostics& d, Options& o) {
    const std::string& file = o.output_file_name;
    constexpr std::string_view ending = ".java";
    const std::size_t slash = file.rfind('/');
    const std::size_t base = slash == std::string::npos ? 0 : slash + 1;
    if (file.size() <= base + ending.size() || !file.ends_with(ending)) java_file_error(d, file);
    const std::string name = file.substr(base, file.size() - base - ending.size());
    if (o.jclass_given && o.jclass_name != name) java_class_error(d, name, o.jclass_name);
    o.jclass_name = name;
}

}  // namespace

namespace {

// The file and switch declarations: each sets what its option sets, a file name only where
// the command line names none (-o, -b), and the prefix only where it gives none (-p).
void apply_declarations(Options& o, const GrammarOptions& grammar) {
    const bool named = !o.output_file_name.empty() || o.file_prefix != "y";
    if (!named) {
        o.output_file_name = grammar.output_file_name;
        if (!grammar.file_prefix.empty()) o.file_prefix = grammar.file_prefix;
        o.defines_file_name = grammar.defines_file_name;
    }
    o.dflag = o.dflag || grammar.defines;
    o.vflag = o.vflag || grammar.verbose;
    o.tflag = o.tflag || grammar.debug;
    if (o.symbol_prefix == "yy" && !grammar.symbol_prefix.empty())
        o.symbol_prefix = grammar.symbol_prefix;
}

}  // namespace

Options complete_options(const Diagnostics& d, const Options& command_line,
                         const GrammarOptions& grammar) {
    Options o = command_line;
    apply_declarations(o, grammar);
    if (o.rflag && (o.jflag || !grammar.java_args.empty())) java_split_error(d);
    for (const std::string& text : grammar.java_args) {
        check_java_names(d, o);  // the names this directive may replace
        getJavaArg(o, text);
    }
    check_java_names(d, o);
    if (!o.jflag) return o;
    if (!o.output_file_name.empty() && o.output_file_name != "-") name_java_class(d, o);
    if (o.dflag) {
        const std::string tokens = o.jclass_name + "Tokens";
        o.jimplement_name = o.jimplement_name.empty() ? tokens : o.jimplement_name + "," + tokens;
    }
    return o;
}

void print_usage(const Diagnostics& d, std::FILE* to) {
    const char* me = d.myname;
    std::fprintf(to,
                 "usage:\n %s [-dglrtvxj] [-b file_prefix] [-o output_file] [-p symbol_prefix]"
                 " [-Joption] filename\n %s -V | --version | --help\n",
                 me, me);
    static const char* const lines[] = {
        "   -g (writes the automaton as a Graphviz graph to y.dot)\n",
        "   -x or --explain (explains every conflict with examples and fixes)\n",
        "   -o - (writes the parser to the standard output)\n",
        "   -p symbol_prefix (a C identifier, used instead of yy in the parser's names)\n",
        "   -- (ends the options; no other word may begin with --)\n",
        "  where -Joption is one or more of:\n",
        "   -J\n",
        "   -Jclass=className\n",
        "   -Jvalue=valueClassName (avoids automatic value class creation)\n",
        "   -Jpackage=packageName\n",
        "   -Jextends=extendName\n",
        "   -Jimplements=implementsName\n",
        "   -Jsemantic=semanticType\n",
        "   -Jnorun\n",
        "   -Jnoconstruct\n",
        "   -Jstack=SIZE   (default 500)\n",
        "   -Jnodebug (omits debugging code for better performance)\n",
        "   -Jfinal (makes generated class final)\n",
        "   -Jthrows (declares thrown exceptions for yyparse() method)\n",
        "  an unknown -Joption, or one without its value, is ignored with a warning;\n",
        "  -Jclass= without a name is refused\n",
    };
    for (const char* line : lines) std::fputs(line, to);
}

void usage(const Diagnostics& d) {
    print_usage(d, d.err);
    throw RunEnd{1};
}

const char* version() { return GRELK_VERSION; }

namespace {

// The argument of an option letter: the rest of its word, or else the next word.
std::string option_argument(const Diagnostics& d, int argc, const char* const* argv, int& i) {
    const char* s = argv[i];
    if (s[2] != '\0') return s + 2;
    if (++i >= argc) usage(d);
    return argv[i];
}

// What a -J sub-option is to getJavaArg: empty text only selects Java; a valued sub-option
// needs a value (bare, as "-Jthrows", it has none); the flags match as getJavaArg does.
enum class JavaArgKind { java, setting, no_value, unknown };

JavaArgKind java_arg_kind(std::string_view text) {
    if (text.empty()) return JavaArgKind::java;
    for (std::string_view key :
         {"class", "value", "package", "extends", "implements", "semantic", "stack", "throws"}) {
        if (!text.starts_with(key)) continue;
        const std::string_view rest = text.substr(key.size());
        if (rest.empty() || rest == "=") return JavaArgKind::no_value;
        if (rest[0] == '=') return JavaArgKind::setting;
    }
    if (text == "norun" || text == "noconstruct") return JavaArgKind::setting;
    if (text.starts_with("nodebug") || text.starts_with("final")) return JavaArgKind::setting;
    return JavaArgKind::unknown;
}

// A -J argument: the sub-option's classic effect, through getJavaArg, with a warning for one
// that it ignores. A class name left empty and a stack size that is not a number are refused.
void java_option(const Diagnostics& d, Options& o, std::string_view text) {
    const JavaArgKind kind = java_arg_kind(text);
    if (kind == JavaArgKind::no_value && text.starts_with("class")) usage(d);
    if (!getJavaArg(o, text)) usage(d);
    if (kind == JavaArgKind::no_value) empty_java_option(d, text);
    if (kind == JavaArgKind::unknown) unknown_java_option(d, text);
}

[[noreturn]] void print_and_end(const Diagnostics& d, bool help) {
    if (help)
        print_usage(d, d.out);
    else
        std::fprintf(d.out, "grelk %s\n", version());
    throw RunEnd{0};
}

bool set_group_flag(Options& o, char c) {
    switch (c) {
    case 'd': o.dflag = true; return true;
    case 'l': o.lflag = true; return true;
    case 'r': o.rflag = true; return true;
    case 't': o.tflag = true; return true;
    case 'v': o.vflag = true; return true;
    case 'x': o.xflag = true; return true;
    case 'g': o.gflag = true; return true;
    case 'J': o.jflag = true; return true;
    default: return false;
    }
}

}  // namespace

Options getargs(Diagnostics& d, int argc, const char* const* argv) {
    if (argc > 0) d.myname = argv[0];
    Options o;
    setJavaDefaults(o);
    int i = 1;
    for (; i < argc; ++i) {
        const char* s = argv[i];
        if (s[0] != '-') break;
        switch (s[1]) {
        case '\0':
            if (i + 1 != argc) usage(d);
            o.use_stdin = true;
            return o;
        case '-':
            if (std::strcmp(s, "--version") == 0) print_and_end(d, false);
            if (std::strcmp(s, "--help") == 0) print_and_end(d, true);
            if (std::strcmp(s, "--explain") == 0) {
                o.xflag = true;
                continue;
            }
            if (s[2] != '\0') usage(d);  // no other long option
            ++i;
            goto file_name;
        case 'V':
            if (s[2] != '\0') usage(d);
            print_and_end(d, false);
        case 'J':
            o.jflag = true;
            java_option(d, o, s + 2);
            continue;
        case 'b': o.file_prefix = option_argument(d, argc, argv, i); continue;
        case 'o':
            o.output_file_name = option_argument(d, argc, argv, i);
            if (o.output_file_name.empty()) usage(d);
            continue;
        case 'p':
            o.symbol_prefix = option_argument(d, argc, argv, i);
            if (!c_identifier(o.symbol_prefix)) usage(d);
            continue;
        case 'd':
        case 'g':
        case 'l':
        case 'r':
        case 't':
        case 'v':
        case 'x':
            for (const char* c = s + 1; *c != '\0'; ++c)
                if (!set_group_flag(o, *c)) usage(d);
            continue;
        default: usage(d);
        }
    }
file_name:
    if (i + 1 != argc) usage(d);
    o.input_file_name = argv[i];
    d.input_file_name = o.input_file_name;
    return o;
}

Options getargs(Diagnostics& d, const std::vector<std::string>& args) {
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    argv.push_back(nullptr);
    return getargs(d, static_cast<int>(args.size()), argv.data());
}

}  // namespace grelk
