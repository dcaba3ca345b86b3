// banner.cpp: the banner sections and the head of the generated files.

#include "output/banner.h"

#include "output/skeleton.h"

namespace grelk {

// clang-format off
const char* const banner[] = {
    "#ifndef lint",
    "static char yysccsid[] = \"@(#)yaccpar\t1.8 (Ostrel) 01/20/90\";",
    "#endif",
    "#define YYGRELK 1",
    nullptr,
};

const char* const jbanner[] = {
    "//### This file created by GRELK 1.8(/Java extension  1.15)",
    "//### Java target history:",
    "//###   1.0  2026-03-02  tables and driver emitted as one Java class",
    "//###   1.1  2026-03-16  -Jclass= and -Jpackage= name the class and its package",
    "//###   1.2  2026-04-07  value stack of a generated value class, or -Jsemantic= type",
    "//###   1.3  2026-05-11  -Jextends= and -Jimplements= for the class declaration",
    "//###   1.4  2026-06-01  -Jnorun and -Jnoconstruct omit the run method and constructors",
    "//###   1.5  2026-07-20  -Jstack= sets the initial stack size; the stacks grow when full",
    "//###   1.6  2026-09-14  -Jnodebug comments the trace statements out",
    "//###   1.7  2026-11-30  -Jfinal and -Jthrows=; %J directives inside the grammar file",
    "//### Questions and reports: the grelk maintainers, through the project's issue tracker",
    "//### static char yysccsid[] = \"@(#)yaccpar\t1.8 (Ostrel) 01/20/90\";",
    "\n\n",
    "@JAVA_PACKAGE@",
    "\n\n",
    nullptr,
};
// clang-format on

void write_banner(Run& run, const Options& o, const Grammar& g) {
    write_section(*run.code, o, o.jflag ? jbanner : banner);
    run.output->put(g.ident_text);
}

}  // namespace grelk
