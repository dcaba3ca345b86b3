/* The list grammar in the extended language, its parser pure. */
%define api.pure full
%code {
#include <stdio.h>
int yylex(YYSTYPE *lvalp);
void yyerror(const char *s) { printf("%s, ", s); }
static int pairs;
}
%%
list : %empty
     | list '(' ')'  { ++pairs; }
     ;
%%
int yylex(YYSTYPE *lvalp)
{
    int c = getchar();
    (void) lvalp;
    return c == EOF || c == '\n' ? 0 : c;
}
int main(void)
{
    int status = yyparse();
    printf("pairs %d, ", pairs);
    return status;
}
