/* -o NAME.tab.c: the header keeps the whole stem (awkgram.tab.h), the report and the graph
   leave the ".tab" out (awkgram.output, awkgram.dot), as makefiles written for them expect. */
%{
#include <stdio.h>
int yylex(void);
int yyparse(void);
void yyerror(const char *s) { printf("%s\n", s); }
%}
%token WORD
%%
line : words  { printf("%d words\n", $1); }
     ;
words : /* empty */  { $$ = 0; }
      | words WORD   { $$ = $1 + 1; }
      ;
%%
int main(void) { return yyparse(); }
