/* The lexer of the destructor grammars: words, each in storage of its own, and single
   characters; the parser frees the words it discards. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
static const char *in;
static char *word(const char *from, size_t n)
{
    char *w = malloc(n + 1);
    memcpy(w, from, n);
    w[n] = 0;
    return w;
}
