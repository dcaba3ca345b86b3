/* A program whose own code includes the header of -d: before the parser text (its prologue
   uses the token numbers) or after it (the trailer). The value type is declared once in either
   order, and a type that the program defines as YYSTYPE wins over the %union. */
%{
#include <stdio.h>
#ifdef OWN_VALUE
struct value { int n; const char *s; double unused; };
#define YYSTYPE struct value
#endif
#ifdef HEADER_FIRST
#include "y.tab.h"
static const int tokens[] = {NUMBER, WORD, NUMBER, 0};
#endif
%}
%union { int n; const char *s; }
%{
int yylex(void);
int yyparse(void);
void yyerror(const char *s) { printf("%s\n", s); }
%}
%token <n> NUMBER
%token <s> WORD
%type <n> list
%%
top : list           { printf("sum %d\n", $1); }
    ;
list : /* empty */   { $$ = 0; }
     | list NUMBER   { $$ = $1 + $2; }
     | list WORD     { printf("word %s\n", $2); $$ = $1; }
     ;
%%
#include "y.tab.h"
#ifndef HEADER_FIRST
static const int tokens[] = {NUMBER, WORD, NUMBER, 0};
#endif
static int next;
int yylex(void)
{
    int t = tokens[next++];
    if (t == NUMBER)
        yylval.n = next;
    if (t == WORD)
        yylval.s = "w";
    return t;
}
int main(void)
{
    printf("%s value type\n", sizeof yylval == sizeof(union { int n; const char *s; })
                                  ? "the %union's" : "the program's");
    return yyparse();
}
