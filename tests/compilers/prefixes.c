/* prefixes.c: calls the parsers of first.y and second.y in one program. */
#include <stdio.h>

int first_parse(void);
int second_parse(void);
extern int first_nerrs, second_nerrs;

int main(void)
{
    int first = first_parse();
    int second = second_parse();
    printf("yyparse %d %d, errors %d %d\n", first, second, first_nerrs, second_nerrs);
    return 0;
}
