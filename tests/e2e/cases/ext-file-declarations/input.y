%require "3.2"
%defines "parse.h"
%output "parse.c"
%verbose
%debug
%yacc
%token-table
%define api.header.include {"parse.h"}
%define parse.lac full
%{
#include <stdio.h>
#include <string.h>
int yylex(void);
void yyerror(const char *s) { printf("%s\n", s); }
static int starts;
%}
%initial-action { ++starts; printf("start %d\n", starts); }
%token NUM "number"
%precedence NEG
%left '-'
%nterm e
%%
e : e '-' e | '-' e %prec NEG | NUM | '(' e ')' %expect 0 ;
%%
static const char *in;
int yylex(void) { while (*in == ' ') ++in; if (*in == 0) return 0; if (*in == '1') { ++in; return NUM; } return *in++; }
int main(void)
{
    int i;
    printf("YYDEBUG %d, yytname[1] %s, yytname[2] %s\n", YYDEBUG, yytname[1], yytname[2]);
    for (i = 0; yytname[i] != 0; ++i) printf(" %s", yytname[i]);
    printf("\n");
    in = "1 - -1";
    printf("%d\n", yyparse());
    in = "(1";
    printf("%d\n", yyparse());
    return 0;
}
