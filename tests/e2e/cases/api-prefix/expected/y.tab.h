/*
 * Gives a lexer and a caller what they need to work with calc_parse: the token codes, the value
 * type and the location struct. The lexer leaves a token's value in calc_lval and its position in
 * calc_lloc. A program can bring its own value or location type by defining the matching macro
 * before the include.
 */
#ifndef CALC_TAB_H
#define CALC_TAB_H
#define TOK_NUM 257
#define CALC_EOF 0
#define CALC_error 256
#define CALC_UNDEF 258
#define TOK_CALC_EOF 0
#define TOK_CALC_error 256
#define TOK_CALC_UNDEF 258
#define YYEMPTY (-1)
#if !defined(CALC_STYPE) && !defined(CALC_STYPE_IS_DECLARED)
typedef double CALC_STYPE;
#define CALC_STYPE_IS_DECLARED 1
#endif
#if !defined(CALC_LTYPE) && !defined(CALC_LTYPE_IS_DECLARED)
typedef struct CALC_LTYPE CALC_LTYPE;
struct CALC_LTYPE
{
    int first_line;
    int first_column;
    int last_line;
    int last_column;
};
#define CALC_LTYPE_IS_TRIVIAL 1
#define CALC_LTYPE_IS_DECLARED 1
#endif
extern CALC_STYPE calc_lval;
extern CALC_LTYPE calc_lloc;
extern int calc_debug;
int calc_parse(void);
#ifndef CALC_TAB_H_PROVIDES
#define CALC_TAB_H_PROVIDES
#line 9 "input.y"
int calc_lex(void);
void calc_error(const char *msg);
#line 37 "y.tab.h"
#endif
#endif
