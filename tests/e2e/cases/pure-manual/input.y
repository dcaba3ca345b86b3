%define api.pure full
%locations
%param {struct calc *calc}
%define parse.error verbose

%code requires {
struct calc {
    const char *input;  /* the expression */
    const char *text;   /* what is left to read */
    int column;         /* of the next character */
    double result;
};
}

%code {
#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
int yylex(YYSTYPE *lvalp, YYLTYPE *llocp, struct calc *calc);
void yyerror(YYLTYPE *llocp, struct calc *calc, const char *msg);
}

%union { double num; }
%token <num> NUM "number"
%type <num> exp
%left '+' '-'
%left '*' '/'

%%

input : exp                 { calc->result = $1; }
      ;
exp   : NUM
      | exp '+' exp         { $$ = $1 + $3; }
      | exp '-' exp         { $$ = $1 - $3; }
      | exp '*' exp         { $$ = $1 * $3; }
      | exp '/' exp         { if ($3 == 0) {
                                  yyerror(&@3, calc, "division by zero");
                                  YYERROR;
                              }
                              $$ = $1 / $3; }
      | '(' exp ')'         { $$ = $2; }
      ;

%%

int yylex(YYSTYPE *lvalp, YYLTYPE *llocp, struct calc *calc)
{
    int token;
    while (*calc->text == ' ') {
        ++calc->text;
        ++calc->column;
    }
    llocp->first_line = llocp->last_line = 1;
    llocp->first_column = calc->column;
    if (*calc->text == 0) {
        token = YYEOF;
    } else if (isdigit((unsigned char) *calc->text)) {
        char *end;
        lvalp->num = strtod(calc->text, &end);
        calc->column += (int) (end - calc->text);
        calc->text = end;
        token = NUM;
    } else {
        token = *calc->text++;
        ++calc->column;
    }
    llocp->last_column = calc->column;
    return token;
}

void yyerror(YYLTYPE *llocp, struct calc *calc, const char *msg)
{
    fprintf(stderr, "%s: %d-%d: %s\n", calc->input, llocp->first_column,
            llocp->last_column, msg);
}

int main(int argc, char **argv)
{
    struct calc calc;
    int i;
    for (i = 1; i < argc; ++i) {
        calc.input = calc.text = argv[i];
        calc.column = 1;
        if (yyparse(&calc) == 0)
            printf("%s = %g\n", argv[i], calc.result);
    }
    return 0;
}
