// diagnostics.cpp: the messages of the run, each with its fixed format, and the position
// report that shows the offending line with a caret.

#include "base/diagnostics.h"

#include <cstring>
#include <string>

#include "base/chars.h"

namespace grelk {

namespace {

// A name as a message shows it: its control characters escaped, so that the message stays on
// its one line. Built on the stack, since a message never allocates; a name too long for it
// is cut and ends in "...".
class Shown {
public:
    // Copies the name byte by byte, putting an escape in place of each byte for which escape_byte
    // returns a length. Bytes above 127 go through unchanged, because `ascii` is false here, so a
    // UTF-8 name reads as it was written.
    explicit Shown(std::string_view name) {
        std::size_t n = 0;
        // The loop variable is unsigned so that a byte above 127 does not turn negative where
        // `char` is signed; escape_byte compares and shifts its value.
        for (unsigned char c : name) {
            // escape_byte fills this without a terminating NUL, so just the first `e` characters
            // may be read. For the byte 1 they are a backslash and 001, with e = 4; for a tab, a
            // backslash and t, with e = 2.
            char escape[4];
            const int e = escape_byte(c, false, escape);
            // Tested before each byte, for the worst case: a four-character escape now, then the
            // three dots and the NUL. The buffer holds 16392, so copying goes on while n is at
            // most 16384. One more escape brings n to 16388 at the highest, the dots then end at
            // 16391, and the NUL takes index 16391, the last one.
            if (n + 4 + 3 >= sizeof text) {
                // The dots replace the rest of the name, starting with the byte at hand. As the
                // cut falls between two source bytes, an escape is never left half written.
                std::memcpy(text + n, "...", 3);
                n += 3;
                break;
            }
            // Zero means the byte needs no escape; escape_byte has still put a backslash in
            // escape[0], which must not be copied.
            if (e == 0)
                text[n++] = static_cast<char>(c);
            else
                for (int i = 0; i < e; ++i) text[n++] = escape[i];
        }
        // Both ways out of the loop leave room for this NUL, and an empty name gives an empty
        // string, so c_str() can go straight to a %s.
        text[n] = '\0';
    }
    // The pointer leads into this object and dies with it. The messages call it on a temporary
    // inside the fprintf arguments, which lives until that whole call is done; a pointer kept for
    // a later statement would dangle.
    const char* c_str() const { return text; }

private:
    // Room for 4096 bytes that all need the longest escape, 16384 characters, plus 8 for the last
    // step, the dots and the NUL. Each Shown takes these 16 KB of stack, and a message with three
    // names has three of them alive at once. The array starts uninitialized: what lies past the
    // NUL has no meaning.
    char text[4 * 4096 + 8];
};

const char* me(const Diagnostics& d) { return d.myname; }
// Returns the object and not a pointer, so that the buffer outlives this function; the caller's
// temporary is built in place, without copying the 16 KB. With an empty input_file_name the
// message shows a pair of quotes with nothing between them.
Shown file(const Diagnostics& d) { return Shown(d.input_file_name); }
// The precision of %.*s must be an int, while size() is a std::size_t, which is wrong to pass
// through a variable argument list. Names are printed by length because a string_view need not end
// in a NUL.
int len(std::string_view s) { return static_cast<int>(s.size()); }

// A plain ASCII test that does not depend on the locale. It refuses the tab, which print_pos lets
// through by a test of its own.
bool printable(unsigned char c) { return c >= ' ' && c < 127; }

}  // namespace

// Written a character at a time: a message never allocates, so it can report running out.
void print_pos(const Diagnostics& d, LineCopy line, std::size_t pos) {
    // Without a line there is no excerpt at all, not even a lone caret, so the message above it
    // stands alone.
    if (line.empty()) return;
    // Every byte of the line gives exactly one character of output, a question mark when it cannot
    // be shown. The caret line counts bytes in the same way, so the two stay aligned: a two-byte
    // UTF-8 letter appears as two question marks and takes two columns.
    for (unsigned char c : line) {
        if (c == '\n') break;
        std::fputc((printable(c) || c == '\t') ? c : '?', d.err);
    }
    // The loop stops before the line's own newline, and a copy may come without one, so the
    // newline is written here in both cases.
    std::fputc('\n', d.err);
    // Tabs are repeated as tabs so that the caret lands in the right column whatever the tab
    // width. For a line of a tab, then "ab@", and pos 3, this writes a tab and two blanks, which
    // puts the caret under the @. A pos past the end is held at the line's length.
    for (std::size_t i = 0; i < pos && i < line.size(); ++i)
        std::fputc(line[i] == '\t' ? '\t' : ' ', d.err);
    std::fputs("^\n", d.err);
}

// The letter after the program name gives the kind of message, and the status goes with it: "f"
// ends the run with 2, "e" ends it with 1, and "w" returns. rename_error and remove_error are the
// exceptions, printing "f" and returning. `msg` is an argument and not the format, so a percent
// sign in it is printed as it stands.
void fatal(const Diagnostics& d, const char* msg) {
    std::fprintf(d.err, "%s: f - %s\n", me(d), msg);
    throw RunEnd{2};
}

// Needs nothing but the program name and fixed text, so it builds no Shown buffer and asks for no
// memory to write its message.
void no_space(const Diagnostics& d) {
    std::fprintf(d.err, "%s: f - out of space\n", me(d));
    throw RunEnd{2};
}

void open_error(const Diagnostics& d, std::string_view filename) {
    std::fprintf(d.err, "%s: f - cannot open \"%s\"\n", me(d), Shown(filename).c_str());
    throw RunEnd{2};
}

void write_error(const Diagnostics& d, std::string_view filename) {
    std::fprintf(d.err, "%s: f - cannot write \"%s\"\n", me(d), Shown(filename).c_str());
    throw RunEnd{2};
}

// The output comes first and the grammar second, in the parameters as in the message; swapped, the
// message would name the wrong file as the one in danger.
void replaces_grammar(const Diagnostics& d, std::string_view output, std::string_view grammar) {
    std::fprintf(d.err, "%s: f - the output \"%s\" would replace the grammar \"%s\"\n", me(d),
                 Shown(output).c_str(), Shown(grammar).c_str());
    throw RunEnd{2};
}

// Returns although it reports a fatal error, so the caller goes on after it and has to see to the
// exit status itself.
void rename_error(const Diagnostics& d, std::string_view from, std::string_view to) {
    std::fprintf(d.err, "%s: f - cannot rename \"%s\" to \"%s\"\n", me(d), Shown(from).c_str(),
                 Shown(to).c_str());
}

void remove_error(const Diagnostics& d, std::string_view filename) {
    std::fprintf(d.err, "%s: f - cannot remove \"%s\"\n", me(d), Shown(filename).c_str());
}

void explain_write_error(const Diagnostics& d) {
    std::fprintf(d.err, "%s: f - cannot write the explanations to the standard error\n", me(d));
    throw RunEnd{2};
}

// `text` is what follows -J, without the -J itself, since the format supplies it. A text of "foo"
// is shown as "-Jfoo".
void unknown_java_option(const Diagnostics& d, std::string_view text) {
    std::fprintf(d.err, "%s: w - the Java option \"-J%s\" is unknown: it is ignored\n", me(d),
                 Shown(text).c_str());
}

void empty_java_option(const Diagnostics& d, std::string_view text) {
    std::fprintf(d.err, "%s: w - the Java option \"-J%s\" has no value: it is ignored\n", me(d),
                 Shown(text).c_str());
}

void java_class_error(const Diagnostics& d, std::string_view file_class,
                      std::string_view named_class) {
    std::fprintf(d.err, "%s: e - the output file holds class %s, but the class is named %s\n",
                 me(d), Shown(file_class).c_str(), Shown(named_class).c_str());
    throw RunEnd{1};
}

void java_file_error(const Diagnostics& d, std::string_view filename) {
    std::fprintf(d.err, "%s: e - the Java output file \"%s\" does not end in .java\n", me(d),
                 Shown(filename).c_str());
    throw RunEnd{1};
}

// A read from the standard input has no name to quote, so an empty name selects a message of its
// own instead of showing empty quotes.
void read_error(const Diagnostics& d, std::string_view filename) {
    if (filename.empty())
        std::fprintf(d.err, "%s: f - cannot read the standard input\n", me(d));
    else
        std::fprintf(d.err, "%s: f - cannot read \"%s\"\n", me(d), Shown(filename).c_str());
    throw RunEnd{2};
}

// Takes the value as text, not as a number, so that one too large for an int, or not numeric at
// all, can be shown as it was written.
void bad_stack_size(const Diagnostics& d, int lineno, std::string_view value) {
    std::fprintf(d.err,
                 "%s: e - line %d of \"%s\", the stack size \"%s\" is not a number from 1 to "
                 "2147483647\n",
                 me(d), lineno, file(d).c_str(), Shown(value).c_str());
    throw RunEnd{1};
}

void bad_class_name(const Diagnostics& d, std::string_view name) {
    std::fprintf(d.err, "%s: e - \"%s\" is not a valid Java class name\n", me(d),
                 Shown(name).c_str());
    throw RunEnd{1};
}

void bad_package_name(const Diagnostics& d, std::string_view name) {
    std::fprintf(d.err, "%s: e - \"%s\" is not a valid Java package name\n", me(d),
                 Shown(name).c_str());
    throw RunEnd{1};
}

void java_split_error(const Diagnostics& d) {
    std::fprintf(d.err, "%s: e - the -r option cannot be used with the Java target\n", me(d));
    throw RunEnd{1};
}

void unexpected_EOF(const Diagnostics& d, int lineno) {
    std::fprintf(d.err, "%s: e - line %d of \"%s\", unexpected end-of-file\n", me(d), lineno,
                 file(d).c_str());
    throw RunEnd{1};
}

// The pattern of the messages that carry a position: the header with the line number first, then
// the excerpt from print_pos, then the throw. The excerpt has to be written before the throw, as
// nothing after it runs. `pos` is a byte index into `line`, counted from 0.
void syntax_error(const Diagnostics& d, int lineno, LineCopy line, std::size_t pos) {
    std::fprintf(d.err, "%s: e - line %d of \"%s\", syntax error\n", me(d), lineno,
                 file(d).c_str());
    print_pos(d, line, pos);
    throw RunEnd{1};
}

void unterminated_comment(const Diagnostics& d, int lineno, LineCopy line, std::size_t pos) {
    std::fprintf(d.err, "%s: e - line %d of \"%s\", unmatched /*\n", me(d), lineno,
                 file(d).c_str());
    print_pos(d, line, pos);
    throw RunEnd{1};
}

void unterminated_string(const Diagnostics& d, int lineno, LineCopy line, std::size_t pos) {
    std::fprintf(d.err, "%s: e - line %d of \"%s\", unterminated string\n", me(d), lineno,
                 file(d).c_str());
    print_pos(d, line, pos);
    throw RunEnd{1};
}

// The doubled percent sign is how a printf format writes a single one, so the message ends in %{
// as the grammar has it. The same holds for the directive names in the other formats.
void unterminated_text(const Diagnostics& d, int lineno, LineCopy line, std::size_t pos) {
    std::fprintf(d.err, "%s: e - line %d of \"%s\", unmatched %%{\n", me(d), lineno,
                 file(d).c_str());
    print_pos(d, line, pos);
    throw RunEnd{1};
}

void unterminated_union(const Diagnostics& d, int lineno, LineCopy line, std::size_t pos) {
    std::fprintf(d.err, "%s: e - line %d of \"%s\", unterminated %%union declaration\n", me(d),
                 lineno, file(d).c_str());
    print_pos(d, line, pos);
    throw RunEnd{1};
}

void over_unionized(const Diagnostics& d, int lineno, LineCopy line, std::size_t pos) {
    std::fprintf(d.err, "%s: e - line %d of \"%s\", too many %%union declarations\n", me(d), lineno,
                 file(d).c_str());
    print_pos(d, line, pos);
    throw RunEnd{1};
}

void illegal_tag(const Diagnostics& d, int lineno, LineCopy line, std::size_t pos) {
    std::fprintf(d.err, "%s: e - line %d of \"%s\", illegal tag\n", me(d), lineno, file(d).c_str());
    print_pos(d, line, pos);
    throw RunEnd{1};
}

void illegal_character(const Diagnostics& d, int lineno, LineCopy line, std::size_t pos) {
    std::fprintf(d.err, "%s: e - line %d of \"%s\", illegal character\n", me(d), lineno,
                 file(d).c_str());
    print_pos(d, line, pos);
    throw RunEnd{1};
}

// The name goes out by length, directly from the view and without Shown, so its bytes appear
// unescaped. The length must come just before the pointer in the arguments, since %.*s takes them
// in that order.
void used_reserved(const Diagnostics& d, int lineno, std::string_view name) {
    std::fprintf(d.err, "%s: e - line %d of \"%s\", illegal use of reserved symbol %.*s\n", me(d),
                 lineno, file(d).c_str(), len(name), name.data());
    throw RunEnd{1};
}

void tokenized_start(const Diagnostics& d, int lineno, std::string_view name) {
    std::fprintf(d.err,
                 "%s: e - line %d of \"%s\", the start symbol %.*s cannot be declared to be a "
                 "token\n",
                 me(d), lineno, file(d).c_str(), len(name), name.data());
    throw RunEnd{1};
}

// A warning: it writes its line and returns, and the run continues. Which of the two types then
// holds is for the caller to settle.
void retyped_warning(const Diagnostics& d, int lineno, std::string_view name) {
    std::fprintf(d.err, "%s: w - line %d of \"%s\", the type of %.*s has been redeclared\n", me(d),
                 lineno, file(d).c_str(), len(name), name.data());
}

void reprec_warning(const Diagnostics& d, int lineno, std::string_view name) {
    std::fprintf(d.err, "%s: w - line %d of \"%s\", the precedence of %.*s has been redeclared\n",
                 me(d), lineno, file(d).c_str(), len(name), name.data());
}

void revalued_warning(const Diagnostics& d, int lineno, std::string_view name) {
    std::fprintf(d.err, "%s: w - line %d of \"%s\", the value of %.*s has been redeclared\n", me(d),
                 lineno, file(d).c_str(), len(name), name.data());
}

void terminal_start(const Diagnostics& d, int lineno, std::string_view name) {
    std::fprintf(d.err, "%s: e - line %d of \"%s\", the start symbol %.*s is a token\n", me(d),
                 lineno, file(d).c_str(), len(name), name.data());
    throw RunEnd{1};
}

void restarted_warning(const Diagnostics& d, int lineno) {
    std::fprintf(d.err, "%s: w - line %d of \"%s\", the start symbol has been redeclared\n", me(d),
                 lineno, file(d).c_str());
}

void no_grammar(const Diagnostics& d, int lineno) {
    std::fprintf(d.err, "%s: e - line %d of \"%s\", no grammar has been specified\n", me(d), lineno,
                 file(d).c_str());
    throw RunEnd{1};
}

void terminal_lhs(const Diagnostics& d, int lineno) {
    std::fprintf(d.err, "%s: e - line %d of \"%s\", a token appears on the lhs of a production\n",
                 me(d), lineno, file(d).c_str());
    throw RunEnd{1};
}

void prec_redeclared(const Diagnostics& d, int lineno) {
    // Two blanks after "of": the message has always read this way.
    std::fprintf(d.err, "%s: w - line %d of  \"%s\", conflicting %%prec specifiers\n", me(d),
                 lineno, file(d).c_str());
}

void repeated_expect(const Diagnostics& d, int lineno, std::string_view directive,
                     int first_lineno) {
    std::fprintf(d.err, "%s: e - line %d of \"%s\", %.*s is already given on line %d\n", me(d),
                 lineno, file(d).c_str(), static_cast<int>(directive.size()), directive.data(),
                 first_lineno);
    throw RunEnd{1};
}

void unterminated_action(const Diagnostics& d, int lineno, LineCopy line, std::size_t pos) {
    std::fprintf(d.err, "%s: e - line %d of \"%s\", unterminated action\n", me(d), lineno,
                 file(d).c_str());
    print_pos(d, line, pos);
    throw RunEnd{1};
}

// `i` is the number as written after the dollar sign, so 5 is shown as $5. This is a warning, so
// the caller has to be able to go on with such a reference.
void dollar_warning(const Diagnostics& d, int lineno, int i) {
    std::fprintf(d.err,
                 "%s: w - line %d of \"%s\", $%d references beyond the end of the current "
                 "rule\n",
                 me(d), lineno, file(d).c_str(), i);
}

void dollar_error(const Diagnostics& d, int lineno, LineCopy line, std::size_t pos) {
    std::fprintf(d.err, "%s: e - line %d of \"%s\", illegal $-name\n", me(d), lineno,
                 file(d).c_str());
    print_pos(d, line, pos);
    throw RunEnd{1};
}

void untyped_lhs(const Diagnostics& d, int lineno) {
    std::fprintf(d.err, "%s: e - line %d of \"%s\", $$ is untyped\n", me(d), lineno,
                 file(d).c_str());
    throw RunEnd{1};
}

// Shows the position and the symbol found there, as in "$2 (expr) is untyped". unknown_rhs gives
// the same complaint for a caller that has a number but no name to show.
void untyped_rhs(const Diagnostics& d, int lineno, int i, std::string_view name) {
    std::fprintf(d.err, "%s: e - line %d of \"%s\", $%d (%.*s) is untyped\n", me(d), lineno,
                 file(d).c_str(), i, len(name), name.data());
    throw RunEnd{1};
}

void unknown_rhs(const Diagnostics& d, int lineno, int i) {
    std::fprintf(d.err, "%s: e - line %d of \"%s\", $%d is untyped\n", me(d), lineno,
                 file(d).c_str(), i);
    throw RunEnd{1};
}

void default_action_warning(const Diagnostics& d, int lineno) {
    std::fprintf(d.err,
                 "%s: w - line %d of \"%s\", the default action assigns an undefined value to "
                 "$$\n",
                 me(d), lineno, file(d).c_str());
}

// Carries no line number, so the symbol's name is all that leads the user to the place;
// undefined_symbol_warning does the same but lets the run continue.
void undefined_goal(const Diagnostics& d, std::string_view name) {
    std::fprintf(d.err, "%s: e - the start symbol %.*s is undefined\n", me(d), len(name),
                 name.data());
    throw RunEnd{1};
}

void undefined_symbol_warning(const Diagnostics& d, std::string_view name) {
    std::fprintf(d.err, "%s: w - the symbol %.*s is undefined\n", me(d), len(name), name.data());
}

// `through` holds the other nonterminals of the cycle, in the order they are to be printed, and
// may be empty; `name` itself is printed ahead of them and does not belong in the list.
void cycle_warning(const Diagnostics& d, int lineno, std::string_view name,
                   const std::vector<std::string_view>& through) {
    std::string others;
    // Joins the names into a phrase: b alone gives " through b", and b, c, d give " through b, c
    // and d". The first name is tested before the last because a single name is both, and it needs
    // "through", not "and". The separators carry their own leading blank, so an empty list adds
    // nothing to the message.
    for (std::size_t k = 0; k < through.size(); ++k) {
        others += k == 0 ? " through " : k + 1 == through.size() ? " and " : ", ";
        others += through[k];
    }
    std::fprintf(d.err, "%s: w - line %d of \"%s\", %.*s derives itself%s: the parser can loop\n",
                 me(d), lineno, file(d).c_str(), len(name), name.data(), others.c_str());
}

// Makes no comparison of its own: call it only when the counts differ, for it always ends the run.
// The plural follows the expected count alone, so 1 gives "expected 1 shift/reduce conflict, found
// 3", and 0 gives "conflicts".
void wrong_conflict_count(const Diagnostics& d, int lineno, int expected, int found,
                          const char* kind) {
    std::fprintf(d.err, "%s: e - line %d of \"%s\", expected %d %s conflict%s, found %d\n", me(d),
                 lineno, file(d).c_str(), expected, kind, expected == 1 ? "" : "s", found);
    throw RunEnd{1};
}

// `what` is shown through Shown, as it may quote grammar text, where a control character would
// otherwise break the message's single line.
void unsupported(const Diagnostics& d, int lineno, std::string_view what) {
    std::fprintf(d.err, "%s: e - line %d of \"%s\", %s is not supported\n", me(d), lineno,
                 file(d).c_str(), Shown(what).c_str());
    throw RunEnd{1};
}

void java_unsupported(const Diagnostics& d, int lineno, std::string_view what) {
    std::fprintf(d.err, "%s: e - line %d of \"%s\", %s is not supported with the Java target\n",
                 me(d), lineno, file(d).c_str(), Shown(what).c_str());
    throw RunEnd{1};
}

// The message names the value before the variable, the reverse of the parameter order, so the
// arguments of fprintf are swapped on purpose.
void bad_define_value(const Diagnostics& d, int lineno, std::string_view variable,
                      std::string_view value) {
    std::fprintf(d.err, "%s: e - line %d of \"%s\", \"%s\" is no value of %%define %s\n", me(d),
                 lineno, file(d).c_str(), Shown(value).c_str(), Shown(variable).c_str());
    throw RunEnd{1};
}

void conflicting_declarations(const Diagnostics& d, int lineno, std::string_view first,
                              std::string_view second) {
    std::fprintf(d.err, "%s: e - line %d of \"%s\", %.*s and %.*s cannot be used together\n", me(d),
                 lineno, file(d).c_str(), len(first), first.data(), len(second), second.data());
    throw RunEnd{1};
}

void bad_name_prefix(const Diagnostics& d, int lineno, std::string_view prefix) {
    std::fprintf(d.err, "%s: e - line %d of \"%s\", %%name-prefix \"%s\" is no C identifier\n",
                 me(d), lineno, file(d).c_str(), Shown(prefix).c_str());
    throw RunEnd{1};
}

// The braces belong to the format, so `declaration` is the text between them. `what` is the
// directive with its percent sign, which is harmless here because it is an argument and not part
// of the format.
void nameless_parameter(const Diagnostics& d, int lineno, std::string_view what,
                        std::string_view declaration) {
    std::fprintf(d.err, "%s: e - line %d of \"%s\", %.*s {%s} declares no name\n", me(d), lineno,
                 file(d).c_str(), len(what), what.data(), Shown(declaration).c_str());
    throw RunEnd{1};
}

void redeclared_symbol_code(const Diagnostics& d, int lineno, std::string_view what,
                            std::string_view selector) {
    std::fprintf(d.err, "%s: e - line %d of \"%s\", a second %.*s for %s\n", me(d), lineno,
                 file(d).c_str(), len(what), what.data(), Shown(selector).c_str());
    throw RunEnd{1};
}

void bad_version(const Diagnostics& d, int lineno, std::string_view version) {
    std::fprintf(d.err, "%s: e - line %d of \"%s\", %%require \"%s\" names no version\n", me(d),
                 lineno, file(d).c_str(), Shown(version).c_str());
    throw RunEnd{1};
}

// The language version stands in the format as fixed text; whatever decides that a required
// version is too new has to agree with it.
void newer_version(const Diagnostics& d, int lineno, std::string_view version) {
    std::fprintf(d.err,
                 "%s: e - line %d of \"%s\", %%require \"%s\": grelk reads the grammar "
                 "language of version 3.8\n",
                 me(d), lineno, file(d).c_str(), Shown(version).c_str());
    throw RunEnd{1};
}

void unterminated_block(const Diagnostics& d, int lineno, LineCopy line, std::size_t pos) {
    std::fprintf(d.err, "%s: e - line %d of \"%s\", unterminated braced code\n", me(d), lineno,
                 file(d).c_str());
    print_pos(d, line, pos);
    throw RunEnd{1};
}

void nterm_token(const Diagnostics& d, int lineno, std::string_view name) {
    std::fprintf(d.err,
                 "%s: e - line %d of \"%s\", %s is declared both a token and a nonterminal\n",
                 me(d), lineno, file(d).c_str(), Shown(name).c_str());
    throw RunEnd{1};
}

// A nonterminal without rules has no rule line to point to, so only its name is given.
void ruleless_nterm(const Diagnostics& d, std::string_view name) {
    std::fprintf(d.err, "%s: e - the nonterminal %s has no rules\n", me(d), Shown(name).c_str());
    throw RunEnd{1};
}

// Written in two calls, so that the buffers of the file name and the alias are gone before the one
// for the token is needed: two are alive at once at the most, not three. The first call leaves the
// line open and the second ends it.
void alias_error(const Diagnostics& d, int lineno, std::string_view alias, std::string_view token) {
    std::fprintf(d.err, "%s: e - line %d of \"%s\", %s is already the alias of ", me(d), lineno,
                 file(d).c_str(), Shown(alias).c_str());
    std::fprintf(d.err, "%s\n", Shown(token).c_str());
    throw RunEnd{1};
}

// The mirror of alias_error: here the token already has an alias, there the string already has a
// token. The first two names trade places in the parameters and in the message, and both are
// string_views, so the compiler will not notice a swap.
void second_alias_error(const Diagnostics& d, int lineno, std::string_view token,
                        std::string_view alias) {
    std::fprintf(d.err, "%s: e - line %d of \"%s\", %s already has the alias ", me(d), lineno,
                 file(d).c_str(), Shown(token).c_str());
    std::fprintf(d.err, "%s\n", Shown(alias).c_str());
    throw RunEnd{1};
}

void empty_rule_error(const Diagnostics& d, int lineno) {
    std::fprintf(d.err, "%s: e - line %d of \"%s\", %%empty in a rule that has symbols\n", me(d),
                 lineno, file(d).c_str());
    throw RunEnd{1};
}

// The tag is dropped and the grammar still accepted, hence a warning where most faults in a rule
// end the run.
void typed_final_action_warning(const Diagnostics& d, int lineno) {
    std::fprintf(d.err,
                 "%s: w - line %d of \"%s\", the tag of a rule's last action is ignored: only a "
                 "mid-rule action takes one\n",
                 me(d), lineno, file(d).c_str());
}

// `name` is printed as passed, with no dollar sign added by the format, unlike the numbered
// references of dollar_warning and untyped_rhs; unknown_reference does the same.
void ambiguous_reference(const Diagnostics& d, int lineno, std::string_view name) {
    std::fprintf(d.err, "%s: e - line %d of \"%s\", %s names more than one symbol of the rule\n",
                 me(d), lineno, file(d).c_str(), Shown(name).c_str());
    throw RunEnd{1};
}

void unknown_reference(const Diagnostics& d, int lineno, std::string_view name) {
    std::fprintf(d.err, "%s: e - line %d of \"%s\", %s names no symbol of the rule\n", me(d),
                 lineno, file(d).c_str(), Shown(name).c_str());
    throw RunEnd{1};
}

}  // namespace grelk
