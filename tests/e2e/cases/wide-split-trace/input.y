%{
#include <ctype.h>
#include <stdio.h>
int yylex(void);
void yyerror(const char *s);
%}
%token NUM 40000
%left '+' '-'
%left '*'
%%
lines : /* empty */
      | lines line
      ;
line  : expr '\n'          { printf("= %d\n", $1); }
      | error '\n'         { yyerrok; printf("recovered\n"); }
      ;
expr  : expr '+' expr      { $$ = $1 + $3; }
      | expr '-' expr      { $$ = $1 - $3; }
      | expr '*' expr      { $$ = $1 * $3; }
      | '(' { printf("open\n"); } expr ')'    { $$ = $3; }
      | NUM
      ;
%%
/* NUM is a digit; its value, 40000, takes the tables past 16 bits. */
static const char *input = "1+2*3\n(4-1)*2\n1+*2\n5\n";

int yylex(void)
{
    int c = *input;
    if (c == 0)
        return 0;
    input++;
    if (isdigit(c)) {
        yylval = c - '0';
        return NUM;
    }
    return c;
}

void yyerror(const char *s)
{
    printf("error: %s\n", s);
}

int main(void)
{
    return yyparse();
}
