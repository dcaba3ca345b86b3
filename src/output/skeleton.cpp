// skeleton.cpp: the section writer and the banner sections that open every generated file.

#include "output/skeleton.h"

#include <cstring>

namespace grelk {

namespace {

void write_class_decl(Writer& code, const Options& o) {
    code.print("public class %s\n", o.jclass_name.empty() ? "Parser" : o.jclass_name.c_str());
    if (!o.jextend_name.empty()) code.print("             extends %s\n", o.jextend_name.c_str());
    if (!o.jimplement_name.empty())
        code.print("             implements %s\n", o.jimplement_name.c_str());
}

void write_run(Writer& code, const Options& o) {
    if (!o.jrun) {
        code.put("//## The -Jnorun option was used ##\n");
        return;
    }
    code.put("/**\n");
    code.put(" * A default run method, used for operating this parser\n");
    code.put(" * object in the background.  It is intended for extending Thread\n");
    code.put(" * or implementing Runnable.  Turn off with -Jnorun .\n");
    code.put(" */\n");
    code.put("public void run()\n");
    code.put("{\n");
    code.put("  yyparse();\n");
    code.put("}\n");
}

void write_constructors(Writer& code, const Options& o) {
    if (!o.jconstruct) {
        code.put("//## The -Jnoconstruct option was used ##\n");
        return;
    }
    const char* name = o.jclass_name.c_str();
    code.put("/**\n");
    code.put(" * Default constructor.  Turn off with -Jnoconstruct .\n\n");
    code.put(" */\n");
    code.print("public %s()\n", name);
    code.put("{\n");
    code.put("  //nothing to do\n");
    code.put("}\n");
    code.put("\n\n");
    code.put("/**\n");
    code.put(" * Create a parser, setting the debug to true or false.\n");
    code.put(" * @param debugMe true for debugging, false for no debug.\n");
    code.put(" */\n");
    code.print("public %s(boolean debugMe)\n", name);
    code.put("{\n");
    code.put("  yydebug=debugMe;\n");
    code.put("}\n");
}

}  // namespace

void write_section(Writer& code, const Options& o, Section section) {
    for (; *section != nullptr; ++section) {
        const char* line = *section;
        if (std::strcmp(line, "@JAVA_PACKAGE@") == 0) {
            if (!o.jpackage_name.empty()) code.print("package %s;\n", o.jpackage_name.c_str());
        } else if (std::strcmp(line, "@JAVA_CLASS_DECL@") == 0) {
            write_class_decl(code, o);
        } else if (std::strcmp(line, "@JAVA_RUN@") == 0) {
            write_run(code, o);
        } else if (std::strcmp(line, "@JAVA_CONSTRUCT@") == 0) {
            write_constructors(code, o);
        } else if (std::strcmp(line, "@JAVA_STACK@") == 0) {
            code.print("final static int YYSTACKSIZE = %d;  //maximum stack size", o.jstack_size);
        } else {
            code.put(line);
            code.putc('\n');
        }
    }
}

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
    "//###   1.0  tables and driver emitted as one Java class",
    "//###   1.1  -Jclass= and -Jpackage= name the class and its package",
    "//###   1.2  value stack of a generated value class, or -Jsemantic= type",
    "//###   1.3  -Jextends= and -Jimplements= for the class declaration",
    "//###   1.4  -Jnorun and -Jnoconstruct omit the run method and constructors",
    "//###   1.5  -Jstack= sets the initial stack size; the stacks grow when full",
    "//###   1.6  -Jnodebug comments the trace statements out",
    "//###   1.7  -Jfinal and -Jthrows=; %J directives inside the grammar file",
    "//### Questions and reports: the grelk maintainers, through the project's issue tracker",
    "//### static char yysccsid[] = \"@(#)yaccpar\t1.8 (Ostrel) 01/20/90\";",
    "\n\n",
    "@JAVA_PACKAGE@",
    "\n\n",
    nullptr,
};
// clang-format on

}  // namespace grelk
