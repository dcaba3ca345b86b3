/* A lexer in a file of its own: it knows the tokens and the value type from y.tab.h only. */
#include <ctype.h>
#include <stdio.h>
#include <string.h>
#include "y.tab.h"

int yylex(void)
{
    static char words[16][32];
    static int nwords;
    int c;

    while ((c = getchar()) == ' ' || c == '\n')
        ;
    if (c == EOF)
        return 0;
    if (isdigit(c)) {
        yylval.number = 0;
        for (; isdigit(c); c = getchar())
            yylval.number = yylval.number * 10 + (c - '0');
        ungetc(c, stdin);
        return NUMBER;
    }
    char *w = words[nwords++ % 16];
    int n = 0;
    for (; c != EOF && !isspace(c) && n < 31; c = getchar())
        w[n++] = (char)c;
    w[n] = '\0';
    if (strcmp(w, "end") == 0)
        return end;
    yylval.word = w;
    return WORD;
}
