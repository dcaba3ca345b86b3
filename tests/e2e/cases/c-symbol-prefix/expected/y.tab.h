#ifndef CALC_TAB_H
#define CALC_TAB_H
#define NUM 257
#ifndef YYSTYPE
typedef int YYSTYPE;
#endif
extern YYSTYPE calc_lval;
#endif
