// pack.cpp: numbers the symbols, assigns token values and packs the rules into the arrays
// of symbol numbers that every later phase reads; applies each %destructor and %printer to the
// symbols it covers.
//
// note [the end of input and aliases]
//
// In a grammar of the extended language a token declared with the value 0 (%token END 0 "end
// of file") is the end of input, symbol 0, and so is YYEOF; they take no number of their own.
// The first such token names symbol 0: its alias, or else its name, is what the report and
// the parser show for it, where a classic grammar shows $end. A string alias takes no number
// either: it is its token. A token with an alias is shown by the alias (symbol_name), and its
// own name, which the header defines, is kept in alias_token_name.

#include "reader/reader.h"

#include <algorithm>
#include <cassert>

namespace grelk {

void Reader::check_symbols() {
    if (symtab[goal].symbol_class == UNKNOWN) undefined_goal(diag, symtab[goal].name);
    for (int sym = symtab.first_symbol; sym != no_symbol; sym = symtab[sym].next) {
        bucket& bp = symtab[sym];
        if (bp.nterm && bp.symbol_class != NONTERM) ruleless_nterm(diag, bp.name);
        if (bp.symbol_class == UNKNOWN) {
            undefined_symbol_warning(diag, bp.name);
            bp.symbol_class = TERM;
        }
    }
}

namespace {

// The symbols that get a number of their own: not an alias (its token's number is its own),
// not a token of the extended language declared with the value 0 (the end of input).
bool numbered(const bucket& bp, bool extended) {
    if (bp.alias_of != no_symbol) return false;
    return !(extended && bp.symbol_class == TERM && bp.value == 0 && bp.name != "error");
}

}  // namespace

void Reader::pack_symbols() {
    int nsyms = 2;
    int ntokens = 1;
    for (int sym = symtab.first_symbol; sym != no_symbol; sym = symtab[sym].next) {
        if (!numbered(symtab[sym], extended)) continue;
        ++nsyms;
        if (symtab[sym].symbol_class == TERM) ++ntokens;
    }
    const int start_symbol = ntokens;
    g.nsyms = nsyms;
    g.ntokens = ntokens;
    g.start_symbol = start_symbol;
    g.nvars = nsyms - ntokens;

    // v[1 .. ntokens-1]: the tokens, v[start_symbol+1 .. nsyms-1]: the nonterminals, both in
    // list order; v[0] and v[start_symbol] stand for $end and $accept.
    std::vector<int> v(static_cast<std::size_t>(nsyms), no_symbol);
    int i = 1;
    int j = start_symbol + 1;
    for (int sym = symtab.first_symbol; sym != no_symbol; sym = symtab[sym].next) {
        if (!numbered(symtab[sym], extended)) continue;
        if (symtab[sym].symbol_class == TERM)
            v[static_cast<std::size_t>(i++)] = sym;
        else
            v[static_cast<std::size_t>(j++)] = sym;
    }
    assert(i == ntokens && j == nsyms && "i == ntokens && j == nsyms");
    const auto at_v = [&](int k) -> bucket& { return symtab[v[static_cast<std::size_t>(k)]]; };

    for (i = 1; i < ntokens; ++i) at_v(i).index = i;

    symtab[goal].index = start_symbol + 1;
    symtab[goal].value = 0;
    int k = start_symbol + 2;
    int value = 1;
    for (i = start_symbol + 1; i < nsyms; ++i) {
        if (v[static_cast<std::size_t>(i)] == goal) continue;
        at_v(i).index = k++;
        at_v(i).value = value++;
    }

    // Declared values above 256, ascending (equal values stay), are skipped by the assignment.
    std::vector<int> taken;
    for (i = 1; i < ntokens; ++i) {
        const int n = at_v(i).value;
        if (n <= 256) continue;
        std::size_t pos = taken.size();
        while (pos > 0 && taken[pos - 1] > n) --pos;
        taken.insert(taken.begin() + static_cast<std::ptrdiff_t>(pos), n);
    }
    if (at_v(1).value == UNDEFINED) at_v(1).value = 256;
    std::size_t pos = 0;
    int candidate = 257;
    for (i = 2; i < ntokens; ++i) {
        if (at_v(i).value != UNDEFINED) continue;
        while (pos < taken.size() && taken[pos] == candidate) {
            while (pos < taken.size() && taken[pos] == candidate) ++pos;
            ++candidate;
        }
        at_v(i).value = candidate++;
    }

    const auto n = static_cast<std::size_t>(nsyms);
    g.symbol_name.assign(n, std::string());
    g.symbol_value.assign(n, 0);
    g.symbol_prec.assign(n, 0);
    g.symbol_assoc.assign(n, static_cast<uint8_t>(Assoc::TOKEN));
    const auto fill = [&](std::size_t at, const bucket& bp) {
        g.symbol_name[at] = bp.name;
        g.symbol_value[at] = bp.value;
        g.symbol_prec[at] = bp.prec;
        g.symbol_assoc[at] = static_cast<uint8_t>(bp.assoc);
    };
    g.symbol_name[0] = "$end";
    for (i = 1; i < ntokens; ++i) fill(static_cast<std::size_t>(i), at_v(i));
    g.symbol_name[static_cast<std::size_t>(start_symbol)] = "$accept";
    g.symbol_value[static_cast<std::size_t>(start_symbol)] = -1;
    for (i = start_symbol + 1; i < nsyms; ++i)
        fill(static_cast<std::size_t>(at_v(i).index), at_v(i));
    if (extended) pack_extended_symbols();
}

// see note [the end of input and aliases]
void Reader::pack_extended_symbols() {
    int end_token = no_symbol;  // the first token of value 0: it names the end of input
    for (int sym = symtab.first_symbol; sym != no_symbol; sym = symtab[sym].next) {
        bucket& bp = symtab[sym];
        if (bp.alias_of != no_symbol || numbered(bp, true)) continue;
        bp.index = 0;
        if (end_token == no_symbol) end_token = sym;
    }
    if (end_bucket != no_symbol) {
        symtab[end_bucket].index = 0;
        if (end_token == no_symbol && symtab[end_bucket].alias != no_symbol) end_token = end_bucket;
    }
    bool named = end_token != no_symbol;
    for (int sym = symtab.first_symbol; sym != no_symbol; sym = symtab[sym].next) {
        bucket& bp = symtab[sym];
        if (bp.alias_of != no_symbol) bp.index = symtab[bp.alias_of].index;
        if (bp.alias != no_symbol) named = true;
    }
    if (!named) return;
    g.alias_token_name.assign(static_cast<std::size_t>(g.nsyms), std::string());
    const auto name = [&](int sym) {
        const bucket& bp = symtab[sym];
        const std::size_t at = static_cast<std::size_t>(bp.index);
        if (bp.alias != no_symbol) {
            g.alias_token_name[at] = bp.name;
            g.symbol_name[at] = symtab[bp.alias].name;
        } else if (at == 0) {
            g.alias_token_name[at] = bp.name;
            g.symbol_name[at] = bp.name;
        }
    };
    if (end_token != no_symbol) name(end_token);
    for (int sym = symtab.first_symbol; sym != no_symbol; sym = symtab[sym].next)
        if (symtab[sym].alias != no_symbol && symtab[sym].index != 0) name(sym);
}

void Reader::pack_grammar() {
    const auto nr = static_cast<std::size_t>(nrules);
    g.nrules = nrules;
    g.nitems = nitems;
    g.ritem.assign(static_cast<std::size_t>(nitems), 0);
    g.rlhs.assign(nr, 0);
    g.rrhs.assign(nr + 1, 0);
    g.rprec.assign(nr, 0);
    g.rassoc.assign(nr, static_cast<uint8_t>(Assoc::TOKEN));
    g.rprec_token.assign(nr, 0);
    g.rline.assign(nr, 0);

    g.ritem[0] = -1;
    g.ritem[1] = symtab[goal].index;
    g.ritem[2] = 0;
    g.ritem[3] = -2;
    g.rlhs[2] = g.start_symbol;
    g.rrhs[2] = 1;

    std::size_t j = 4;
    for (std::size_t r = 3; r < nr; ++r) {
        const RuleRecord& rule = rules[r];
        g.rlhs[r] = symtab[rule.lhs].index;
        g.rline[r] = rule.lineno;
        g.rrhs[r] = static_cast<int>(j);
        int last_prec = 0;  // of the last terminal on the right side
        Assoc last_assoc = Assoc::TOKEN;
        for (; pitem[j] != no_symbol; ++j) {
            const bucket& bp = symtab[pitem[j]];
            g.ritem[j] = bp.index;
            if (bp.symbol_class == TERM) {
                last_prec = bp.prec;
                last_assoc = bp.assoc;
            }
        }
        g.ritem[j] = -static_cast<int>(r);
        ++j;
        if (rule.prec_symbol != no_symbol) g.rprec_token[r] = symtab[rule.prec_symbol].index;
        if (rule.prec == UNDEFINED) {
            g.rprec[r] = last_prec;
            g.rassoc[r] = static_cast<uint8_t>(last_assoc);
        } else {
            g.rprec[r] = rule.prec;
            g.rassoc[r] = static_cast<uint8_t>(rule.assoc);
        }
    }
    g.rrhs[nr] = static_cast<int>(j);
    assert(j == static_cast<std::size_t>(nitems));
    if (any_rule_expect) {
        g.rule_expect_sr.resize(nr);
        g.rule_expect_rr.resize(nr);
        for (std::size_t r = 3; r < nr; ++r) {
            g.rule_expect_sr[r] = rules[r].expect_sr;
            g.rule_expect_rr[r] = rules[r].expect_rr;
        }
    }
}

namespace {

// The code with each open reference made the value of a symbol of tag `tag`, or its location:
// the value that yyvaluep points to in C, the value yyvalue in Java.
std::string value_code(const Reader& r, const ValueCode& code, int tag) {
    const std::string value = r.java ? "yyvalue" : "(*yyvaluep)";
    std::string text = code.pieces[0];
    for (std::size_t k = 0; k < code.refs.size(); ++k) {
        const int t = code.refs[k] != no_tag ? code.refs[k] : tag;
        text += t == location_ref ? "(*yylocationp)"
                : t == no_tag     ? value
                                  : value + "." + r.tag_name(t);
        text += code.pieces[k + 1];
    }
    return text;
}

}  // namespace

// A symbol's own code wins over its tag's, which wins over <*>; an untagged symbol takes <>.
// The selectors by tag cover the symbols the grammar writes and the typed mid-rule actions,
// never $end, error or $accept. Symbols of one code and one tag share one entry.
std::vector<SymbolCode> Reader::symbol_codes(const std::vector<SelectorCode>& codes,
                                             const TagSelectors& tags, bool printer) const {
    std::vector<SymbolCode> result;
    if (codes.empty()) return result;
    std::vector<std::pair<int, int>> keys;  // (code, tag) of each entry of `result`
    for (int sym = symtab.first_symbol; sym != no_symbol; sym = symtab[sym].next) {
        const bucket& bp = symtab[sym];
        if (!numbered(bp, true) || sym == symtab.first_symbol) continue;
        int code = printer ? bp.printer : bp.destructor;
        const bool generated = bp.name.starts_with("$$");
        if (code < 0 && bp.tag != no_tag) {
            if (static_cast<std::size_t>(bp.tag) < tags.by_tag.size()) code = tags.by_tag[bp.tag];
            if (code < 0) code = tags.any_tagged;
        } else if (code < 0 && !generated) {
            code = tags.untagged;
        }
        if (code < 0) continue;
        const std::pair<int, int> key{code, bp.tag};
        std::size_t k = 0;
        while (k < keys.size() && keys[k] != key) ++k;
        if (k == keys.size()) {
            keys.push_back(key);
            const ValueCode& value = codes[static_cast<std::size_t>(code)].code;
            result.push_back({{}, {value.lineno, value_code(*this, value, bp.tag)}});
        }
        result[k].symbols.push_back(bp.index);
    }
    for (SymbolCode& c : result) std::sort(c.symbols.begin(), c.symbols.end());
    std::sort(result.begin(), result.end(), [](const SymbolCode& a, const SymbolCode& b) {
        return a.symbols.front() < b.symbols.front();
    });
    return result;
}

}  // namespace grelk
