/* The start symbol derives the empty string: on empty input its empty rule is reduced on the
 * first state, and the parser shifts to the final state from there. */
%{
#include <stdio.h>
int yylex(void);
int yyparse(void);
void yyerror(const char *s) { printf("%s, ", s); }
static int pairs;
%}
%%
list : /* empty */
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
