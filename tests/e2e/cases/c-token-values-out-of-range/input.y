/* Whatever int yylex returns is handled without undefined behaviour: a value above the largest
 * token is an illegal symbol (a syntax error, then the error recovery), a negative one ends the
 * input. The reductions after a complete e are looked up with the token (their row holds
 * end-of-file, so its base is positive). Built with the undefined behaviour sanitizer, which
 * stops at the first fault. */
%{
#include <stdio.h>
#include <stdlib.h>
%}
%token NUM
%left '+' '-'
%left '*' '/'
%%
top : e      { printf("value %d\n", $1); }
    | error  { printf("recovered\n"); }
    ;
e : e '+' e  { $$ = $1 + $3; }
  | e '-' e  { $$ = $1 - $3; }
  | e '*' e  { $$ = $1 * $3; }
  | e '/' e  { $$ = $3 ? $1 / $3 : 0; }
  | '(' e ')' { $$ = $2; }
  | NUM
  ;
%%
static char **next;
int yyparse(void);

/* A digit is a NUM, another single character itself, anything else the number it spells. */
int yylex(void)
{
    const char *word = *next;
    if (word == 0) return 0;
    ++next;
    if (word[0] >= '0' && word[0] <= '9' && word[1] == 0) {
        yylval = word[0] - '0';
        return NUM;
    }
    if (word[1] == 0) return word[0];
    return (int)strtol(word, 0, 10);
}

void yyerror(const char *s)
{
    printf("error: %s\n", s);
}

int main(int argc, char **argv)
{
    (void)argc;
    next = argv + 1;
    printf("yyparse %d\n", yyparse());
    return 0;
}
