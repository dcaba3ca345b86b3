/* The list grammar in the extended language, its parser impure. */
%define parse.error verbose
%{
#include <stdio.h>
int yylex(void);
int yyparse(void);
void yyerror(const char *s) { printf("%s, ", s); }
static int pairs;
%}
%%
list : %empty
     | list '(' ')'  { ++pairs; }
     ;
%%
int yylex(void)
{
    int c = getchar();
    return c == EOF || c == '\n' ? 0 : c;
}
int main(void)
{
    int status = yyparse();
    printf("pairs %d, ", pairs);
    return status;
}
