%{
#include <stdio.h>
int yylex(void);
void yyerror(const char *s) { printf("%s\n", s); }
%}
%union { int n; }
%token <n> NUM
%type <n> exp term.list
%left '+'
%%
line : exp[value] { printf("= %d\n", $value); }
     | term.list[all] '.' { printf("terms %d\n", $[all]); }
     ;
exp[result] : exp[left] '+' exp[right] { $result = $left + $right; }
            | NUM { $result = $NUM; }
            | '(' { printf("open\n"); }[opened] exp ')' { $$ = $3 * 10; (void) $<n>opened; }
            ;
term.list : NUM ':' { $[term.list] = $NUM; } | term.list[before] NUM ':' { $$ = $before + $NUM; } ;
%%
static const char *in;
int yylex(void)
{
    while (*in == ' ') ++in;
    if (*in == 0) return 0;
    if (*in >= '0' && *in <= '9') {
        yylval.n = *in++ - '0';
        return NUM;
    }
    return *in++;
}
int main(int argc, char **argv)
{
    int i;
    for (i = 1; i < argc; ++i) {
        in = argv[i];
        yyparse();
    }
    return 0;
}
