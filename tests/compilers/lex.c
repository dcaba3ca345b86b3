/* lex.c: the lexer of calc.y, compiled apart; the header it includes twice is guarded and
 * declares YYSTYPE and yylval. */
#include <ctype.h>
#include <stdio.h>
#include <string.h>
#include "calc.h"
#include "calc.h"

int yylex(void);

int yylex(void)
{
    static char words[8][16];
    static int nwords;
    char text[16];
    int c, n;

    do
        c = getchar();
    while (c == ' ' || c == '\n');
    if (c == EOF)
        return 0;
    if (isdigit(c)) {
        yylval.ival = 0;
        for (; c != EOF && isdigit(c); c = getchar())
            yylval.ival = yylval.ival * 10 + (c - '0');
        ungetc(c, stdin);
        return NUM;
    }
    if (!isalpha(c))
        return c;
    for (n = 0; c != EOF && isalpha(c); c = getchar())
        if (n < 15)
            text[n++] = (char) c;
    ungetc(c, stdin);
    text[n] = '\0';
    if (strcmp(text, "reset") == 0)
        return RESET;
    strcpy(words[nwords % 8], text);
    yylval.text = words[nwords++ % 8];
    return WORD;
}
