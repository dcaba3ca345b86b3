// rules.cpp: the rules section: left sides, right sides, alternatives, precedence overrides
// and the empty rules that stand in for actions in the middle of a rule.
//
// note [rule arrays]
//
// `pitem` holds the right side of every rule in order, each closed by a null entry
// (no_symbol); entries 0 to 3 are null and rule 3, the first of the grammar, begins at entry 4.
// The position of a symbol in `pitem` is its item number once packed. `rules` is indexed by
// rule number; rules 0 to 2 are reserved for the packing, which makes rule 2 the accept rule.
// While rule `nrules` is being read its symbols are the entries after the last null entry,
// and its own null entry is not stored yet.

#include "reader/reader.h"

#include <cassert>
#include <string>

namespace grelk {

void Reader::initialize_grammar() {
    pitem.assign(4, no_symbol);
    pitem.reserve(300);
    nitems = 4;
    rules.assign(4, RuleRecord{});
    nrules = 3;
}

void Reader::read_rules() {
    initialize_grammar();
    advance_to_start();
    for (;;) {
        int c = nextc();
        if (c == -1) break;
        if (is_name_start(c) || c == '\'' || c == '"') {
            add_symbol();
        } else if (c == '{' || c == '=') {
            copy_action(no_tag);
        } else if (c == '<') {
            // a typed mid-rule action
            extended = true;
            const int tag = get_tag();
            c = nextc();
            if (c != '{') syntax_error(diag, lineno, line, cptr);
            copy_action(tag);
        } else if (c == '[' && last_was_action) {
            extended = true;
            action_name = position_name();
        } else if (c == '|') {
            // an alternative keeps the name its left side was given
            const std::string lhs_name = position_names[0];
            end_rule();
            start_rule(rules[static_cast<std::size_t>(nrules) - 1].lhs, lineno);
            position_names[0] = lhs_name;
            ++cptr;
        } else if (c == '%') {
            if (mark_symbol()) {
                saw_second_mark = true;
                break;
            }
        } else {
            syntax_error(diag, lineno, line, cptr);
        }
    }
    end_rule();
}

void Reader::advance_to_start() {
    int c;
    for (;;) {
        c = nextc();
        if (c != '%') break;
        const std::size_t s_cptr = cptr;
        switch (keyword()) {
        case Keyword::TEXT: copy_text(); break;
        case Keyword::START: declare_start(); break;
        case Keyword::MARK: no_grammar(diag, lineno);
        default: syntax_error(diag, lineno, line, s_cptr);
        }
    }
    if (!is_letter(c) && c != '_' && c != '.') syntax_error(diag, lineno, line, cptr);
    const int sym = get_name();
    if (goal == no_symbol) {
        if (symtab[sym].symbol_class == TERM) terminal_start(diag, lineno, symtab[sym].name);
        goal = sym;
    }
    const int s_lineno = lineno;
    std::string name;
    if (nextc() == '[') name = position_name();
    c = nextc();
    if (c == -1) unexpected_EOF(diag, lineno);
    if (c != ':') syntax_error(diag, lineno, line, cptr);
    start_rule(sym, s_lineno);
    position_names[0] = name;
    ++cptr;
}

std::string Reader::position_name() {
    extended = true;
    const std::size_t b_cptr = cptr;
    ++cptr;
    int c = nextc();
    std::string name;
    while (is_name_char(c) || c == '-') {
        name += static_cast<char>(c);
        c = at(++cptr);
    }
    c = nextc();
    if (name.empty() || c != ']') syntax_error(diag, lineno, line, b_cptr);
    ++cptr;
    return name;
}

void Reader::start_rule(int sym, int s_lineno) {
    bucket& bp = symtab[sym];
    if (bp.symbol_class == TERM) terminal_lhs(diag, s_lineno);
    bp.symbol_class = NONTERM;
    const auto r = static_cast<std::size_t>(nrules);
    if (rules.size() <= r) rules.resize(r + 1);
    rules[r] = RuleRecord{};
    rules[r].lhs = sym;
    rules[r].lineno = s_lineno;
    rules[r].prec = UNDEFINED;
    position_names.assign(1, std::string());
    explicit_empty = false;
}

void Reader::end_rule() {
    const int lhs = rules[static_cast<std::size_t>(nrules)].lhs;
    if (!last_was_action && symtab[lhs].tag != no_tag) {
        int i = nitems - 1;
        while (pitem[static_cast<std::size_t>(i)] != no_symbol) --i;
        const int first = i + 1;
        if (first == nitems ||
            symtab[pitem[static_cast<std::size_t>(first)]].tag != symtab[lhs].tag)
            default_action_warning(diag, lineno);
    }
    if (last_was_action && action_tag != no_tag) typed_final_action_warning(diag, lineno);
    last_was_action = false;
    action_tag = no_tag;
    action_name.clear();
    pitem.push_back(no_symbol);
    ++nitems;
    ++nrules;
}

void Reader::add_symbol() {
    const int s_lineno = lineno;
    const int sym = take_symbol(at(cptr));
    const std::string name = nextc() == '[' ? position_name() : std::string();
    if (nextc() == ':') {
        end_rule();
        start_rule(sym, s_lineno);
        position_names[0] = name;
        ++cptr;
        return;
    }
    if (explicit_empty) empty_rule_error(diag, lineno);
    if (last_was_action) insert_empty_rule();
    last_was_action = false;
    pitem.push_back(sym);
    position_names.push_back(name);
    ++nitems;
}

// see note [rule arrays]
void Reader::insert_empty_rule() {
    ++gensym;
    cache = "$$" + std::to_string(gensym);
    const int sym = symtab.make_bucket(cache);
    symtab.append(sym);
    const auto cur = static_cast<std::size_t>(nrules);
    symtab[sym].tag = action_tag != no_tag ? action_tag : symtab[rules[cur].lhs].tag;
    symtab[sym].symbol_class = NONTERM;
    position_names.push_back(action_name);
    action_tag = no_tag;
    action_name.clear();

    // Duplicate the null entry before the current rule's symbols: it becomes the right side
    // of the empty rule, and the new symbol follows the current rule's symbols.
    nitems += 2;
    pitem.resize(static_cast<std::size_t>(nitems));
    pitem[static_cast<std::size_t>(nitems) - 1] = sym;
    for (std::size_t i = static_cast<std::size_t>(nitems) - 2;; --i) {
        assert(i > 0);
        pitem[i] = pitem[i - 1];
        if (pitem[i] == no_symbol) break;
    }

    // The empty rule takes the current rule's number; the current rule moves up by one.
    ++nrules;
    RuleRecord empty;
    empty.lhs = sym;
    empty.lineno = rules[cur].lineno;
    rules.insert(rules.begin() + static_cast<std::ptrdiff_t>(cur), empty);
}

// At a "%" in the rules section: the second section mark (returns 1), or what a rule may hold
// after its symbols: %prec (also %=), %empty, its own %expect and %expect-rr.
int Reader::mark_symbol() {
    const std::size_t s_cptr = cptr;
    const int c = at(cptr + 1);
    if (c == '%' || c == '\\') {
        cptr += 2;
        return 1;
    }
    const std::string word = word_at(cptr + 1);
    const auto r = static_cast<std::size_t>(nrules);
    if (c == '=') {
        cptr += 2;
    } else if (to_lower(at(cptr + 1)) == 'p' && to_lower(at(cptr + 2)) == 'r' &&
               to_lower(at(cptr + 3)) == 'e' && to_lower(at(cptr + 4)) == 'c' &&
               !is_name_char(at(cptr + 5))) {
        cptr += 5;
    } else if (word == "empty") {
        extended = true;
        cptr += 1 + word.size();
        // the symbols of the rule so far, mid-rule actions included
        if (nitems > 0 && pitem[static_cast<std::size_t>(nitems) - 1] != no_symbol)
            empty_rule_error(diag, lineno);
        explicit_empty = true;
        return 0;
    } else if (word == "expect" || word == "expect-rr") {
        extended = true;
        cptr += 1 + word.size();
        declare_rule_expect(word == "expect" ? rules[r].expect_sr : rules[r].expect_rr,
                            word == "expect" ? "%expect" : "%expect-rr");
        return 0;
    } else if (word == "dprec" || word == "merge") {
        unsupported(diag, lineno, "%" + word);
    } else {
        syntax_error(diag, lineno, line, s_cptr);
    }

    const int sym = take_symbol(nextc());
    if (sym == no_symbol) syntax_error(diag, lineno, line, cptr);

    const bucket& bp = symtab[sym];
    if (rules[r].prec != UNDEFINED && bp.prec != rules[r].prec) prec_redeclared(diag, lineno);
    rules[r].prec = bp.prec;
    rules[r].assoc = bp.assoc;
    rules[r].prec_symbol = sym;
    return 0;
}

// A rule's own count of the conflicts of one kind that it is meant to have.
void Reader::declare_rule_expect(ExpectedConflicts& expected, std::string_view directive) {
    if (expected.count >= 0) repeated_expect(diag, lineno, directive, expected.lineno);
    const int c = nextc();
    if (!is_digit(c)) syntax_error(diag, lineno, line, cptr);
    const int n = get_value();
    if (n < 0) syntax_error(diag, lineno, line, cptr);  // past the largest int
    expected.count = n;
    expected.lineno = lineno;
    any_rule_expect = true;
}

}  // namespace grelk
