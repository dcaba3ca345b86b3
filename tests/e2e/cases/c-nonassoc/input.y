%{
#include <stdio.h>
int yylex(void);
int yyparse(void);
void yyerror(const char *s) { printf("%s\n", s); }
%}
%nonassoc '<'
%%
s : e              { printf("accepted\n"); }
  ;
e : e '<' e
  | 'x'
  ;
%%
int yylex(void)
{
    int c = getchar();
    return c == EOF || c == '\n' ? 0 : c;
}
int main(void) { return yyparse(); }
