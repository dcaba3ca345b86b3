%{
#include <stdio.h>
#define YYERROR_VERBOSE 1
int yylex(void);
void yyerror(const char *s) { printf("%s\n", s); }
%}
%token NUM "number"
%%
e : NUM | e '+' NUM ;
%%
static const char *in;
int yylex(void) { if (*in == 0) return 0; if (*in == '1') { ++in; return NUM; } return *in++; }
int main(void) { in = "1+"; printf("%d\n", yyparse()); in = "1+1+x"; printf("%d\n", yyparse()); return 0; }
