/* prefixlex.c: the lexer, the error function and the main of prefixed.y, through its header. */
#include <stdio.h>
#include "prefixed.h"

/* Runs one parse over a fixed string: main passes a struct source through calc_parse, calc_lex
   takes tokens from it, and calc_lval and calc_lloc carry value and columns. */
int calc_lex(struct source* src) {
    while (*src->text == ' ') {
        ++src->text;
        ++src->column;
    }
    calc_lloc.first_column = src->column;
    if (*src->text == 0) return CALC_EOF;
    if (*src->text >= '0' && *src->text <= '9') {
        CALC_STYPE value = 0;
        while (*src->text >= '0' && *src->text <= '9') {
            value = value * 10 + (*src->text++ - '0');
            ++src->column;
        }
        calc_lval = value;
        /* One past the last digit: 12 starting at column 5 gives first_column 5 and last_column 7. */
        calc_lloc.last_column = src->column;
        return TOK_NUM;
    }
    calc_lloc.last_column = ++src->column;
    return *src->text++;
}

/* The quoted text starts at the scanner's position, after the token last read. */
void calc_error(struct source* src, const char* message) {
    printf("%s at %d, before \"%s\"\n", message, calc_lloc.first_column, src->text);
}

int main(void) {
    struct source src;
    CALC_LTYPE last;
    int result;
    src.text = "1 + 2 * 3; 4 5; 6 * 7;";
    src.column = 1;
    result = calc_parse(&src);
    last = calc_lloc;
    printf("result %d, last token at %d\n", result, last.first_column);
    return 0;
}
