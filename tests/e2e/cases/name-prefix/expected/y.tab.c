#ifndef lint
static char yysccsid[] = "@(#)yaccpar	1.8 (Ostrel) 01/20/90";
#endif
#define YYGRELK 1
#define yyparse np_parse
#define yylex np_lex
#define yyerror np_error
#define yychar np_char
#define yyval np_val
#define yylval np_lval
#define yydebug np_debug
#define yynerrs np_nerrs
#define yyerrflag np_errflag
#define yyss np_ss
#define yyssp np_ssp
#define yyvs np_vs
#define yyvsp np_vsp
#define yylhs np_lhs
#define yylen np_len
#define yydefred np_defred
#define yydgoto np_dgoto
#define yysindex np_sindex
#define yyrindex np_rindex
#define yygindex np_gindex
#define yytable np_table
#define yycheck np_check
#define yyname np_name
#define yyrule np_rule
#define DIGIT 257
#define YYERRCODE 256
#define YYEOF 0
#define YYerror 256
#define YYUNDEF 258
#define YYEMPTY (-1)
#if !defined(YYSTYPE) && !defined(YYSTYPE_IS_DECLARED)
#line 4 "input.y"
typedef union { int n; } YYSTYPE;
#define YYSTYPE_IS_DECLARED 1
#endif
#line 41 "y.tab.c"
#line 8 "input.y"
#include <stdio.h>
int np_lex(void);
void np_error(const char *msg);
#line 46 "y.tab.c"
short yylhs[] = {                                        -1,
    0,    1,    1,
};
short yylen[] = {                                         2,
    1,    1,    2,
};
short yydefred[] = {                                      0,
    2,    0,    0,    3,
};
short yydgoto[] = {                                       2,
    3,
};
short yysindex[] = {                                   -257,
    0,    0, -256,    0,
};
short yyrindex[] = {                                      0,
    0,    0,    2,    0,
};
short yygindex[] = {                                      0,
    0,
};
#define YYTABLESIZE 2
short yytable[] = {                                       1,
    4,    1,
};
short yycheck[] = {                                     257,
  257,    0,
};
#define YYFINAL 2
#ifndef YYDEBUG
#define YYDEBUG 0
#endif
#define YYMAXTOKEN 257
#if YYDEBUG
const char *yyname[] = {
"end-of-file",0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,
0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,
0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,
0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,
0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,
0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,
0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"DIGIT",
};
const char *yyrule[] = {
"$accept : number",
"number : digits",
"digits : DIGIT",
"digits : digits DIGIT",
};
#endif
#include <stdlib.h>
#if YYDEBUG
#include <stdio.h>
/* The trace goes to the standard error, so that it never mixes with the program's output. A
   program that wants it elsewhere defines YYTRACEFILE (the stream) or YYFPRINTF (a function
   called as fprintf is) before this point. */
#ifndef YYFPRINTF
#define YYFPRINTF fprintf
#endif
#ifndef YYTRACEFILE
#define YYTRACEFILE stderr
#endif
#endif
#define yyclearin (yychar=(-1))
#define yyerrok (yyerrflag=0)
#define YYRECOVERING() (yyerrflag!=0)
#ifdef YYSTACKSIZE
#ifndef YYMAXDEPTH
#define YYMAXDEPTH YYSTACKSIZE
#endif
#else
#ifdef YYMAXDEPTH
#define YYSTACKSIZE YYMAXDEPTH
#else
#define YYSTACKSIZE 10000
#define YYMAXDEPTH 10000
#endif
#endif
#ifndef YYINITSTACK
#define YYINITSTACK 200
#endif
int yydebug;
int yynerrs;
int yyerrflag;
int yychar;
short *yyssp;
YYSTYPE *yyvsp;
YYSTYPE yyval;
YYSTYPE yylval;
short *yyss;
YYSTYPE *yyvs;
#define yystacksize YYSTACKSIZE
static int yystackcap;
int yyparse(void);
/* Moves the stacks to arrays about twice as long, at most yystacksize states (the first ones
   YYINITSTACK, at least one); yyvs keeps one value more, the slot an empty rule reads above the
   top. Nonzero when they cannot grow. */
static int yygrowstack(void)
{
    int yynewcap, yydepth, yyi;
    short *yynewss;
    YYSTYPE *yynewvs;

    if (yystackcap >= yystacksize) return 1;
    yynewcap = yystackcap == 0 ? YYINITSTACK : yystackcap * 2;
    if (yynewcap < 1) yynewcap = 1;
    if (yystackcap > yystacksize / 2 || yynewcap > yystacksize) yynewcap = yystacksize;
    yynewss = (short *) calloc((size_t) yynewcap, sizeof *yynewss);
    yynewvs = (YYSTYPE *) calloc((size_t) yynewcap + 1, sizeof *yynewvs);
    if (yynewss == 0 || yynewvs == 0)
    {
        free(yynewss);
        free(yynewvs);
        return 1;
    }
    yydepth = yystackcap == 0 ? 0 : (int) (yyssp - yyss);
    for (yyi = 0; yyi < yystackcap; ++yyi)
    {
        yynewss[yyi] = yyss[yyi];
        yynewvs[yyi] = yyvs[yyi];
    }
    free(yyss);
    free(yyvs);
    yyss = yynewss;
    yyvs = yynewvs;
    yyssp = yyss + yydepth;
    yyvsp = yyvs + yydepth;
    yystackcap = yynewcap;
    return 0;
}
#ifdef YYERROR_VERBOSE
#define YYVERBOSE 1
#else
#define YYVERBOSE 0
#endif
/* The tokens in the order of their symbol numbers: each one's code, and its name as the
   messages of syntax errors show it. */
#define YYNTOKENS 3
static const int yytokcode[] = {                          0,
  256,  257,
};
static const char *const yytokname[] = {
"end of file","error","DIGIT",
};
/* The symbol number of the token code yytoken, -1 for a code that is no token. */
static int yysymbol(int yytoken)
{
    int yyi;
    for (yyi = 0; yyi < YYNTOKENS; ++yyi)
        if (yytokcode[yyi] == yytoken) return yyi;
    return -1;
}
/* Whether state yystate has an action other than error on the token of code yytoken; the
   final state accepts the end of input. */
static int yyhasaction(int yystate, int yytoken)
{
    int yyn;
    if (yystate == YYFINAL && yytoken == 0) return 1;
    if ((yyn = yysindex[yystate]) && (yyn += yytoken) >= 0 && yyn <= YYTABLESIZE &&
            yycheck[yyn] == yytoken)
        return 1;
    return (yyn = yyrindex[yystate]) && (yyn += yytoken) >= 0 && yyn <= YYTABLESIZE &&
            yycheck[yyn] == yytoken;
}
/* The message of a syntax error in state yystate on the token of code yytoken, into yymsg of
   YYMSGSIZE bytes: the token, and the tokens the state takes when there are at most four,
   the error token never among them. */
#define YYMSGSIZE 101
static void yysyntax_error(char *yymsg, int yystate, int yytoken)
{
    const char *yyexpected[4] = {0, 0, 0, 0};
    int yycount = 0, yyi;
    const int yysym = yysymbol(yytoken);
    char *yyp = yymsg;
    const char *yys = "syntax error, unexpected ";

    for (yyi = 0; yyi < YYNTOKENS && yycount <= 4; ++yyi)
    {
        if (yyi == 1 || !yyhasaction(yystate, yytokcode[yyi])) continue;
        if (yycount < 4) yyexpected[yycount] = yytokname[yyi];
        ++yycount;
    }
    while (*yys) *yyp++ = *yys++;
    yys = yysym < 0 ? "invalid token" : yytokname[yysym];
    while (*yys) *yyp++ = *yys++;
    if (yycount > 0 && yycount <= 4)
    {
        for (yyi = 0; yyi < yycount; ++yyi)
        {
            yys = yyi == 0 ? ", expecting " : " or ";
            while (*yys) *yyp++ = *yys++;
            yys = yyexpected[yyi];
            while (*yys) *yyp++ = *yys++;
        }
    }
    *yyp = 0;
}
#line 16 "input.y"
static const char *text = "4711";
int np_lex(void)
{
    YYSTYPE value;
    if (*text == 0)
        return YYEOF;
    value.n = *text++ - '0';
    np_lval = value;
    return DIGIT;
}
void np_error(const char *msg)
{
    printf("%s\n", msg);
}
int main(void)
{
    return np_parse();
}
#line 263 "y.tab.c"
/* YYABORT and YYACCEPT in an action leave yyused, the values of the rule's right side that
   the action has used, on the stacks to be popped and never discarded; YYERROR pops them and
   recovers from the state below them. */
#define YYABORT do { yyused = yym; goto yyabort; } while (0)
#define YYACCEPT do { yyused = yym; goto yyaccept; } while (0)
#define YYERROR do { yyssp -= yym; yyvsp -= yym; yystate = *yyssp; yyerrflag = 0; \
    goto yyinrecovery; } while (0)
int
yyparse(void)
{
    int yym, yyn, yystate;
    int yyused = 0, yyresult;
#if YYDEBUG
    const char *yys;

    if ((yys = getenv("YYDEBUG")) != 0)
    {
        yyn = *yys;
        if (yyn >= '0' && yyn <= '9')
            yydebug = yyn - '0';
    }
#endif
#ifndef lint
    (void) yysccsid;
#endif
    (void) yysymbol;
    (void) yysyntax_error;

    yynerrs = 0;
    yyerrflag = 0;
    yychar = (-1);

    if (yystackcap == 0 && yygrowstack()) goto yyoverflow;
    yyssp = yyss;
    yyvsp = yyvs;
    *yyssp = (short) (yystate = 0);

yyloop:
    if ((yyn = yydefred[yystate]) != 0) goto yyreduce;
    if (yychar < 0)
    {
        if ((yychar = yylex()) < 0) yychar = 0;
#if YYDEBUG
        if (yydebug)
        {
            yys = 0;
            if (yychar <= YYMAXTOKEN) yys = yyname[yychar];
            if (!yys) yys = "illegal-symbol";
            YYFPRINTF(YYTRACEFILE, "yydebug: state %d, reading %d (%s)\n", yystate,
                    yychar, yys);
        }
#endif
        if (yychar == YYERRCODE) goto yylexerror;
    }
    if (yychar <= YYMAXTOKEN && (yyn = yysindex[yystate]) &&
            (yyn += yychar) >= 0 && yyn <= YYTABLESIZE && yycheck[yyn] == yychar)
    {
#if YYDEBUG
        if (yydebug)
            YYFPRINTF(YYTRACEFILE, "yydebug: state %d, shifting to state %d\n",
                    yystate, yytable[yyn]);
#endif
        if (yyssp >= yyss + yystackcap - 1 && yygrowstack())
        {
            goto yyoverflow;
        }
        *++yyssp = (short) (yystate = yytable[yyn]);
        *++yyvsp = yylval;
        yychar = (-1);
        if (yyerrflag > 0)  --yyerrflag;
        goto yyloop;
    }
    if (yychar <= YYMAXTOKEN && (yyn = yyrindex[yystate]) &&
            (yyn += yychar) >= 0 && yyn <= YYTABLESIZE && yycheck[yyn] == yychar)
    {
        yyn = yytable[yyn];
        goto yyreduce;
    }
    if (yyerrflag) goto yyinrecovery;
    goto yynewerror;
yylexerror:
    /* The lexer returned the error token, having reported the error itself: recovery starts
       at once, without a message, and with a code that is no token as the lookahead. */
    yychar = 258;
    yyerrflag = 0;
    goto yyinrecovery;
yynewerror:
#if YYVERBOSE
    {
        char yymsg[YYMSGSIZE];
        yysyntax_error(yymsg, yystate, yychar);
        yyerror(yymsg);
    }
#else
    yyerror("syntax error");
#endif
    goto yyerrlab;
yyerrlab:
    ++yynerrs;
yyinrecovery:
    if (yyerrflag < 3)
    {
        yyerrflag = 3;
        for (;;)
        {
            if ((yyn = yysindex[*yyssp]) && (yyn += YYERRCODE) >= 0 &&
                    yyn <= YYTABLESIZE && yycheck[yyn] == YYERRCODE)
            {
#if YYDEBUG
                if (yydebug)
                    YYFPRINTF(YYTRACEFILE, "yydebug: state %d, error recovery shifting\
 to state %d\n", *yyssp, yytable[yyn]);
#endif
                if (yyssp >= yyss + yystackcap - 1 && yygrowstack())
                {
                    goto yyoverflow;
                }
                *++yyssp = (short) (yystate = yytable[yyn]);
                *++yyvsp = yylval;
                goto yyloop;
            }
            else
            {
#if YYDEBUG
                if (yydebug)
                    YYFPRINTF(YYTRACEFILE, "yydebug: error recovery discarding state %d\n",
                            *yyssp);
#endif
                if (yyssp <= yyss) goto yyabort;
                --yyssp;
                --yyvsp;
            }
        }
    }
    else
    {
        if (yychar == 0) goto yyabort;
#if YYDEBUG
        if (yydebug)
        {
            yys = 0;
            if (yychar <= YYMAXTOKEN) yys = yyname[yychar];
            if (!yys) yys = "illegal-symbol";
            YYFPRINTF(YYTRACEFILE, "yydebug: state %d, error recovery discards token %d (%s)\n",
                    yystate, yychar, yys);
        }
#endif
        yychar = (-1);
        goto yyloop;
    }
yyreduce:
#if YYDEBUG
    if (yydebug)
        YYFPRINTF(YYTRACEFILE, "yydebug: state %d, reducing by rule %d (%s)\n",
                yystate, yyn, yyrule[yyn]);
#endif
    yym = yylen[yyn];
    yyval = yyvsp[yym ? 1-yym : (yyvsp < yyvs + yystacksize - 1)];
    switch (yyn)
    {
case 1:
#line 13 "input.y"
{ printf("%d\n", yyvsp[0].n); }
break;
case 3:
#line 14 "input.y"
{ yyval.n = yyvsp[-1].n * 10 + yyvsp[0].n; }
break;
#line 432 "y.tab.c"
    default:
        break;
    }
    yyssp -= yym;
    yystate = *yyssp;
    yyvsp -= yym;
    yym = yylhs[yyn];
    if (yystate == 0 && yym == 0)
    {
#if YYDEBUG
        if (yydebug)
            YYFPRINTF(YYTRACEFILE, "yydebug: after reduction, shifting from state 0 to\
 state %d\n", YYFINAL);
#endif
        yystate = YYFINAL;
        /* an empty rule reduced on the first state leaves no room when the stacks hold one */
        if (yyssp >= yyss + yystackcap - 1 && yygrowstack()) goto yyoverflow;
        *++yyssp = YYFINAL;
        *++yyvsp = yyval;
        if (yychar < 0)
        {
            if ((yychar = yylex()) < 0) yychar = 0;
#if YYDEBUG
            if (yydebug)
            {
                yys = 0;
                if (yychar <= YYMAXTOKEN) yys = yyname[yychar];
                if (!yys) yys = "illegal-symbol";
                YYFPRINTF(YYTRACEFILE, "yydebug: state %d, reading %d (%s)\n",
                        YYFINAL, yychar, yys);
            }
#endif
            if (yychar == YYERRCODE) goto yylexerror;
        }
        if (yychar == 0) goto yyaccept;
        goto yyloop;
    }
    if ((yyn = yygindex[yym]) && (yyn += yystate) >= 0 &&
            yyn <= YYTABLESIZE && yycheck[yyn] == yystate)
        yystate = yytable[yyn];
    else
        yystate = yydgoto[yym];
#if YYDEBUG
    if (yydebug)
        YYFPRINTF(YYTRACEFILE, "yydebug: after reduction, shifting from state %d \
to state %d\n", *yyssp, yystate);
#endif
    if (yyssp >= yyss + yystackcap - 1 && yygrowstack())
    {
        goto yyoverflow;
    }
    *++yyssp = (short) yystate;
    *++yyvsp = yyval;
    goto yyloop;
yyoverflow:
    yyerror("memory exhausted");
    yyresult = 2;
    goto yyreturn;
yyabort:
    yyresult = 1;
    goto yyreturn;
yyaccept:
    yyresult = 0;
yyreturn:
    /* the values an action has used leave the stacks; the others are discarded */
    if (yyssp != 0)
    {
        yyssp -= yyused;
        yyvsp -= yyused;
    }
    return yyresult;
}
