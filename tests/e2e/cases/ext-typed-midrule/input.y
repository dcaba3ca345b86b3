%{
#include <stdio.h>
int yylex(void);
void yyerror(const char *s) { printf("%s\n", s); }
%}
%union { int n; const char *s; }
%token <s> NAME
%token <n> NUM
%type <s> entry
%%
list : %empty | list entry ';' { printf("%s\n", $2); } ;
entry : NAME <n>{ $$ = 7; } NUM { printf("%s: %d + %d\n", $1, $2, $3); $$ = $1; } ;
%%
static const char *in;
int yylex(void)
{
    while (*in == ' ') ++in;
    if (*in == 0) return 0;
    if (*in >= '0' && *in <= '9') { yylval.n = *in++ - '0'; return NUM; }
    if (*in >= 'a' && *in <= 'z') { yylval.s = *in == 'x' ? "x" : "other"; ++in; return NAME; }
    return *in++;
}
int main(int argc, char **argv) { in = argc > 1 ? argv[1] : ""; return yyparse(); }
