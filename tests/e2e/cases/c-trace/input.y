%{
#include <stdio.h>
int yylex(void);
int yyparse(void);
void yyerror(const char *s) { printf("%s\n", s); }
#ifdef COUNT_TRACE
/* a trace function of the program's own, called as fprintf is */
static int trace_lines;
static int count_trace(FILE *f, const char *format, ...)
{
    (void) f;
    (void) format;
    return ++trace_lines;
}
#define YYFPRINTF count_trace
#endif
%}
%token A B
%%
s : pairs          { printf("pairs %d\n", $1); }
  ;
pairs : /* empty */ { $$ = 0; }
      | pairs A B   { $$ = $1 + 1; }
      ;
%%
static const char *input = "ababab";
int yylex(void)
{
    int c = *input;
    if (c == '\0')
        return 0;
    ++input;
    return c == 'a' ? A : B;
}
int main(void)
{
    int status = yyparse();
#ifdef COUNT_TRACE
    printf("%d trace lines\n", trace_lines);
#endif
    return status;
}
