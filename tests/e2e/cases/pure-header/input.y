/* A pure parser whose prologue includes its own header, for the token numbers and the types,
 * before the %union; main.c includes the header too, to feed and call the parser. */
%define api.pure full
%locations
%parse-param {struct sum *sum}
%code requires {
struct sum { long total; int words; };
}
%{
#include <stdio.h>
#include "y.tab.h"
int yylex(YYSTYPE *lvalp, YYLTYPE *llocp);
void yyerror(YYLTYPE *llocp, struct sum *sum, const char *msg);
static const int first_token = NUMBER;
%}
%union { long number; const char *word; }
%token <number> NUMBER
%token <word> WORD
%code provides {
/* what the lexer of another file needs besides the types */
int yylex(YYSTYPE *lvalp, YYLTYPE *llocp);
}
%%
items : %empty
      | items NUMBER  { sum->total += $2; }
      | items WORD    { ++sum->words; printf("%s at %d.%d (tokens from %d)\n", $2,
                                             @2.first_line, @2.first_column, first_token); }
      ;
