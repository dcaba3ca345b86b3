/* A reentrant desk calculator: its state is a struct calc that yyparse and yylex are given,
 * every value has a location, syntax errors are reported at the location of the token, and a
 * name that error recovery discards is freed. Each line holds an expression or an assignment. */
%define api.pure full
%locations
%parse-param {struct calc *calc}
%lex-param {struct calc *calc}
%define parse.error verbose

%code requires {
/* The calculator: the text left to read, its variables, how many names were freed. */
struct calc {
    const char *text;
    double vars[26];
    int first_line; /* the line the text begins on, 0 for the first one */
    int frees;
};
}

%code {
#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
int yylex(YYSTYPE *lvalp, YYLTYPE *llocp, struct calc *calc);
void yyerror(YYLTYPE *llocp, struct calc *calc, const char *msg);
#define SPAN(l) (l).first_line, (l).first_column, (l).last_line, (l).last_column
}

%union { double num; char *name; }
%token <num> NUM "number"
%token <name> NAME "name"
%type <num> exp
%left '+' '-'
%left '*' '/'

%destructor { printf("free %s at %d.%d-%d.%d\n", $$, SPAN(@$)); free($$); ++calc->frees; } <name>
%initial-action {
    if (calc->first_line != 0)
        @$.first_line = @$.last_line = calc->first_line;
}

%%

input : %empty               { printf("start %d.%d-%d.%d\n", SPAN(@$)); }
      | input line
      ;

line : '\n'
     | exp[value] '\n'       { printf("%g at %d.%d-%d.%d\n", $value, SPAN(@value)); }
     | NAME[var] '=' exp '\n'
                             { calc->vars[$var[0] - 'a'] = $exp;
                               printf("%s = %g, line %d.%d-%d.%d\n", $var, $exp, SPAN(@$));
                               free($var); }
     | error '\n'            { printf("skipped %d.%d-%d.%d\n", SPAN(@error)); yyerrok; }
     ;

exp : NUM
    | NAME                   { $$ = calc->vars[$NAME[0] - 'a']; free($NAME); }
    | exp[l] '+' exp[r]      { $$ = $l + $r; }
    | exp[l] '-' exp[r]      { $$ = $l - $r; }
    | exp[l] '*' exp[r]      { $$ = $l * $r; }
    | exp[l] '/' exp[r]      { if ($r == 0) {
                                   yyerror(&@r, calc, "division by zero");
                                   YYERROR;
                               }
                               $$ = $l / $r; }
    | '(' exp ')'            { $$ = $2; }
    | '(' error ')'          { $$ = 0; printf("bad group %d.%d-%d.%d\n", SPAN(@2)); }
    ;

%%

/* Takes one character, moving the end of the location past it. */
static int step(YYLTYPE *llocp, struct calc *calc)
{
    const int c = *calc->text++;
    if (c == '\n') {
        ++llocp->last_line;
        llocp->last_column = 1;
    } else {
        ++llocp->last_column;
    }
    return c;
}

/* Each token's location runs from its first character to the column after its last; the
 * location goes on from where the previous token's ended. */
int yylex(YYSTYPE *lvalp, YYLTYPE *llocp, struct calc *calc)
{
    const char *start;
    int c;
    while (*calc->text == ' ')
        step(llocp, calc);
    llocp->first_line = llocp->last_line;
    llocp->first_column = llocp->last_column;
    if (*calc->text == 0)
        return YYEOF;
    start = calc->text;
    c = step(llocp, calc);
    if (isdigit(c)) {
        lvalp->num = c - '0';
        while (isdigit((unsigned char) *calc->text))
            lvalp->num = lvalp->num * 10 + (step(llocp, calc) - '0');
        return NUM;
    }
    if (islower(c)) {
        size_t n;
        while (islower((unsigned char) *calc->text))
            step(llocp, calc);
        n = (size_t) (calc->text - start);
        lvalp->name = malloc(n + 1);
        memcpy(lvalp->name, start, n);
        lvalp->name[n] = 0;
        return NAME;
    }
    return c;
}

void yyerror(YYLTYPE *llocp, struct calc *calc, const char *msg)
{
    printf("%d.%d-%d.%d: %s (%d freed so far)\n", SPAN(*llocp), msg, calc->frees);
}

static char input[4096];

int main(void)
{
    struct calc calc;
    size_t n = fread(input, 1, sizeof input - 1, stdin);
    int result;
    input[n] = 0;
    memset(&calc, 0, sizeof calc);
    calc.text = input;
    result = yyparse(&calc);
    printf("result %d, %d freed\n", result, calc.frees);
    /* a second text that begins on line 10, as the initial action sets it */
    calc.text = "a * 2\n";
    calc.first_line = 10;
    result = yyparse(&calc);
    printf("result %d\n", result);
    return 0;
}
