/*
 * Parses a small grammar over the characters q, r, w, x, y and z with a table-driven shift-reduce
 * loop. yyparse takes tokens from yylex, keeps states and values on two parallel stacks, and
 * returns 0 on acceptance or 1 on failure. Each round tries the state's default reduction, then a
 * shift, then a reduction chosen by the lookahead, and otherwise goes into error recovery. The
 * parser state is global, so one parse must finish before another starts. The stacks grow on
 * demand through yygrowstack and stay allocated for later calls.
 */
#ifndef lint
static char yysccsid[] = "@(#)yaccpar	1.8 (Ostrel) 01/20/90";
#endif
#define YYGRELK 1
#define YYERRCODE 256
short yylhs[] = {                                        -1,
    0,    0,    0,    0,    1,    2,    3,    4,
};
short yylen[] = {                                         2,
    3,    3,    4,    4,    1,    1,    1,    1,
};
/* A nonzero entry is the rule a state reduces by without looking at the next token. State 1,
   reached on 'q', holds 5 and so always reduces to a. */
short yydefred[] = {                                      0,
    5,    7,    0,    0,    0,    0,    0,    0,    0,    0,
    0,    1,    2,    0,    0,    3,    4,
};
short yydgoto[] = {                                       3,
    4,    5,    6,    7,
};
/* Input "qxy": -113 + 113 = 0 shifts to state 1, and rule 5 then leads to state 4. There 'x' gives
   -118 + 120 = 2, state 8, and 'y' gives -112 + 121 = 9, state 12, which reduces by rule 1. */
short yysindex[] = {                                   -113,
    0,    0,    0, -118, -117, -115, -114, -112, -116, -111,
 -109,    0,    0, -110, -108,    0,    0,
};
/* All zero: no state here picks a reduction by its lookahead. */
short yyrindex[] = {                                      0,
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
    0,    0,    0,    0,    0,    0,    0,
};
short yygindex[] = {                                      0,
    0,    0,    0,    0,
};
/* The highest valid index of yytable and yycheck, not their length: both hold 15 entries. Hence
   the tests with <=. */
#define YYTABLESIZE 14
short yytable[] = {                                       1,
    2,    8,    9,   10,   11,   13,    0,   14,   12,   15,
   16,    0,    0,   17,
};
short yycheck[] = {                                     113,
  114,  120,  120,  119,  119,  122,   -1,  119,  121,  119,
  121,   -1,   -1,  122,
};
#define YYFINAL 3
#ifndef YYDEBUG
#define YYDEBUG 0
#endif
#define YYMAXTOKEN 122
#if YYDEBUG
const char *yyname[] = {
"end-of-file",0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,
0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,
0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,
"'q'","'r'",0,0,0,0,"'w'","'x'","'y'","'z'",
};
const char *yyrule[] = {
"$accept : s",
"s : a 'x' 'y'",
"s : b 'x' 'z'",
"s : c 'w' 'w' 'y'",
"s : d 'w' 'w' 'z'",
"a : 'q'",
"b : 'q'",
"c : 'r'",
"d : 'r'",
};
#endif
#if !defined(YYSTYPE) && !defined(YYSTYPE_IS_DECLARED)
typedef int YYSTYPE;
#define YYSTYPE_IS_DECLARED 1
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
/* Ends recovery early, so that the next syntax error is reported at once. */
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
/* Number of states the stacks can hold; 0 means nothing has been allocated yet. */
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
    /* Doubling from 200 gives 400, 800, 1600, 3200 and 6400; as 6400 is over half of 10000, the
       next step goes straight to the limit. */
    if (yystackcap > yystacksize / 2 || yynewcap > yystacksize) yynewcap = yystacksize;
    yynewss = (short *) calloc((size_t) yynewcap, sizeof *yynewss);
    yynewvs = (YYSTYPE *) calloc((size_t) yynewcap + 1, sizeof *yynewvs);
    /* Either allocation may have failed alone, so both are freed; the old stacks are still intact
       at this point. */
    if (yynewss == 0 || yynewvs == 0)
    {
        free(yynewss);
        free(yynewvs);
        return 1;
    }
    /* The depth has to be taken before the old arrays are freed, because yyssp points into them
       and is rebuilt from it below. */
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
#define YYABORT goto yyabort
#define YYACCEPT goto yyaccept
#define YYERROR goto yyerrlab
int
yyparse(void)
{
    int yym, yyn, yystate;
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

    yynerrs = 0;
    yyerrflag = 0;
    yychar = (-1);

    /* Allocates on the first call only; later calls reuse the stacks at the size they had reached. */
    if (yystackcap == 0 && yygrowstack()) goto yyoverflow;
    yyssp = yyss;
    yyvsp = yyvs;
    *yyssp = (short) (yystate = 0);

yyloop:
    /* Tested before any token is read, so a state with a default reduction never makes the lexer
       wait for input. */
    if ((yyn = yydefred[yystate]) != 0) goto yyreduce;
    if (yychar < 0)
    {
        /* Any negative code from the lexer counts as end of input, which keeps -1 free to mean
           that no lookahead is held. */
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
    }
    /* Rows of different states overlap in yytable, so the yycheck entry must confirm that the slot
       belongs to this token. A zero yysindex entry means the state shifts nothing. */
    if (yychar <= YYMAXTOKEN && (yyn = yysindex[yystate]) &&
            (yyn += yychar) >= 0 && yyn <= YYTABLESIZE && yycheck[yyn] == yychar)
    {
#if YYDEBUG
        if (yydebug)
            YYFPRINTF(YYTRACEFILE, "yydebug: state %d, shifting to state %d\n",
                    yystate, yytable[yyn]);
#endif
        /* Grows while the top is on the last slot, so the push below always has room. yygrowstack
           moves yyssp and yyvsp, so no copy of them may be held across it. */
        if (yyssp >= yyss + yystackcap - 1 && yygrowstack())
        {
            goto yyoverflow;
        }
        *++yyssp = (short) (yystate = yytable[yyn]);
        *++yyvsp = yylval;
        yychar = (-1);
        /* Recovery ends after three successful shifts; until then further errors bring no message. */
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
yynewerror:
    yyerror("syntax error");
    goto yyerrlab;
yyerrlab:
    ++yynerrs;
yyinrecovery:
    /* Below 3, a token has been shifted since the last recovery began, or there was none: pop
       states until one accepts the error token. At 3, the lookahead itself is to blame and is
       dropped. */
    if (yyerrflag < 3)
    {
        yyerrflag = 3;
        for (;;)
        {
            /* No yycheck entry is 256, so with these tables the search always empties the stack
               and the parse returns 1. */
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
        /* End of input cannot be discarded; without this exit the loop would keep asking for more
           tokens. */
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
    /* The default result is the value of the rule's first symbol: for length 3 that is yyvsp[-2].
       An empty rule reads the slot above the top instead. */
    yyval = yyvsp[yym ? 1-yym : (yyvsp < yyvs + yystacksize - 1)];
    switch (yyn)
    {
    default:
        break;
    }
    yyssp -= yym;
    yystate = *yyssp;
    yyvsp -= yym;
    yym = yylhs[yyn];
    /* State 0 uncovered and left side 0 mean that a complete s has been recognized. */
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
        /* Acceptance needs the next token: 0 ends the parse, while anything else goes back to the
           loop in state YYFINAL, which has no shift and reports an error. */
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
        }
        if (yychar == 0) goto yyaccept;
        goto yyloop;
    }
    /* yygindex would give exceptions to the usual next state; its entries are all zero here, so
       yydgoto decides. */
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
/* Reached when the limit is hit or memory runs out. It falls through to yyabort, so callers see
   the same 1 as for a syntax error. */
yyoverflow:
    yyerror("yacc stack overflow");
yyabort:
    return (1);
yyaccept:
    return (0);
}
