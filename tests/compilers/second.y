/* second.y: the other parser of the program, built with -p second_ and a %union. */
%{
#include <stdio.h>
int yylex(void);
void yyerror(const char *message);
static const char *input = "x+y+z";
%}
%union { int count; char name; }
%token <name> NAME
%type <count> sum
%%
s   : sum            { printf("second: %d names, yydebug %d\n", $1, yydebug); }
    ;
sum : NAME           { $$ = 1; }
    | sum '+' NAME   { $$ = $1 + 1; }
    ;
%%
int yylex(void)
{
    int c = *input;
    if (c == '\0')
        return 0;
    ++input;
    if (c == '+')
        return c;
    yylval.name = (char) c;
    return NAME;
}

void yyerror(const char *message)
{
    printf("second: %s\n", message);
}
