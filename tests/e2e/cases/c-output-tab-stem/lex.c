/* The lexer of the program, compiled apart against the header that -d writes. */
#include <stdio.h>
#include "awkgram.tab.h"

int yylex(void)
{
    int c;

    while ((c = getchar()) == ' ' || c == '\n')
        ;
    if (c == EOF)
        return 0;
    while ((c = getchar()) != EOF && c != ' ' && c != '\n')
        ;
    return WORD;
}
