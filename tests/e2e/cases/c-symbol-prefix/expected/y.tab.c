/* Renames the parser's yy names to calc_ names by macro, then defines the tables for the one rule
   s : NUM NUM. The macros must come before the tables: the array written yylhs is then really
   calc_lhs, which keeps it apart from another parser's globals in the same program. To use the
   tables, a state's yysindex entry plus a token code gives one index into both yycheck and
   yytable. */
#define yyparse calc_parse
#define yylex calc_lex
#define yyerror calc_error
#define yychar calc_char
#define yyval calc_val
#define yylval calc_lval
#define yydebug calc_debug
#define yynerrs calc_nerrs
#define yyerrflag calc_errflag
#define yyss calc_ss
#define yyssp calc_ssp
#define yyvs calc_vs
#define yyvsp calc_vsp
#define yylhs calc_lhs
#define yylen calc_len
#define yydefred calc_defred
#define yydgoto calc_dgoto
#define yysindex calc_sindex
#define yyrindex calc_rindex
#define yygindex calc_gindex
#define yytable calc_table
#define yycheck calc_check
#define yyname calc_name
#define yyrule calc_rule
short yylhs[] = {                                        -1,
    0,
};
short yylen[] = {                                         2,
    2,
};
short yydefred[] = {                                      0,
    0,    0,    1,
};
short yydgoto[] = {                                       2,
};
/* In state 0, NUM gives -257 + 257 = 0; yycheck[0] is 257, so yytable[0] leads to state 1. There
   -256 + 257 = 1 leads to state 3, where yydefred reduces by rule 1. */
short yysindex[] = {                                   -257,
 -256,    0,    0,
};
short yyrindex[] = {                                      0,
    0,    0,    0,
};
short yygindex[] = {                                      0,
};
short yytable[] = {                                       1,
    3,
};
short yycheck[] = {                                     257,
  257,
};
#ifndef YYDEBUG
#define YYDEBUG 0
#endif
#if YYDEBUG
const char *yyname[] = {
"end-of-file",0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,
0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,
0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,
0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,
0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,
0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,
0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"NUM",
};
const char *yyrule[] = {
"$accept : s",
"s : NUM NUM",
};
#endif
