%{
#include <stdio.h>
int yylex(void);
void yyerror(const char *s) { printf("%s\n", s); }
%}
%union { int n; }
%token <n> NUM "number"
%token LE "<=" GE ">=" EQ "=="
%nonassoc "<=" ">=" "=="
%left '+' '-'
%left '*'
%type <n> e
%%
line : e { printf("%d\n", $1); } ;
e : e "<=" e { $$ = $1 <= $3; }
  | e ">=" e { $$ = $1 >= $3; }
  | e "==" e { $$ = $1 == $3; }
  | e '+' e { $$ = $1 + $3; }
  | e '-' e { $$ = $1 - $3; }
  | e '*' e { $$ = $1 * $3; }
  | "number"
  ;
%%
static const char *in;
int yylex(void)
{
    while (*in == ' ') ++in;
    if (*in == 0) return 0;
    if (*in >= '0' && *in <= '9') {
        yylval.n = 0;
        while (*in >= '0' && *in <= '9') yylval.n = 10 * yylval.n + (*in++ - '0');
        return NUM;
    }
    if (in[1] == '=' && (in[0] == '<' || in[0] == '>' || in[0] == '=')) {
        in += 2;
        return in[-2] == '<' ? LE : in[-2] == '>' ? GE : EQ;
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
