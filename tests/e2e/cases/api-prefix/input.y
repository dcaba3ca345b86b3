/* A calculator whose names all take the prefix calc_ (CALC_ for the types): values are doubles,
 * locations are global, and the token names of the header carry TOK_. Its lexer and main are in
 * main.c, which also drives a second parser of another prefix in the same program. */
%define api.prefix {calc_}
%define api.value.type {double}
%define api.token.prefix {TOK_}
%locations
%code provides {
int calc_lex(void);
void calc_error(const char *msg);
}
%code {
#include <stdio.h>
}
%token NUM
%left '+' '-'
%left '*'
%%
input : %empty
      | input exp '\n'  { printf("%g at %d.%d-%d.%d\n", $2, @2.first_line, @2.first_column,
                                 @2.last_line, @2.last_column); }
      | input error '\n' { yyerrok; }
      ;
exp : NUM
    | exp '+' exp { $$ = $1 + $3; }
    | exp '-' exp { $$ = $1 - $3; }
    | exp '*' exp { $$ = $1 * $3; }
    ;
