%{
#include <stdio.h>
int yylex(void);
int yyparse(void);
void yyerror(const char *s) { printf("%s\n", s); }
%}
%%
s : nest           { printf("depth %d\n", $1); }
  ;
nest : '(' nest ')'  { $$ = $2 + 1; }
     | /* empty */   { $$ = 0; }
     ;
%%
int yylex(void)
{
    int c = getchar();
    return c == EOF || c == '\n' ? 0 : c;
}
int main(void) { return yyparse(); }
