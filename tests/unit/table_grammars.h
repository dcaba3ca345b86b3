// table_grammars.h: small grammars whose packed tables the tests decode and take round trips
// through, each with a trait of the packing or of the parse actions that the tables must keep.
#pragma once

#include <string>
#include <vector>

namespace grelk::test {

inline const std::vector<std::string>& table_grammars() {
    static const std::vector<std::string> grammars = {
        // the calculator: precedence, %prec, error recovery, actions
        "%token NUM\n%left '+' '-'\n%left '*' '/'\n%right UMINUS\n%%\n"
        "lines : | lines line ;\nline : expr '\\n' { f($1); } | error '\\n' { yyerrok; } ;\n"
        "expr : expr '+' expr { $$ = $1 + $3; } | expr '-' expr | expr '*' expr\n"
        "     | expr '/' expr | '-' expr %prec UMINUS | '(' expr ')' | NUM ;\n",
        // a non-associative operator and a dangling else left as a conflict
        "%token IF THEN ELSE X\n%nonassoc '<'\n%%\n"
        "s : IF x THEN s | IF x THEN s ELSE s | x ;\nx : x '<' x | X ;\n",
        // many tokens with high values, identical rows, empty rules and a reduce/reduce conflict
        "%token A 300 B 301 C 302 D 1000\n%%\n"
        "s : a A | b B | c C | D s D | ;\na : | A a ;\nb : | B b ;\nc : C | a C ;\n",
        // token values past 16 bits, as keys of the rows and in the bases that reach them, and
        // actions in the middle of rules
        "%token A 40000 B 70000\n%%\ns : A { m(); } s B { n(); } | A B | B ;\n",
    };
    return grammars;
}

}  // namespace grelk::test
