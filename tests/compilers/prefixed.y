/* prefixed.y: an impure parser whose names take the prefix calc_ and its types CALC_, with
 * double values, global locations and a parameter src of yyparse, yylex and yyerror; its lexer
 * and main are in prefixlex.c, which sees it through the header. */
%define api.prefix {calc_}
%define api.value.type {double}
%define api.token.prefix {TOK_}
%locations
%param {struct source *src}
%code requires {
struct source {
    const char *text;
    int column;
};
}
%code provides {
int calc_lex(struct source *src);
void calc_error(struct source *src, const char *message);
}
%code {
#include <stdio.h>
}
%token NUM
%left '+'
%left '*'
%%
list : %empty
     | list exp ';'   { printf("%g at %d-%d\n", $2, @2.first_column, @2.last_column); }
     | list error ';' { yyerrok; }
     ;
exp : NUM
    | exp '+' exp { $$ = $1 + $3; }
    | exp '*' exp { $$ = $1 * $3; }
    ;
