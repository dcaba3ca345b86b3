/* The lexer, yyerror and main of the parser in y.tab.c, through its header. */
#include <stdio.h>
#include <string.h>

#include "y.tab.h"

static const char *words[] = {"3", "apple", "4", "pear", "5", 0};
static int next;

int yylex(YYSTYPE *lvalp, YYLTYPE *llocp)
{
    const char *w = words[next];
    /* The end does not advance next, so further calls keep returning 0. */
    if (w == 0)
        return 0;
    llocp->first_line = llocp->last_line = 1;
    /* Columns count words, not characters: "apple", at index 1, spans columns 2 to 3. */
    llocp->first_column = next + 1;
    llocp->last_column = next + 2;
    ++next;
    if (w[0] >= '0' && w[0] <= '9') {
        lvalp->number = w[0] - '0';
        return NUMBER;
    }
    lvalp->word = w;
    return WORD;
}

void yyerror(YYLTYPE *llocp, struct sum *sum, const char *msg)
{
    printf("%d.%d: %s after %ld\n", llocp->first_line, llocp->first_column, msg, sum->total);
}

int main(void)
{
    struct sum sum;
    int result;
    /* yyerror and the last printf read these fields even when the parse stops early, so they need
       a defined start. */
    memset(&sum, 0, sizeof sum);
    result = yyparse(&sum);
    printf("result %d: total %ld, %d words\n", result, sum.total, sum.words);
    return 0;
}
