/* The old spelling of %name-prefix; the check runs it with -p cmd_, which wins, so the code
 * uses the names of cmd_. */
%name-prefix="old_"
%union { int n; }
%token <n> DIGIT
%type <n> digits
%code {
#include <stdio.h>
int cmd_lex(void);
void cmd_error(const char *msg);
}
%%
number : digits      { printf("%d\n", $1); } ;
digits : DIGIT | digits DIGIT { $$ = $1 * 10 + $2; } ;
%%
static const char *text = "4711";
int cmd_lex(void)
{
    YYSTYPE value;
    if (*text == 0)
        return YYEOF;
    value.n = *text++ - '0';
    cmd_lval = value;
    return DIGIT;
}
void cmd_error(const char *msg)
{
    printf("%s\n", msg);
}
int main(void)
{
    return cmd_parse();
}
