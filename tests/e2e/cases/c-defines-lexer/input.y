%{
#include <stdio.h>
int yylex(void);
int yyparse(void);
void yyerror(const char *s) { printf("%s\n", s); }
%}
%union { int number; const char *word; }
%token <number> NUMBER
%token <word> WORD
%token <word> "end"
%type <number> list
%%
input : list "end"         { printf("sum %d\n", $1); }
      ;
list  : /* empty */        { $$ = 0; }
      | list NUMBER        { $$ = $1 + $2; }
      | list WORD          { printf("word %s\n", $2); $$ = $1; }
      ;
%%
int main(void) { return yyparse(); }
