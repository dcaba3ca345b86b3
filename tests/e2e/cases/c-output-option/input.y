/* The grammar of c-split, written with -o parse.c -d -v -r. */
%{
#include <stdio.h>
int yylex(void);
int yyparse(void);
void yyerror(const char *s) { printf("%s\n", s); }
%}
%token A B
%%
s : pairs          { printf("pairs %d\n", $1); }
  ;
pairs : /* empty */ { $$ = 0; }
      | pairs A B   { $$ = $1 + 1; }
      ;
%%
static const char *input = "ababab";
int yylex(void)
{
    int c = *input;
    if (c == '\0')
        return 0;
    ++input;
    return c == 'a' ? A : B;
}
int main(void) { return yyparse(); }
