// listing.cpp: the grammar listing that opens the report, one numbered line per rule.

#include "report/listing.h"

#include <string>

namespace grelk {

// Walks the rules and ritem in step: k starts at 1 and passes each right side and its negative end
// mark, so right sides must lie in ritem in rule order.
void print_grammar(Writer& w, const Grammar& g) {
    std::size_t k = 1;
    std::size_t width = 0;
    for (int r = 2; r < g.nrules; ++r) {
        const auto ur = static_cast<std::size_t>(r);
        if (r == 2 || g.rlhs[ur] != g.rlhs[ur - 1]) {
            if (r != 2) w.put("\n");
            const std::string& lhs = g.symbol_name[static_cast<std::size_t>(g.rlhs[ur])];
            w.print("%4d  %s :", r - 2, lhs.c_str());
            // For the left side expr this is 5, which puts the bar under the colon.
            width = lhs.size() + 1;
        } else {
            w.print("%4d  ", r - 2);
            w.put(std::string(width, ' '));
            w.put("|");
        }
        for (; g.ritem[k] >= 0; ++k)
            w.print(" %s", g.symbol_name[static_cast<std::size_t>(g.ritem[k])].c_str());
        ++k;
        w.put("\n");
    }
}

}  // namespace grelk
