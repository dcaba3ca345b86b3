/* One grammar under each interface. The check script puts the declarations that choose one on
 * top and compiles the parser with the yylex and yyerror of that interface: LOCATIONS (the
 * parser keeps them), PURE (yylex is given the value, and the location when kept), PARAM (the
 * parameter count goes to yyparse, yylex and yyerror) and ERROR_AT (yyerror is given the
 * location). Each argument of the program is one input. The declarations go in %code, which
 * comes after the value and location types. */
%code {
#include <stdio.h>
#ifdef PARAM
#define COUNT_ARG int *count,
#define COUNT_LEX , int *count
#else
#define COUNT_ARG
#define COUNT_LEX
static int counter;
static int *count = &counter;
#endif
#if defined(PURE) && defined(LOCATIONS)
#define LEX_PARAMS YYSTYPE *lvalp, YYLTYPE *llocp COUNT_LEX
#elif defined(PURE)
#define LEX_PARAMS YYSTYPE *lvalp COUNT_LEX
#elif defined(PARAM)
#define LEX_PARAMS int *count
#else
#define LEX_PARAMS void
#endif
#ifdef ERROR_AT
#define ERROR_PARAMS YYLTYPE *llocp, COUNT_ARG const char *msg
#else
#define ERROR_PARAMS COUNT_ARG const char *msg
#endif
int yylex(LEX_PARAMS);
void yyerror(ERROR_PARAMS);
static const char *start, *text;
}
%token WORD
%%
list : %empty | list WORD ';' { ++*count; } ;
%%
int yylex(LEX_PARAMS)
{
#ifdef PURE
    *lvalp = 0;
#else
    yylval = 0;
#endif
    (void) count;
    while (*text == ' ')
        ++text;
#if defined(PURE) && defined(LOCATIONS)
    llocp->first_column = llocp->last_column = (int) (text - start) + 1;
#elif defined(LOCATIONS)
    yylloc.first_column = yylloc.last_column = (int) (text - start) + 1;
#endif
    if (*text == 0)
        return 0;
    if (*text >= 'a' && *text <= 'z') {
        while (*text >= 'a' && *text <= 'z')
            ++text;
        return WORD;
    }
    return *text++;
}
void yyerror(ERROR_PARAMS)
{
#ifdef ERROR_AT
    printf("  at %d.%d: ", llocp->first_line, llocp->first_column);
#else
    printf("  ");
#endif
    printf("%s after %d\n", msg, *count);
}
int main(int argc, char **argv)
{
    int i;
    for (i = 1; i < argc; ++i) {
#ifdef PARAM
        int counter, *count = &counter;
#endif
        int result;
        start = text = argv[i];
        *count = 0;
#ifdef PARAM
        result = yyparse(count);
#else
        result = yyparse();
#endif
        printf("%s: %d\n", argv[i], result);
    }
    return 0;
}
