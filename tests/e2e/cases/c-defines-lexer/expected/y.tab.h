#ifndef YYTAB_H
#define YYTAB_H
#define NUMBER 257
#define WORD 258
#define end 259
typedef union { int number; const char *word; } YYSTYPE;
extern YYSTYPE yylval;
#endif
