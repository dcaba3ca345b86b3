/* calc.y: sums with a %union, a header for the lexer in lex.c and error recovery. Each action
 * that can run during recovery prints YYRECOVERING(): 1 from a syntax error until three tokens
 * are shifted (the error token is not one of them) or yyerrok, 0 otherwise. */
%{
#include <stdio.h>
int yylex(void);
void yyerror(const char *message);
%}
%union { int ival; const char *text; }
%token <ival> NUM
%token <text> WORD
%token RESET
%type <ival> expr
%left '+' '-'
%left '*'
%%
input : /* empty */
      | input stmt
      ;
stmt  : expr ';'      { printf("value %d, recovering %d\n", $1, YYRECOVERING()); }
      | WORD ';'      { printf("word %s\n", $1); }
      | error ';'     { printf("skipped, recovering %d\n", YYRECOVERING()); }
      | error RESET   { int before = YYRECOVERING();
                        yyerrok;
                        printf("reset, recovering %d, then %d\n", before, YYRECOVERING()); }
      ;
expr  : NUM           { $$ = $1; printf("number %d, recovering %d\n", $1, YYRECOVERING()); }
      | expr '+' expr { $$ = $1 + $3; }
      | expr '-' expr { $$ = $1 - $3; }
      | expr '*' expr { $$ = $1 * $3; }
      | '(' expr ')'  { $$ = $2; }
      ;
%%
void yyerror(const char *message)
{
    printf("error: %s\n", message);
}

int main(void)
{
    int status = yyparse();
    printf("yyparse %d, errors %d\n", status, yynerrs);
    return 0;
}
