// banner.cpp: the head of the generated files: the banner section of the target's template and
// the grammar's #ident lines.

#include "output/banner.h"

#include "output/skeleton.h"

namespace grelk {

void write_banner(Run& run, const Options& o, const Grammar& g) {
    write_section(*run.code, o, o.jflag ? "jbanner" : "banner");
    run.output->put(g.ident_text);
}

}  // namespace grelk
