/*
 * Evaluates the calculator lines held in a constant string with a table-driven shift-reduce
 * parser. yyparse asks yylex for one token at a time, finds the next shift or reduction through
 * the external tables, and runs the actions that compute and print. A state stack and a value
 * stack move in step and grow together through yygrowstack. Both stacks, the lookahead and the
 * error counters are globals, so parses cannot overlap.
 */
#ifndef lint
static char yysccsid[] = "@(#)yaccpar	1.8 (Ostrel) 01/20/90";
#endif
#define YYGRELK 1
/* The calc prefix on external names lets this parser link beside another one built from the same
   skeleton. */
#define yyparse calcparse
#define yylex calclex
#define yyerror calcerror
#define yychar calcchar
#define yyval calcval
#define yylval calclval
#define yydebug calcdebug
#define yynerrs calcnerrs
#define yyerrflag calcerrflag
#define yyss calcss
#define yyssp calcssp
#define yyvs calcvs
#define yyvsp calcvsp
#define yylhs calclhs
#define yylen calclen
#define yydefred calcdefred
#define yydgoto calcdgoto
#define yysindex calcsindex
#define yyrindex calcrindex
#define yygindex calcgindex
#define yytable calctable
#define yycheck calccheck
#define yyname calcname
#define yyrule calcrule
#line 2 "input.y"
#include <ctype.h>
#include <stdio.h>
int yylex(void);
void yyerror(const char *s);
#line 35 "y.code.c"
/* 40000 does not fit a signed 16-bit short, so cells store their check as an int. */
#define NUM 40000
#define YYERRCODE 256
#define yyreductions calcreductions
#define yyindex calcindex
#define yycells calccells
/* The tables in records, each read in one place: what a reduction by a rule needs (its
   action numbered 1 up, 0 for none), a state's two rows, and each cell's check and entry. */
struct yyreduction
{
    short len;
    short lhs;
    /* Added to the uncovered state to find the goto cell; 0 means dgoto applies directly. */
    short gindex;
    short dgoto;
    short action;
};
struct yyindex
{
    /* Added to the token code to index yycells; 0 means the state has no such row. */
    short sindex;
    short rindex;
};
struct yycell
{
    /* Must equal the token or state looked up; rows share one array, so a mismatch means the cell
       belongs to another row. */
    int check;
    short table;
};
#define YYTABLESIZE 39961
#define YYFINAL 1
#ifndef YYDEBUG
#define YYDEBUG 1
#endif
#define YYMAXTOKEN 40000
#if !defined(YYSTYPE) && !defined(YYSTYPE_IS_DECLARED)
typedef int YYSTYPE;
#define YYSTYPE_IS_DECLARED 1
#endif
/* A nonzero entry is the rule to reduce by without looking at a token. */
extern short yydefred[];
extern struct yyreduction yyreductions[];
extern struct yyindex yyindex[];
extern struct yycell yycells[];
#if YYDEBUG
extern const char *yyname[];
extern const char *yyrule[];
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
/* -1 marks an empty lookahead, so the next step that needs a token calls yylex. */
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
/* Survives between calls, so a later parse reuses the arrays already allocated. */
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
    /* With the default limits the capacities run 200, 400, 800, 1600, 3200, 6400, then 10000,
       since 6400 is over half the limit. */
    if (yystackcap > yystacksize / 2 || yynewcap > yystacksize) yynewcap = yystacksize;
    yynewss = (short *) calloc((size_t) yynewcap, sizeof *yynewss);
    yynewvs = (YYSTYPE *) calloc((size_t) yynewcap + 1, sizeof *yynewvs);
    /* Nothing old has been released yet, so a failure leaves the current stacks usable. */
    if (yynewss == 0 || yynewvs == 0)
    {
        free(yynewss);
        free(yynewvs);
        return 1;
    }
    /* The depth is saved as an index because pointers into the old arrays end with them; before
       the first allocation there is no top to measure. */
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
#line 24 "input.y"
/* NUM is a digit; its value, 40000, takes the tables past 16 bits. */
static const char *input = "1+2*3\n(4-1)*2\n1+*2\n5\n";

int yylex(void)
{
    int c = *input;
    /* input stays on the terminator, so repeated calls at the end return 0 again. */
    if (c == 0)
        return 0;
    input++;
    if (isdigit(c)) {
        yylval = c - '0';
        return NUM;
    }
    /* Operators, parentheses and newlines are their own token codes. */
    return c;
}

void yyerror(const char *s)
{
    printf("error: %s\n", s);
}

int main(void)
{
    return yyparse();
}
#line 185 "y.code.c"
#define YYABORT goto yyabort
#define YYACCEPT goto yyaccept
/* Skips the message at yynewerror but still counts the error and starts recovery. */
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

    if (yystackcap == 0 && yygrowstack()) goto yyoverflow;
    yyssp = yyss;
    yyvsp = yyvs;
    *yyssp = (short) (yystate = 0);

yyloop:
    /* Comes before any read, so a state with a default reduction acts without waiting for a token. */
    if ((yyn = yydefred[yystate]) != 0) goto yyreduce;
    if (yychar < 0)
    {
        /* Negative codes become end of input, because a negative yychar means that no token is
           held. */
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
    /* For NUM the row offset must be -39 or lower: 40000 - 39 = 39961, the highest index accepted. */
    if (yychar <= YYMAXTOKEN && (yyn = yyindex[yystate].sindex) &&
            (yyn += yychar) >= 0 && yyn <= YYTABLESIZE && yycells[yyn].check == yychar)
    {
#if YYDEBUG
        if (yydebug)
            YYFPRINTF(YYTRACEFILE, "yydebug: state %d, shifting to state %d\n",
                    yystate, yycells[yyn].table);
#endif
        /* At capacity 200 a top at index 199 has no room above it, so growth must precede the
           push. */
        if (yyssp >= yyss + yystackcap - 1 && yygrowstack())
        {
            goto yyoverflow;
        }
        *++yyssp = (short) (yystate = yycells[yyn].table);
        *++yyvsp = yylval;
        yychar = (-1);
        /* Recovery sets this to 3, so three tokens must be shifted before another syntax error is
           reported. */
        if (yyerrflag > 0)  --yyerrflag;
        goto yyloop;
    }
    if (yychar <= YYMAXTOKEN && (yyn = yyindex[yystate].rindex) &&
            (yyn += yychar) >= 0 && yyn <= YYTABLESIZE && yycells[yyn].check == yychar)
    {
        yyn = yycells[yyn].table;
        goto yyreduce;
    }
    /* An error during recovery is neither reported nor counted. */
    if (yyerrflag) goto yyinrecovery;
    goto yynewerror;
yynewerror:
    yyerror("syntax error");
    goto yyerrlab;
yyerrlab:
    ++yynerrs;
yyinrecovery:
    /* Below 3, a token has been shifted since the last recovery or none is under way, so states
       are popped until one takes the error token. At 3 the lookahead itself is the obstacle and is
       dropped. */
    if (yyerrflag < 3)
    {
        yyerrflag = 3;
        for (;;)
        {
            if ((yyn = yyindex[*yyssp].sindex) && (yyn += YYERRCODE) >= 0 &&
                    yyn <= YYTABLESIZE && yycells[yyn].check == YYERRCODE)
            {
#if YYDEBUG
                if (yydebug)
                    YYFPRINTF(YYTRACEFILE, "yydebug: state %d, error recovery shifting\
 to state %d\n", *yyssp, yycells[yyn].table);
#endif
                if (yyssp >= yyss + yystackcap - 1 && yygrowstack())
                {
                    goto yyoverflow;
                }
                *++yyssp = (short) (yystate = yycells[yyn].table);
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
                /* The bottom state cannot take the error token either, so the parse fails. */
                if (yyssp <= yyss) goto yyabort;
                --yyssp;
                --yyvsp;
            }
        }
    }
    else
    {
        /* End of input cannot be discarded; trying again would loop forever. */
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
    yym = yyreductions[yyn].len;
    /* Presets the result to the first right-side value: length 3 reads yyvsp[-2]. Length 0 reads
       the slot above the top, or the top itself at the size limit. */
    yyval = yyvsp[yym ? 1-yym : (yyvsp < yyvs + yystacksize - 1)];
    switch (yyreductions[yyn].action)
    {
case 1:
#line 14 "input.y"
{ printf("= %d\n", yyvsp[-1]); }
break;
/* Clearing yyerrflag lets the very next error be reported instead of waiting for three shifts. */
case 2:
#line 15 "input.y"
{ yyerrok; printf("recovered\n"); }
break;
/* The operator occupies yyvsp[-1], so the operands are at -2 and 0. */
case 3:
#line 17 "input.y"
{ yyval = yyvsp[-2] + yyvsp[0]; }
break;
case 4:
#line 18 "input.y"
{ yyval = yyvsp[-2] - yyvsp[0]; }
break;
case 5:
#line 19 "input.y"
{ yyval = yyvsp[-2] * yyvsp[0]; }
break;
case 6:
#line 20 "input.y"
{ printf("open\n"); }
break;
case 7:
#line 20 "input.y"
{ yyval = yyvsp[-1]; }
break;
#line 352 "y.code.c"
    default:
        break;
    }
    yyssp -= yym;
    /* Popping uncovers the state that preceded the rule; the goto is chosen from it. */
    yystate = *yyssp;
    yyvsp -= yym;
    /* yym changes from the rule's length to its left-side symbol, so the pops must come first. */
    yym = yyreductions[yyn].lhs;
    /* Symbol 0 reduced on the bottom state means the whole input was recognized, leaving only the
       check for its end. */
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
        }
        /* Any other token goes back to the loop, to be handled in the final state. */
        if (yychar == 0) goto yyaccept;
        goto yyloop;
    }
    /* yyn keeps the rule, yym finds the cell of the goto */
    if ((yym = yyreductions[yyn].gindex) && (yym += yystate) >= 0 &&
            yym <= YYTABLESIZE && yycells[yym].check == yystate)
        yystate = yycells[yym].table;
    else
        yystate = yyreductions[yyn].dgoto;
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
    /* Falls through to yyabort, so exhausted stacks and failed recovery both return 1. */
    yyerror("yacc stack overflow");
yyabort:
    return (1);
yyaccept:
    return (0);
}
