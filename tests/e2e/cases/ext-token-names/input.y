%{
#include <stdio.h>
int yylex(void);
void yyerror(const char *s) { printf("%s\n", s); }
%}
%token WORD
%token END 0 "end of file"
%%
input : words YYEOF { printf("done%s\n", yychar == YYEMPTY ? ", no lookahead" : ""); }
      | words YYerror END { printf("recovered\n"); }
      ;
words : %empty | words WORD ;
%%
static const char *in;
int yylex(void)
{
    if (*in == 0) return END;
    if (*in++ == 'w') return WORD;
    return YYUNDEF;
}
int main(int argc, char **argv)
{
    int i;
    printf("YYEOF %d YYerror %d YYEMPTY %d\n", YYEOF, YYerror, YYEMPTY);
    for (i = 1; i < argc; ++i) {
        in = argv[i];
        printf("%s: %d\n", argv[i], yyparse());
    }
    return 0;
}
