/* pure.y: a pure calculator with locations, the parameter calc for yyparse, yylex and yyerror,
 * verbose syntax errors, a destructor and a printer that see the location, and an initial
 * action; its prologue includes the parser's own header. It reads the lines of its input from
 * the standard input and prints each value with its location. */
%define api.pure full
%locations
%param {struct calc *calc}
%define parse.error verbose
%code requires {
struct calc {
    int line, column; /* where the next character is */
    int names;        /* alive */
};
}
%{
#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include "pure.h"
%}
%union { long n; char *name; }
%code provides {
int yylex(YYSTYPE *lvalp, YYLTYPE *llocp, struct calc *calc);
void yyerror(YYLTYPE *llocp, struct calc *calc, const char *message);
}
%token <n> NUM "number"
%token <name> NAME "name"
%type <n> exp
%left '+' '-'
%left '*'
%destructor { printf("free %s at %d.%d\n", $$, @$.first_line, @$.first_column);
              --calc->names; free($$); } <name>
%printer { fprintf(yyo, "%s at %d.%d", $$, @$.first_line, @$.first_column); } <name>
%initial-action { calc->line = @$.first_line; calc->column = @$.first_column; calc->names = 0; }
%%
lines : %empty
      | lines exp[e] ';'   { printf("%ld at %d.%d-%d.%d\n", $e, @e.first_line, @e.first_column,
                                    @e.last_line, @e.last_column); }
      | lines error ';'    { printf("skipped %d.%d-%d.%d\n", @2.first_line, @2.first_column,
                                    @2.last_line, @2.last_column); yyerrok; }
      ;
exp : NUM
    | NAME                 { $$ = (long) strlen($1); --calc->names; free($1); }
    | exp '+' exp          { $$ = $1 + $3; }
    | exp '-' exp          { $$ = $1 - $3; }
    | exp '*' exp          { $$ = $1 * $3; }
    | '(' exp ')'          { $$ = $2; @$ = @2; }
    ;
%%
int yylex(YYSTYPE *lvalp, YYLTYPE *llocp, struct calc *calc)
{
    int c = getchar();
    while (c == ' ' || c == '\n') {
        if (c == '\n') {
            ++calc->line;
            calc->column = 1;
        } else {
            ++calc->column;
        }
        c = getchar();
    }
    llocp->first_line = llocp->last_line = calc->line;
    llocp->first_column = calc->column;
    if (c == EOF)
        return YYEOF;
    if (isdigit(c) || isalpha(c)) {
        char text[32];
        size_t n = 0;
        const int digits = isdigit(c);
        while (c != EOF && (digits ? isdigit(c) : isalpha(c)) && n + 1 < sizeof text) {
            text[n++] = (char) c;
            c = getchar();
        }
        ungetc(c, stdin);
        text[n] = 0;
        calc->column += (int) n;
        llocp->last_column = calc->column;
        if (digits) {
            lvalp->n = atol(text);
            return NUM;
        }
        lvalp->name = (char *) malloc(n + 1);
        memcpy(lvalp->name, text, n + 1);
        ++calc->names;
        return NAME;
    }
    llocp->last_column = ++calc->column;
    return c;
}

void yyerror(YYLTYPE *llocp, struct calc *calc, const char *message)
{
    printf("%d.%d: %s (%d names alive)\n", llocp->first_line, llocp->first_column, message,
           calc->names);
}

int main(void)
{
    struct calc calc;
    const int result = yyparse(&calc);
    printf("result %d, %d names alive\n", result, calc.names);
    return 0;
}
