/* The lexers and the main of the two parsers, which see them through their headers only. */
#include <stdio.h>

#include "y.tab.h"
#include "other.h"

/* Position of the next character calc_lex will read, counted from 1. */
static int line = 1, column = 1;

/* Skips blanks, then returns one token: a whole number, or a single character as its own code. A
   newline is a token too, since only spaces are skipped. */
int calc_lex(void)
{
    int c = getchar();
    while (c == ' ') {
        ++column;
        c = getchar();
    }
    calc_lloc.first_line = calc_lloc.last_line = line;
    calc_lloc.first_column = column;
    if (c == EOF)
        return CALC_EOF;
    if (c == '\n') {
        ++line;
        column = 1;
        calc_lloc.last_column = calc_lloc.first_column + 1;
        return c;
    }
    if (c >= '0' && c <= '9') {
        CALC_STYPE value = 0;
        while (c >= '0' && c <= '9') {
            value = value * 10 + (c - '0');
            ++column;
            c = getchar();
        }
        /* The loop has read one character too many; putting it back lets the next call return it. */
        ungetc(c, stdin);
        calc_lval = value;
        /* For "12" at column 1 the loop leaves column at 3, so last_column is one past the last
           digit. */
        calc_lloc.last_column = column;
        return TOK_NUM;
    }
    /* The '?' goes out as CALC_UNDEF instead of its character code and still takes up one column. */
    if (c == '?')
        c = CALC_UNDEF;
    ++column;
    calc_lloc.last_column = column;
    return c;
}

void calc_error(const char *msg)
{
    printf("%d.%d: %s\n", calc_lloc.first_line, calc_lloc.first_column, msg);
}

int other_lex(OTHER_STYPE *lvalp, OTHER_LTYPE *llocp, const char **text)
{
    const char c = *(*text)++;
    /* A token starts where the previous one ended, so the location must carry over from call to
       call. */
    llocp->first_column = llocp->last_column;
    ++llocp->last_column;
    if (c == 0)
        return OTHER_EOF;
    lvalp->n = c - '0';
    return DIGIT;
}

void other_error(OTHER_LTYPE *llocp, const char **text, const char *msg)
{
    printf("other: %d.%d: %s before \"%s\"\n", llocp->first_line, llocp->first_column, msg, *text);
}

int main(void)
{
    const char *text = "2026";
    CALC_LTYPE where;
    int result = calc_parse();
    where = calc_lloc;
    /* The position is that of the last token calc_lex read, which on a failed parse need not be
       the end of input. */
    printf("calc: %d, ended at %d.%d\n", result, where.first_line, where.first_column);
    printf("other: %d\n", other_parse(&text));
    return 0;
}
