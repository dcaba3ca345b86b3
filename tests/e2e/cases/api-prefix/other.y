/* A second parser in the program of input.y: pure, of the prefix other_, with a union. */
%define api.prefix {other_}
%define api.pure full
%locations
%param {const char **text}
%union { int n; }
%code provides {
int other_lex(OTHER_STYPE *lvalp, OTHER_LTYPE *llocp, const char **text);
void other_error(OTHER_LTYPE *llocp, const char **text, const char *msg);
}
%code {
#include <stdio.h>
}
%token <n> DIGIT
%type <n> digits
%%
number : digits { printf("other: %d at %d.%d-%d.%d\n", $1, @1.first_line, @1.first_column,
                         @1.last_line, @1.last_column); } ;
digits : DIGIT | digits DIGIT { $$ = $1 * 10 + $2; } ;
