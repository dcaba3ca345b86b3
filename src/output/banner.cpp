// banner.cpp: the head of the generated files: the banner section of the target's template, the
// grammar's #ident lines and, with -p, the renaming of the C parser's external names.

#include "output/banner.h"

#include "output/skeleton.h"

namespace grelk {

void write_banner(Run& run, const Options& o, const Grammar& g) {
    write_section(*run.code, o, o.jflag ? "jbanner" : "banner");
    run.output->put(g.ident_text);
    // -p renames the external names before any user text can use them, in both files of -r
    if (o.jflag || o.symbol_prefix == "yy") return;
    write_section(*run.code, o, "prefix");
    if (o.rflag) write_section(*run.output, o, "prefix");
}

}  // namespace grelk
