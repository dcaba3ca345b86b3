#ifndef YYTAB_H
#define YYTAB_H
#define NUMBER 257
#define UMINUS 258
#ifndef YYSTYPE
typedef int YYSTYPE;
#endif
extern YYSTYPE yylval;
#endif
