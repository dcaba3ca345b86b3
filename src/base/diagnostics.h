// diagnostics.h: one routine per message of the run. Errors and fatal errors end the run by
// throwing RunEnd, which only main (and tests) catch; warnings return.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace grelk {

// Thrown to end a run with an exit status (1 grammar or usage error, 2 fatal error).
struct RunEnd {
    int status;
};

// Where messages go and the names they print.
struct Diagnostics {
    std::FILE* err = stderr;
    std::FILE* out = stdout;      // --help and --version
    const char* myname = "yacc";  // argument 0 of the command: set without allocating
    std::string input_file_name;  // empty when the grammar comes from the standard input
};

// A line copy for the position report: the text up to and including its newline.
// An empty view means there is no line to show.
using LineCopy = std::string_view;

// Writes the two-line excerpt with a caret under `line[pos]`.
void print_pos(const Diagnostics& d, LineCopy line, std::size_t pos);

[[noreturn]] void fatal(const Diagnostics& d, const char* msg);
[[noreturn]] void no_space(const Diagnostics& d);
[[noreturn]] void open_error(const Diagnostics& d, std::string_view filename);
[[noreturn]] void write_error(const Diagnostics& d, std::string_view filename);
// An output that is the grammar file itself (the same file, by any name); "-" stands for the
// standard output or the standard input.
[[noreturn]] void replaces_grammar(const Diagnostics& d, std::string_view output,
                                   std::string_view grammar);
// The next two return: the run's end decides its status, and may have more to undo or say.
void rename_error(const Diagnostics& d, std::string_view from, std::string_view to);
void remove_error(const Diagnostics& d, std::string_view filename);
// -x: the explanations could not be written to the standard error in full.
[[noreturn]] void explain_write_error(const Diagnostics& d);
// A -J sub-option that is ignored: not one of the known ones, or one with an empty value.
void unknown_java_option(const Diagnostics& d, std::string_view text);
void empty_java_option(const Diagnostics& d, std::string_view text);
// -J -o: the class of the output file's name differs from the one -Jclass or %Jclass named.
[[noreturn]] void java_class_error(const Diagnostics& d, std::string_view file_class,
                                   std::string_view named_class);
// -J -o: the output file of a Java class must end in .java.
[[noreturn]] void java_file_error(const Diagnostics& d, std::string_view filename);
// A file that could not be read to its end; an empty name stands for the standard input.
[[noreturn]] void read_error(const Diagnostics& d, std::string_view filename);
// A Java directive's stack size that is not a number from 1 to INT_MAX.
[[noreturn]] void bad_stack_size(const Diagnostics& d, int lineno, std::string_view value);
// A Java class or package name that is not an identifier or a dotted one.
[[noreturn]] void bad_class_name(const Diagnostics& d, std::string_view name);
[[noreturn]] void bad_package_name(const Diagnostics& d, std::string_view name);
// -r with the Java target: a split into a tables file and a code file gives no usable class.
[[noreturn]] void java_split_error(const Diagnostics& d);
[[noreturn]] void unexpected_EOF(const Diagnostics& d, int lineno);
[[noreturn]] void syntax_error(const Diagnostics& d, int lineno, LineCopy line, std::size_t pos);
[[noreturn]] void unterminated_comment(const Diagnostics& d, int lineno, LineCopy line,
                                       std::size_t pos);
[[noreturn]] void unterminated_string(const Diagnostics& d, int lineno, LineCopy line,
                                      std::size_t pos);
[[noreturn]] void unterminated_text(const Diagnostics& d, int lineno, LineCopy line,
                                    std::size_t pos);
[[noreturn]] void unterminated_union(const Diagnostics& d, int lineno, LineCopy line,
                                     std::size_t pos);
[[noreturn]] void over_unionized(const Diagnostics& d, int lineno, LineCopy line, std::size_t pos);
[[noreturn]] void illegal_tag(const Diagnostics& d, int lineno, LineCopy line, std::size_t pos);
[[noreturn]] void illegal_character(const Diagnostics& d, int lineno, LineCopy line,
                                    std::size_t pos);
[[noreturn]] void used_reserved(const Diagnostics& d, int lineno, std::string_view name);
[[noreturn]] void tokenized_start(const Diagnostics& d, int lineno, std::string_view name);
void retyped_warning(const Diagnostics& d, int lineno, std::string_view name);
void reprec_warning(const Diagnostics& d, int lineno, std::string_view name);
void revalued_warning(const Diagnostics& d, int lineno, std::string_view name);
[[noreturn]] void terminal_start(const Diagnostics& d, int lineno, std::string_view name);
void restarted_warning(const Diagnostics& d, int lineno);
[[noreturn]] void no_grammar(const Diagnostics& d, int lineno);
[[noreturn]] void terminal_lhs(const Diagnostics& d, int lineno);
void prec_redeclared(const Diagnostics& d, int lineno);
// A second %expect or %expect-rr (`directive`); the first was on `first_lineno`.
[[noreturn]] void repeated_expect(const Diagnostics& d, int lineno, std::string_view directive,
                                  int first_lineno);
[[noreturn]] void unterminated_action(const Diagnostics& d, int lineno, LineCopy line,
                                      std::size_t pos);
void dollar_warning(const Diagnostics& d, int lineno, int i);
[[noreturn]] void dollar_error(const Diagnostics& d, int lineno, LineCopy line, std::size_t pos);
[[noreturn]] void untyped_lhs(const Diagnostics& d, int lineno);
[[noreturn]] void untyped_rhs(const Diagnostics& d, int lineno, int i, std::string_view name);
[[noreturn]] void unknown_rhs(const Diagnostics& d, int lineno, int i);
void default_action_warning(const Diagnostics& d, int lineno);
[[noreturn]] void undefined_goal(const Diagnostics& d, std::string_view name);
void undefined_symbol_warning(const Diagnostics& d, std::string_view name);
// A nonterminal that derives itself alone, through the others of its cycle (none when a rule
// derives it alone from itself).
void cycle_warning(const Diagnostics& d, int lineno, std::string_view name,
                   const std::vector<std::string_view>& through);

// The extended grammar language.
// What grelk does not build, named as the grammar writes it ("%glr-parser", "%define lr.type
// ielr").
[[noreturn]] void unsupported(const Diagnostics& d, int lineno, std::string_view what);
// A declaration that has no meaning for the Java target.
[[noreturn]] void java_unsupported(const Diagnostics& d, int lineno, std::string_view what);
[[noreturn]] void bad_define_value(const Diagnostics& d, int lineno, std::string_view variable,
                                   std::string_view value);
// Two declarations (`first`, `second`, named as the grammar writes them) that contradict each
// other.
[[noreturn]] void conflicting_declarations(const Diagnostics& d, int lineno, std::string_view first,
                                           std::string_view second);
// A %name-prefix that is no C identifier.
[[noreturn]] void bad_name_prefix(const Diagnostics& d, int lineno, std::string_view prefix);
// A %parse-param, %lex-param or %param (`what`) whose braces declare no name.
[[noreturn]] void nameless_parameter(const Diagnostics& d, int lineno, std::string_view what,
                                     std::string_view declaration);
// A second %destructor or %printer (`what`) for one symbol or tag selector.
[[noreturn]] void redeclared_symbol_code(const Diagnostics& d, int lineno, std::string_view what,
                                         std::string_view selector);
[[noreturn]] void bad_version(const Diagnostics& d, int lineno, std::string_view version);
[[noreturn]] void newer_version(const Diagnostics& d, int lineno, std::string_view version);
[[noreturn]] void unterminated_block(const Diagnostics& d, int lineno, LineCopy line,
                                     std::size_t pos);
[[noreturn]] void nterm_token(const Diagnostics& d, int lineno, std::string_view name);
[[noreturn]] void ruleless_nterm(const Diagnostics& d, std::string_view name);
// A string that already is the alias of `token`.
[[noreturn]] void alias_error(const Diagnostics& d, int lineno, std::string_view alias,
                              std::string_view token);
// A token that already has the alias `alias`.
[[noreturn]] void second_alias_error(const Diagnostics& d, int lineno, std::string_view token,
                                     std::string_view alias);
[[noreturn]] void empty_rule_error(const Diagnostics& d, int lineno);
void typed_final_action_warning(const Diagnostics& d, int lineno);
// A named reference (`$name`) that names several positions of its rule, or none.
[[noreturn]] void ambiguous_reference(const Diagnostics& d, int lineno, std::string_view name);
[[noreturn]] void unknown_reference(const Diagnostics& d, int lineno, std::string_view name);

// kind: "shift/reduce" or "reduce/reduce"
[[noreturn]] void wrong_conflict_count(const Diagnostics& d, int lineno, int expected, int found,
                                       const char* kind);

}  // namespace grelk
