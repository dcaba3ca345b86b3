/* calc.y: a desk calculator over integers. Each input line holds one expression; its value
 * is printed. A line with a syntax error is reported and skipped, and reading goes on. */
%{
#include <ctype.h>
#include <stdio.h>

int yylex(void);
int yyparse(void);
void yyerror(const char *message);
%}

%token NUMBER
%left '+' '-'
%left '*' '/' '%'
%right UMINUS

%%

lines : /* empty */
      | lines line
      ;

line  : expr '\n'          { printf("%d\n", $1); }
      | '\n'
      | error '\n'         { yyerrok; printf("error, line skipped\n"); }
      ;

expr  : expr '+' expr      { $$ = $1 + $3; }
      | expr '-' expr      { $$ = $1 - $3; }
      | expr '*' expr      { $$ = $1 * $3; }
      | expr '/' expr      { $$ = $3 == 0 ? 0 : $1 / $3; }
      | expr '%' expr      { $$ = $3 == 0 ? 0 : $1 % $3; }
      | '-' expr %prec UMINUS
                           { $$ = -$2; }
      | '(' expr ')'       { $$ = $2; }
      | NUMBER
      ;

%%

int yylex(void)
{
    int c;

    do
        c = getchar();
    while (c == ' ' || c == '\t');
    if (c == EOF)
        return 0;
    if (isdigit(c)) {
        yylval = 0;
        while (isdigit(c)) {
            yylval = yylval * 10 + (c - '0');
            c = getchar();
        }
        ungetc(c, stdin);
        return NUMBER;
    }
    return c;
}

void yyerror(const char *message)
{
    printf("%s\n", message);
}

int main(void)
{
    return yyparse();
}
