%{
#include <stdio.h>
int yylex(void);
void yyerror(const char *s) { printf("%s\n", s); }
%}
%union { int n; }
%token <n> NUM
%type <n> e
%destructor { printf("discard %d\n", $$); } <n>
%%
input : %empty | input e ';' { printf("value %d\n", $2); } ;
e : NUM | error YYEOF { $$ = 0; } ;
%%
static const char *in;
int yylex(void)
{
    while (*in == ' ') ++in;
    if (*in >= '0' && *in <= '9') {
        yylval.n = 0;
        while (*in >= '0' && *in <= '9') yylval.n = 10 * yylval.n + *in++ - '0';
        return NUM;
    }
    return *in ? *in++ : 0;
}
int main(int argc, char **argv)
{
    int i;
    for (i = 1; i < argc; ++i) {
        in = argv[i];
        printf("%s: %d\n", argv[i], yyparse());
    }
    return 0;
}
