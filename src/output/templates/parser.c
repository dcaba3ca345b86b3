/* parser.c: the fixed text of every generated C parser, in the order the sections are written.
 * The token constants go to the code file, and with -d to the header that the defines_
 * sections open and close around them and the value type. With -r the tables, the record types
 * of the wide form and the YYDEBUG default go to a file of their own. The value type stands
 * between stype_open and stype_close in the code file and in the header, so that it is declared
 * once whichever the compiler reads first. Each section runs from
 * its marker line to the next one; nothing above the first marker is written. See note
 * [templates] in src/output/template_engine.cpp for the markers. */
/*@@ section banner */
#ifndef lint
static char yysccsid[] = "@(#)yaccpar	1.8 (Ostrel) 01/20/90";
#endif
#define YYGRELK 1
/*@@ section prefix */
#define yyparse @@PREFIX@@parse
#define yylex @@PREFIX@@lex
#define yyerror @@PREFIX@@error
#define yychar @@PREFIX@@char
#define yyval @@PREFIX@@val
#define yylval @@PREFIX@@lval
#define yydebug @@PREFIX@@debug
#define yynerrs @@PREFIX@@nerrs
#define yyerrflag @@PREFIX@@errflag
#define yyss @@PREFIX@@ss
#define yyssp @@PREFIX@@ssp
#define yyvs @@PREFIX@@vs
#define yyvsp @@PREFIX@@vsp
#define yylhs @@PREFIX@@lhs
#define yylen @@PREFIX@@len
#define yydefred @@PREFIX@@defred
#define yydgoto @@PREFIX@@dgoto
#define yysindex @@PREFIX@@sindex
#define yyrindex @@PREFIX@@rindex
#define yygindex @@PREFIX@@gindex
#define yytable @@PREFIX@@table
#define yycheck @@PREFIX@@check
#define yyname @@PREFIX@@name
#define yyrule @@PREFIX@@rule
/*@@ if token_table */
#define yytname @@PREFIX@@tname
/*@@ end */
/*@@ section token */
#define @@NAME@@ @@VALUE@@
/*@@ section errcode */
#define YYERRCODE @@ERRCODE@@
/*@@ section token_names */
#define YYEOF 0
#define YYerror @@ERRCODE@@
#define YYUNDEF @@YYUNDEF@@
#define YYEMPTY (-1)
/*@@ section defines_open */
#ifndef @@HEADER_GUARD@@
#define @@HEADER_GUARD@@
/*@@ section defines_union */
@@UNION@@ YYSTYPE;
/*@@ section defines_yylval */
/*@@ if yylval */
extern YYSTYPE @@PREFIX@@lval;
/*@@ end */
/*@@ section defines_close */
#endif
/*@@ section wide_types */
/*@@ if prefixed */
#define yyreductions @@PREFIX@@reductions
#define yyindex @@PREFIX@@index
#define yycells @@PREFIX@@cells
/*@@ end */
/* The tables in records, each read in one place: what a reduction by a rule needs (its
   action numbered 1 up, 0 for none), a state's two rows, and each cell's check and entry. */
struct yyreduction
{
    @@YYLEN_TYPE@@ len;
    @@YYLHS_TYPE@@ lhs;
    @@YYGINDEX_TYPE@@ gindex;
    @@YYDGOTO_TYPE@@ dgoto;
    @@ACTION_TYPE@@ action;
};
struct yyindex
{
    @@YYSINDEX_TYPE@@ sindex;
    @@YYRINDEX_TYPE@@ rindex;
};
struct yycell
{
    @@YYCHECK_TYPE@@ check;
    @@YYTABLE_TYPE@@ table;
};
/*@@ section arrays */
/*@@ if wide */
struct yyreduction yyreductions[] = {@@YYREDUCTIONS@@
};
@@YYDEFRED_TYPE@@ yydefred[] = {@@YYDEFRED:60@@
};
struct yyindex yyindex[] = {@@YYINDEX@@
};
/*@@ else */
@@YYLHS_TYPE@@ yylhs[] = {@@YYLHS:60@@
};
@@YYLEN_TYPE@@ yylen[] = {@@YYLEN:60@@
};
@@YYDEFRED_TYPE@@ yydefred[] = {@@YYDEFRED:60@@
};
@@YYDGOTO_TYPE@@ yydgoto[] = {@@YYDGOTO:60@@
};
@@YYSINDEX_TYPE@@ yysindex[] = {@@YYSINDEX:60@@
};
@@YYRINDEX_TYPE@@ yyrindex[] = {@@YYRINDEX:60@@
};
@@YYGINDEX_TYPE@@ yygindex[] = {@@YYGINDEX:60@@
};
/*@@ end */
/*@@ section table_size */
#define YYTABLESIZE @@YYTABLESIZE@@
/*@@ section cells */
/*@@ if wide */
struct yycell yycells[] = {@@YYCELLS@@
};
/*@@ else */
@@YYTABLE_TYPE@@ yytable[] = {@@YYTABLE:60@@
};
@@YYCHECK_TYPE@@ yycheck[] = {@@YYCHECK:60@@
};
/*@@ end */
/*@@ section trace_constants */
#define YYFINAL @@YYFINAL@@
#ifndef YYDEBUG
#define YYDEBUG @@YYDEBUG@@
#endif
#define YYMAXTOKEN @@YYMAXTOKEN@@
/*@@ section trace_tables */
/*@@ if split */
#ifndef YYDEBUG
#define YYDEBUG @@YYDEBUG@@
#endif
/*@@ end */
#if YYDEBUG
const char *yyname[] = {@@YYNAME@@
};
const char *yyrule[] = {
@@YYRULE@@
};
#endif
/*@@ section stype_open */
#if !defined(YYSTYPE) && !defined(YYSTYPE_IS_DECLARED)
/*@@ section stype */
typedef int YYSTYPE;
/*@@ section stype_close */
#define YYSTYPE_IS_DECLARED 1
#endif
/*@@ section tables */
/*@@ if wide */
extern @@YYDEFRED_TYPE@@ yydefred[];
extern struct yyreduction yyreductions[];
extern struct yyindex yyindex[];
extern struct yycell yycells[];
/*@@ else */
extern @@YYLHS_TYPE@@ yylhs[];
extern @@YYLEN_TYPE@@ yylen[];
extern @@YYDEFRED_TYPE@@ yydefred[];
extern @@YYDGOTO_TYPE@@ yydgoto[];
extern @@YYSINDEX_TYPE@@ yysindex[];
extern @@YYRINDEX_TYPE@@ yyrindex[];
extern @@YYGINDEX_TYPE@@ yygindex[];
extern @@YYTABLE_TYPE@@ yytable[];
extern @@YYCHECK_TYPE@@ yycheck[];
/*@@ end */
#if YYDEBUG
extern const char *yyname[];
extern const char *yyrule[];
#endif
/*@@ section header */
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
@@STATE_TYPE@@ *yyssp;
YYSTYPE *yyvsp;
YYSTYPE yyval;
YYSTYPE yylval;
@@STATE_TYPE@@ *yyss;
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
    @@STATE_TYPE@@ *yynewss;
    YYSTYPE *yynewvs;

    if (yystackcap >= yystacksize) return 1;
    yynewcap = yystackcap == 0 ? YYINITSTACK : yystackcap * 2;
    if (yynewcap < 1) yynewcap = 1;
    if (yystackcap > yystacksize / 2 || yynewcap > yystacksize) yynewcap = yystacksize;
    yynewss = (@@STATE_TYPE@@ *) calloc((size_t) yynewcap, sizeof *yynewss);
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
/*@@ section token_table */
/* The name of every symbol, the tokens first, as the grammar writes it. */
const char *const yytname[] = {@@YYTNAME@@
0
};
/*@@ section symbols */
/*@@ if verbose */
#define YYVERBOSE 1
/*@@ else */
#ifdef YYERROR_VERBOSE
#define YYVERBOSE 1
#else
#define YYVERBOSE 0
#endif
/*@@ end */
/* The tokens in the order of their symbol numbers: each one's code, and its name as the
   messages of syntax errors show it. */
#define YYNTOKENS @@YYNTOKENS@@
static const int yytokcode[] = {@@YYTOKCODE:60@@
};
static const char *const yytokname[] = {@@YYTOKNAME@@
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
/*@@ if wide */
    if ((yyn = yyindex[yystate].sindex) && (yyn += yytoken) >= 0 && yyn <= YYTABLESIZE &&
            yycells[yyn].check == yytoken)
        return 1;
    return (yyn = yyindex[yystate].rindex) && (yyn += yytoken) >= 0 && yyn <= YYTABLESIZE &&
            yycells[yyn].check == yytoken;
/*@@ else */
    if ((yyn = yysindex[yystate]) && (yyn += yytoken) >= 0 && yyn <= YYTABLESIZE &&
            yycheck[yyn] == yytoken)
        return 1;
    return (yyn = yyrindex[yystate]) && (yyn += yytoken) >= 0 && yyn <= YYTABLESIZE &&
            yycheck[yyn] == yytoken;
/*@@ end */
}
/* The message of a syntax error in state yystate on the token of code yytoken, into yymsg of
   YYMSGSIZE bytes: the token, and the tokens the state takes when there are at most four,
   the error token never among them. */
#define YYMSGSIZE @@YYMSGSIZE@@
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
/*@@ section states */
/* The symbol of each state, the one shifted to enter it, whose value the state holds. */
static const int yystos[] = {@@YYSTOS:60@@
};
/*@@ section destruct_head */
/* Runs the %destructor of symbol yytype on the value that yyvaluep points to, which the
   parser discards (yymsg says why). */
static void yydestruct(const char *yymsg, int yytype, YYSTYPE *yyvaluep)
{
    (void) yymsg;
    (void) yyvaluep;
    switch (yytype)
    {
/*@@ section destruct_case */
    case @@SYMBOL@@: /* @@SYMBOL_NAME@@ */
/*@@ section destruct_break */
        break;
/*@@ section destruct_tail */
    default:
        break;
    }
}
/*@@ section print_head */
#if YYDEBUG
/* Prints the value of symbol yytype that yyvaluep points to on yyo with its %printer, after a
   blank; nothing for a symbol without one. */
static void yyprint_value(FILE *yyo, int yytype, YYSTYPE *yyvaluep)
{
    (void) yyo;
    (void) yyvaluep;
    switch (yytype)
    {
/*@@ section print_case */
    case @@SYMBOL@@: /* @@SYMBOL_NAME@@ */
/*@@ section print_code */
        fputc(' ', yyo);
/*@@ section print_break */
        break;
/*@@ section print_tail */
    default:
        break;
    }
}
#endif
/*@@ section body */
/*@@ if extended */
/* YYABORT and YYACCEPT in an action leave yyused, the values of the rule's right side that
   the action has used, on the stacks to be popped and never discarded; YYERROR pops them and
   recovers from the state below them. */
#define YYABORT do { yyused = yym; goto yyabort; } while (0)
#define YYACCEPT do { yyused = yym; goto yyaccept; } while (0)
#define YYERROR do { yyssp -= yym; yyvsp -= yym; yystate = *yyssp; yyerrflag = 0; \
    goto yyinrecovery; } while (0)
/*@@ else */
#define YYABORT goto yyabort
#define YYACCEPT goto yyaccept
#define YYERROR goto yyerrlab
/*@@ end */
int
yyparse(void)
{
    int yym, yyn, yystate;
/*@@ if extended */
    int yyused = 0, yyresult;
/*@@ end */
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
/*@@ if extended */
    (void) yysymbol;
    (void) yysyntax_error;
/*@@ end */

    yynerrs = 0;
    yyerrflag = 0;
    yychar = (-1);

    if (yystackcap == 0 && yygrowstack()) goto yyoverflow;
    yyssp = yyss;
    yyvsp = yyvs;
    *yyssp = (@@STATE_TYPE@@) (yystate = 0);
/*@@ section body_loop */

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
/*@@ if printers */
            YYFPRINTF(YYTRACEFILE, "yydebug: state %d, reading %d (%s", yystate,
                    yychar, yys);
            yyprint_value(YYTRACEFILE, yysymbol(yychar), &yylval);
            YYFPRINTF(YYTRACEFILE, ")\n");
/*@@ else */
            YYFPRINTF(YYTRACEFILE, "yydebug: state %d, reading %d (%s)\n", yystate,
                    yychar, yys);
/*@@ end */
        }
#endif
    }
/*@@ if wide */
    if (yychar <= YYMAXTOKEN && (yyn = yyindex[yystate].sindex) &&
            (yyn += yychar) >= 0 && yyn <= YYTABLESIZE && yycells[yyn].check == yychar)
/*@@ else */
    if (yychar <= YYMAXTOKEN && (yyn = yysindex[yystate]) &&
            (yyn += yychar) >= 0 && yyn <= YYTABLESIZE && yycheck[yyn] == yychar)
/*@@ end */
    {
#if YYDEBUG
        if (yydebug)
            YYFPRINTF(YYTRACEFILE, "yydebug: state %d, shifting to state %d\n",
/*@@ if wide */
                    yystate, yycells[yyn].table);
/*@@ else */
                    yystate, yytable[yyn]);
/*@@ end */
#endif
        if (yyssp >= yyss + yystackcap - 1 && yygrowstack())
        {
            goto yyoverflow;
        }
/*@@ if wide */
        *++yyssp = (@@STATE_TYPE@@) (yystate = yycells[yyn].table);
/*@@ else */
        *++yyssp = (@@STATE_TYPE@@) (yystate = yytable[yyn]);
/*@@ end */
        *++yyvsp = yylval;
        yychar = (-1);
        if (yyerrflag > 0)  --yyerrflag;
        goto yyloop;
    }
/*@@ if wide */
    if (yychar <= YYMAXTOKEN && (yyn = yyindex[yystate].rindex) &&
            (yyn += yychar) >= 0 && yyn <= YYTABLESIZE && yycells[yyn].check == yychar)
    {
        yyn = yycells[yyn].table;
/*@@ else */
    if (yychar <= YYMAXTOKEN && (yyn = yyrindex[yystate]) &&
            (yyn += yychar) >= 0 && yyn <= YYTABLESIZE && yycheck[yyn] == yychar)
    {
        yyn = yytable[yyn];
/*@@ end */
        goto yyreduce;
    }
    if (yyerrflag) goto yyinrecovery;
    goto yynewerror;
yynewerror:
/*@@ if extended */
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
/*@@ else */
    yyerror("syntax error");
    goto yyerrlab;
/*@@ end */
yyerrlab:
    ++yynerrs;
yyinrecovery:
    if (yyerrflag < 3)
    {
        yyerrflag = 3;
        for (;;)
        {
/*@@ if wide */
            if ((yyn = yyindex[*yyssp].sindex) && (yyn += YYERRCODE) >= 0 &&
                    yyn <= YYTABLESIZE && yycells[yyn].check == YYERRCODE)
/*@@ else */
            if ((yyn = yysindex[*yyssp]) && (yyn += YYERRCODE) >= 0 &&
                    yyn <= YYTABLESIZE && yycheck[yyn] == YYERRCODE)
/*@@ end */
            {
#if YYDEBUG
                if (yydebug)
                    YYFPRINTF(YYTRACEFILE, "yydebug: state %d, error recovery shifting\
/*@@ if wide */
 to state %d\n", *yyssp, yycells[yyn].table);
/*@@ else */
 to state %d\n", *yyssp, yytable[yyn]);
/*@@ end */
#endif
                if (yyssp >= yyss + yystackcap - 1 && yygrowstack())
                {
                    goto yyoverflow;
                }
/*@@ if wide */
                *++yyssp = (@@STATE_TYPE@@) (yystate = yycells[yyn].table);
/*@@ else */
                *++yyssp = (@@STATE_TYPE@@) (yystate = yytable[yyn]);
/*@@ end */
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
/*@@ if destructors */
                yydestruct("Error: popping", yystos[*yyssp], yyvsp);
/*@@ end */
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
/*@@ if destructors */
        yydestruct("Error: discarding", yysymbol(yychar), &yylval);
/*@@ end */
        yychar = (-1);
        goto yyloop;
    }
yyreduce:
#if YYDEBUG
    if (yydebug)
        YYFPRINTF(YYTRACEFILE, "yydebug: state %d, reducing by rule %d (%s)\n",
                yystate, yyn, yyrule[yyn]);
#endif
/*@@ if wide */
    yym = yyreductions[yyn].len;
    yyval = yyvsp[yym ? 1-yym : (yyvsp < yyvs + yystacksize - 1)];
    switch (yyreductions[yyn].action)
    {
/*@@ else */
    yym = yylen[yyn];
    yyval = yyvsp[yym ? 1-yym : (yyvsp < yyvs + yystacksize - 1)];
    switch (yyn)
    {
/*@@ end */
/*@@ section trailer */
    default:
        break;
    }
    yyssp -= yym;
    yystate = *yyssp;
    yyvsp -= yym;
/*@@ if wide */
    yym = yyreductions[yyn].lhs;
/*@@ else */
    yym = yylhs[yyn];
/*@@ end */
    if (yystate == 0 && yym == 0)
    {
#if YYDEBUG
        if (yydebug)
            YYFPRINTF(YYTRACEFILE, "yydebug: after reduction, shifting from state 0 to\
 state %d\n", YYFINAL);
#endif
        yystate = YYFINAL;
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
/*@@ if printers */
                YYFPRINTF(YYTRACEFILE, "yydebug: state %d, reading %d (%s",
                        YYFINAL, yychar, yys);
                yyprint_value(YYTRACEFILE, yysymbol(yychar), &yylval);
                YYFPRINTF(YYTRACEFILE, ")\n");
/*@@ else */
                YYFPRINTF(YYTRACEFILE, "yydebug: state %d, reading %d (%s)\n",
                        YYFINAL, yychar, yys);
/*@@ end */
            }
#endif
        }
        if (yychar == 0) goto yyaccept;
        goto yyloop;
    }
/*@@ if wide */
    /* yyn keeps the rule, yym finds the cell of the goto */
    if ((yym = yyreductions[yyn].gindex) && (yym += yystate) >= 0 &&
            yym <= YYTABLESIZE && yycells[yym].check == yystate)
        yystate = yycells[yym].table;
    else
        yystate = yyreductions[yyn].dgoto;
/*@@ else */
    if ((yyn = yygindex[yym]) && (yyn += yystate) >= 0 &&
            yyn <= YYTABLESIZE && yycheck[yyn] == yystate)
        yystate = yytable[yyn];
    else
        yystate = yydgoto[yym];
/*@@ end */
#if YYDEBUG
    if (yydebug)
        YYFPRINTF(YYTRACEFILE, "yydebug: after reduction, shifting from state %d \
to state %d\n", *yyssp, yystate);
#endif
    if (yyssp >= yyss + yystackcap - 1 && yygrowstack())
    {
        goto yyoverflow;
    }
    *++yyssp = (@@STATE_TYPE@@) yystate;
    *++yyvsp = yyval;
    goto yyloop;
/*@@ if extended */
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
/*@@ end */
/*@@ if destructors */
    if (yychar > 0) yydestruct("Cleanup: discarding lookahead", yysymbol(yychar), &yylval);
    while (yyssp != 0 && yyssp > yyss)
    {
        yydestruct("Cleanup: popping", yystos[*yyssp], yyvsp);
        --yyssp;
        --yyvsp;
    }
/*@@ end */
/*@@ if extended */
    return yyresult;
/*@@ else */
yyoverflow:
    yyerror("yacc stack overflow");
yyabort:
    return (1);
yyaccept:
    return (0);
/*@@ end */
}
