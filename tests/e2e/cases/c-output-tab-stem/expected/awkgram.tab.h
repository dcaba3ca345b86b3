#ifndef YYTAB_H
#define YYTAB_H
#define WORD 257
#ifndef YYSTYPE
typedef int YYSTYPE;
#endif
extern YYSTYPE yylval;
#endif
