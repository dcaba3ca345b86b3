// read_grammar.cpp: the reading phase, from the grammar text to the packed grammar.

#include "reader/read_grammar.h"

#include "reader/reader.h"

namespace grelk {

Grammar read_grammar(Run& run, const Options& options) {
    Reader r(run, options);
    r.read_input();
    r.read_declarations();
    r.read_rules();

    Grammar& g = r.g;
    g.unionized = r.unionized;
    g.ntags = r.ntags();
    if (r.saw_second_mark) {
        // The rest of the input is copied after the tables; it is taken as it was read, so
        // a newline added to an unterminated last line belongs only to the mark's own line.
        g.has_trailer = true;
        g.trailer_lineno = r.lineno;
        g.trailer_line = std::string(r.line.substr(r.cptr));
        if (r.next_line < r.input_size)
            g.trailer_rest = r.input.substr(r.next_line, r.input_size - r.next_line);
    }

    r.refuse_c_only();
    g.extended = r.extended;

    r.symtab.free_symbol_table();
    r.check_symbols();
    r.pack_symbols();
    r.pack_grammar();
    if (r.extended) {
        g.interface.destructors = r.symbol_codes(r.destructors, r.destructor_tags, false);
        g.interface.printers = r.symbol_codes(r.printers, r.printer_tags, true);
    }
    return std::move(r.g);
}

}  // namespace grelk
