/* nest.y: the default int value type, YYACCEPT, YYABORT, YYERROR, yyclearin and yyerrok, and
 * one parse nested 3,000 deep, past the initial stack, between shallow ones; the stacks are
 * kept from one yyparse to the next. */
%{
#include <stdio.h>
int yylex(void);
void yyerror(const char *message);
static const char *input;
%}
%%
top  : nest '.'        { printf("depth %d\n", $1); YYACCEPT; }
     | nest '!'        { printf("abort at depth %d\n", $1); YYABORT; }
     | nest '?'        { if ($1 > 1) YYERROR; printf("shallow %d\n", $1); }
     | error '.'       { yyerrok; yyclearin; printf("recovered\n"); }
     ;
nest : /* empty */     { $$ = 0; }
     | '(' nest ')'    { $$ = $2 + 1; }
     ;
%%
int yylex(void)
{
    return *input != '\0' ? *input++ : 0;
}

void yyerror(const char *message)
{
    printf("error: %s\n", message);
}

static void parse(const char *text)
{
    int status;
    input = text;
    status = yyparse();
    printf("yyparse %d\n", status);
}

int main(void)
{
    static char deep[6002];
    int i;
    parse("((())).");
    parse("(())!");
    parse("()?");
    parse("(())?");
    parse(")(.");
    for (i = 0; i < 3000; ++i) {
        deep[i] = '(';
        deep[3000 + i] = ')';
    }
    deep[6000] = '.';
    parse(deep);
    parse("(.");
    return 0;
}
