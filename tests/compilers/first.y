/* first.y: one of two parsers linked into one program, built with -p first_. Its yylex,
 * yyerror and tables become first_lex, first_error, first_lhs, ...; second.y has the same
 * names under second_, so the program links only if every external name is renamed. */
%{
#include <stdio.h>
int yylex(void);
void yyerror(const char *message);
static const char *input = "aaba";
%}
%token A B
%%
s    : list          { printf("first: %d a, %d b\n", $1 / 100, $1 % 100); }
     ;
list : /* empty */   { $$ = 0; }
     | list A        { $$ = $1 + 100; }
     | list B        { $$ = $1 + 1; }
     ;
%%
int yylex(void)
{
    int c = *input;
    if (c == '\0')
        return 0;
    ++input;
    yylval = c;
    return c == 'a' ? A : B;
}

void yyerror(const char *message)
{
    printf("first: %s\n", message);
}
