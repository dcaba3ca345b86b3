/* parser.c: the fixed text of every generated C parser, in the order the sections are written.
 * The token constants go to the code file, and with -d to the header that the defines_
 * sections open and close around them and the value type. With -r the tables, the record types
 * of the wide form and the YYDEBUG default go to a file of their own. The value type stands
 * between stype_open and stype_close in the code file and in the header, so that it is declared
 * once whichever the compiler reads first; so does the location type. A parser with locations
 * or a pure one grows its stacks through yygrowstacks, which a pure parser gives its own; see
 * note [the parser's interface] in src/output/c_parser.cpp for the sections of the interface.
 * Each section runs from its marker line to the next one; nothing above the first marker is
 * written. See note [templates] in src/output/template_engine.cpp for the markers. */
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
/*@@ if locations */
#define yylloc @@PREFIX@@lloc
#define yyloc @@PREFIX@@loc
#define yyls @@PREFIX@@ls
#define yylsp @@PREFIX@@lsp
/*@@ end */
/*@@ section api_prefix */
/* The types take the prefix of the grammar's names in place of YY, and so does the switch
   that compiles the trace in. */
#define YYSTYPE @@API_PREFIX@@STYPE
#define YYLTYPE @@API_PREFIX@@LTYPE
#if defined(@@API_PREFIX@@DEBUG) && !defined(YYDEBUG)
#define YYDEBUG @@API_PREFIX@@DEBUG
#endif
/*@@ section token */
#define @@NAME@@ @@VALUE@@
/*@@ section errcode */
#define YYERRCODE @@ERRCODE@@
/*@@ section token_names */
#define @@API_PREFIX@@EOF 0
#define @@API_PREFIX@@error @@ERRCODE@@
#define @@API_PREFIX@@UNDEF @@YYUNDEF@@
#define YYEMPTY (-1)
/*@@ section requires_open */
#ifndef @@HEADER_GUARD@@_REQUIRES
#define @@HEADER_GUARD@@_REQUIRES
/*@@ section provides_open */
#ifndef @@HEADER_GUARD@@_PROVIDES
#define @@HEADER_GUARD@@_PROVIDES
/*@@ section code_close */
#endif
/*@@ section defines_open */
#ifndef @@HEADER_GUARD@@
#define @@HEADER_GUARD@@
/*@@ section defines_union */
@@UNION@@ @@STYPE@@;
/*@@ section defines_yylval */
/*@@ if yylval */
extern @@STYPE@@ @@PREFIX@@lval;
/*@@ end */
/*@@ if global_locations */
extern @@LTYPE@@ @@PREFIX@@lloc;
/*@@ end */
/*@@ section defines_parse */
/*@@ if parse_params */
int @@PREFIX@@parse(@@PARSE_PARAMS@@);
/*@@ else */
int @@PREFIX@@parse(void);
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
#if !defined(@@STYPE@@) && !defined(@@STYPE@@_IS_DECLARED)
/*@@ section stype */
/*@@ if value_type */
typedef @@VALUE_TYPE@@ @@STYPE@@;
/*@@ else */
typedef int @@STYPE@@;
/*@@ end */
/*@@ section stype_close */
#define @@STYPE@@_IS_DECLARED 1
#endif
/*@@ section ltype */
#if !defined(@@LTYPE@@) && !defined(@@LTYPE@@_IS_DECLARED)
/*@@ if location_type */
typedef @@LOCATION_TYPE@@ @@LTYPE@@;
/*@@ else */
typedef struct @@LTYPE@@ @@LTYPE@@;
struct @@LTYPE@@
{
    int first_line;
    int first_column;
    int last_line;
    int last_column;
};
#define @@LTYPE@@_IS_TRIVIAL 1
/*@@ end */
#define @@LTYPE@@_IS_DECLARED 1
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
/*@@ section locations */
/* Current, the location of a rule's result, from the locations of its N symbols: Rhs[k] for
   symbol k, Rhs[0] the symbol below them. From the first symbol's start to the last one's end;
   for an empty rule the empty span at the end of the symbol below. A program may define its
   own before this point. */
#ifndef YYLLOC_DEFAULT
#define YYLLOC_DEFAULT(Current, Rhs, N) \
    do \
        if (N) \
        { \
            (Current).first_line = YYRHSLOC(Rhs, 1).first_line; \
            (Current).first_column = YYRHSLOC(Rhs, 1).first_column; \
            (Current).last_line = YYRHSLOC(Rhs, N).last_line; \
            (Current).last_column = YYRHSLOC(Rhs, N).last_column; \
        } \
        else \
        { \
            (Current).first_line = (Current).last_line = YYRHSLOC(Rhs, 0).last_line; \
            (Current).first_column = (Current).last_column = YYRHSLOC(Rhs, 0).last_column; \
        } \
    while (0)
#endif
#define YYRHSLOC(Rhs, K) ((Rhs)[K])
/*@@ section globals */
int yydebug;
/*@@ if impure */
int yynerrs;
int yyerrflag;
int yychar;
@@STATE_TYPE@@ *yyssp;
YYSTYPE *yyvsp;
YYSTYPE yyval;
YYSTYPE yylval;
@@STATE_TYPE@@ *yyss;
YYSTYPE *yyvs;
/*@@ if locations */
YYLTYPE *yylsp;
YYLTYPE yyloc;
YYLTYPE yylloc;
YYLTYPE *yyls;
/*@@ end */
/*@@ end */
#define yystacksize YYSTACKSIZE
/*@@ if impure */
static int yystackcap;
/*@@ end */
/*@@ if parse_params */
int yyparse(@@PARSE_PARAMS@@);
/*@@ else */
int yyparse(void);
/*@@ end */
/*@@ section growstack */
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
/*@@ section growstacks */
#include <string.h>
/* Moves the yycount elements of yysize bytes at yyold to a new array of yycap elements, the
   others zero, and frees yyold; 0 when there is no memory, yyold then kept. */
static void *yymove(void *yyold, size_t yysize, int yycount, int yycap)
{
    void *yynew = calloc((size_t) yycap, yysize);
    if (yynew == 0) return 0;
    if (yycount > 0) memcpy(yynew, yyold, (size_t) yycount * yysize);
    free(yyold);
    return yynew;
}
/* The stacks of a parse while they grow: their capacity in states, and each one's array and
   top. */
struct yystacks
{
    int cap;
    @@STATE_TYPE@@ *ss, *ssp;
    YYSTYPE *vs, *vsp;
/*@@ if locations */
    YYLTYPE *ls, *lsp;
/*@@ end */
};
/* Moves the stacks of *yyst to arrays about twice as long, at most yystacksize states (the
   first ones YYINITSTACK, at least one), their tops kept; the values keep one slot more, the
   slot an empty rule reads above the top. Nonzero when they cannot grow: each stack is then
   where it was or moved whole, and holds at least yyst->cap states. */
static int yygrowstacks(struct yystacks *yyst)
{
    int yynewcap, yydepth;
    void *yynew;

    if (yyst->cap >= yystacksize) return 1;
    yynewcap = yyst->cap == 0 ? YYINITSTACK : yyst->cap * 2;
    if (yynewcap < 1) yynewcap = 1;
    if (yyst->cap > yystacksize / 2 || yynewcap > yystacksize) yynewcap = yystacksize;
    yydepth = yyst->cap == 0 ? 0 : (int) (yyst->ssp - yyst->ss);
    if ((yynew = yymove(yyst->ss, sizeof *yyst->ss, yyst->cap, yynewcap)) == 0) return 1;
    yyst->ss = (@@STATE_TYPE@@ *) yynew;
    yyst->ssp = yyst->ss + yydepth;
    if ((yynew = yymove(yyst->vs, sizeof *yyst->vs, yyst->cap, yynewcap + 1)) == 0) return 1;
    yyst->vs = (YYSTYPE *) yynew;
    yyst->vsp = yyst->vs + yydepth;
/*@@ if locations */
    if ((yynew = yymove(yyst->ls, sizeof *yyst->ls, yyst->cap, yynewcap)) == 0) return 1;
    yyst->ls = (YYLTYPE *) yynew;
    yyst->lsp = yyst->ls + yydepth;
/*@@ end */
    yyst->cap = yynewcap;
    return 0;
}
/* The stacks grow through yystack, a variable of yyparse, from the variables that hold them
   and back: a pure parse then never takes the address of its own, which the compiler may keep
   in registers. */
/*@@ if locations */
#define yygrowstack() \
    (yystack.cap = yystackcap, yystack.ss = yyss, yystack.ssp = yyssp, yystack.vs = yyvs, \
     yystack.vsp = yyvsp, yystack.ls = yyls, yystack.lsp = yylsp, \
     yygrowfailed = yygrowstacks(&yystack), \
     yystackcap = yystack.cap, yyss = yystack.ss, yyssp = yystack.ssp, yyvs = yystack.vs, \
     yyvsp = yystack.vsp, yyls = yystack.ls, yylsp = yystack.lsp, yygrowfailed)
/*@@ else */
#define yygrowstack() \
    (yystack.cap = yystackcap, yystack.ss = yyss, yystack.ssp = yyssp, yystack.vs = yyvs, \
     yystack.vsp = yyvsp, yygrowfailed = yygrowstacks(&yystack), \
     yystackcap = yystack.cap, yyss = yystack.ss, yyssp = yystack.ssp, yyvs = yystack.vs, \
     yyvsp = yystack.vsp, yygrowfailed)
/*@@ end */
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
/*@@ if locations */
static void yydestruct(const char *yymsg, int yytype, YYSTYPE *yyvaluep, YYLTYPE *yylocationp@@COMMA_PARSE_PARAMS@@)
/*@@ else */
static void yydestruct(const char *yymsg, int yytype, YYSTYPE *yyvaluep@@COMMA_PARSE_PARAMS@@)
/*@@ end */
{
    (void) yymsg;
    (void) yyvaluep;
/*@@ if locations */
    (void) yylocationp;
/*@@ end */
/*@@ section unused_param */
    (void) @@PARAM@@;
/*@@ section destruct_switch */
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
   blank; nothing for a symbol without one. The stream is yyoutput too, the name printers
   written for older parsers use. */
/*@@ if locations */
static void yyprint_value(FILE *yyoutput, int yytype, YYSTYPE *yyvaluep, YYLTYPE *yylocationp@@COMMA_PARSE_PARAMS@@)
/*@@ else */
static void yyprint_value(FILE *yyoutput, int yytype, YYSTYPE *yyvaluep@@COMMA_PARSE_PARAMS@@)
/*@@ end */
{
    FILE *const yyo = yyoutput;
    (void) yyo;
    (void) yyvaluep;
/*@@ if locations */
    (void) yylocationp;
/*@@ end */
/*@@ section print_switch */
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
/*@@ if locations */
#define YYERROR do { yyerror_range[1] = yym ? yylsp[1 - yym] : yyloc; yyssp -= yym; \
    yyvsp -= yym; yylsp -= yym; yystate = *yyssp; yyerrflag = 0; goto yyinrecovery; } while (0)
/*@@ else */
#define YYERROR do { yyssp -= yym; yyvsp -= yym; yystate = *yyssp; yyerrflag = 0; \
    goto yyinrecovery; } while (0)
/*@@ end */
/*@@ if interface */
/* How yylex is called: with the value and the location to fill in a pure parser, and the
   arguments of the grammar's lex parameters. */
/*@@ if pure */
/*@@ if locations */
#define YYLEX yylex(&yylval, &yylloc@@COMMA_LEX_ARGS@@)
/*@@ else */
#define YYLEX yylex(&yylval@@COMMA_LEX_ARGS@@)
/*@@ end */
/*@@ else */
#define YYLEX yylex(@@LEX_ARGS@@)
/*@@ end */
/*@@ end */
/*@@ else */
#define YYABORT goto yyabort
#define YYACCEPT goto yyaccept
#define YYERROR goto yyerrlab
/*@@ end */
int
/*@@ if parse_params */
yyparse(@@PARSE_PARAMS@@)
/*@@ else */
yyparse(void)
/*@@ end */
{
    int yym, yyn, yystate;
/*@@ if extended */
    int yyused = 0, yyresult;
/*@@ end */
/*@@ if pure */
    /* the state of this parse: its own, so that parses may run at once */
    static YYSTYPE yyvalzero;
    int yynerrs = 0, yyerrflag = 0, yychar = (-1), yystackcap = 0;
    @@STATE_TYPE@@ *yyss = 0, *yyssp = 0;
    YYSTYPE *yyvs = 0, *yyvsp = 0;
    YYSTYPE yyval = yyvalzero, yylval = yyvalzero;
/*@@ if locations */
    static YYLTYPE yyloczero;
    YYLTYPE *yyls = 0, *yylsp = 0;
    YYLTYPE yyloc = yyloczero, yylloc = yyloczero;
/*@@ end */
/*@@ end */
/*@@ if growstacks */
    struct yystacks yystack;
    int yygrowfailed;
/*@@ end */
/*@@ if locations */
    YYLTYPE yyerror_range[3];  /* [1] to [2]: what the error token stands for */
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
/*@@ if pure */
    (void) yynerrs;  /* for the actions, which may read it */
/*@@ end */
/*@@ end */

    yynerrs = 0;
    yyerrflag = 0;
    yychar = (-1);

    if (yystackcap == 0 && yygrowstack()) goto yyoverflow;
    yyssp = yyss;
    yyvsp = yyvs;
    *yyssp = (@@STATE_TYPE@@) (yystate = 0);
/*@@ if locations */
    yylsp = yyls;
#if defined(@@LTYPE@@_IS_TRIVIAL) && @@LTYPE@@_IS_TRIVIAL
    yylloc.first_line = yylloc.last_line = 1;
    yylloc.first_column = yylloc.last_column = 1;
#endif
/*@@ end */
/*@@ section body_loop */
/*@@ if locations */
    *yylsp = yylloc;
/*@@ end */

yyloop:
    if ((yyn = yydefred[yystate]) != 0) goto yyreduce;
    if (yychar < 0)
    {
/*@@ if interface */
        if ((yychar = YYLEX) < 0) yychar = 0;
/*@@ else */
        if ((yychar = yylex()) < 0) yychar = 0;
/*@@ end */
#if YYDEBUG
        if (yydebug)
        {
            yys = 0;
            if (yychar <= YYMAXTOKEN) yys = yyname[yychar];
            if (!yys) yys = "illegal-symbol";
/*@@ if printers */
            YYFPRINTF(YYTRACEFILE, "yydebug: state %d, reading %d (%s", yystate,
                    yychar, yys);
/*@@ if locations */
            yyprint_value(YYTRACEFILE, yysymbol(yychar), &yylval, &yylloc@@COMMA_PARSE_ARGS@@);
/*@@ else */
            yyprint_value(YYTRACEFILE, yysymbol(yychar), &yylval@@COMMA_PARSE_ARGS@@);
/*@@ end */
            YYFPRINTF(YYTRACEFILE, ")\n");
/*@@ else */
            YYFPRINTF(YYTRACEFILE, "yydebug: state %d, reading %d (%s)\n", yystate,
                    yychar, yys);
/*@@ end */
        }
#endif
/*@@ if extended */
        if (yychar == YYERRCODE) goto yylexerror;
/*@@ end */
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
/*@@ if locations */
        *++yylsp = yylloc;
/*@@ end */
/*@@ if shifts_end */
        /* the end of input stays the lookahead once shifted: it is no progress of recovery */
        if (yyerrflag > 0 && yychar != 0) --yyerrflag;
        yychar = (-1);
/*@@ else */
        yychar = (-1);
        if (yyerrflag > 0)  --yyerrflag;
/*@@ end */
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
/*@@ if locations */
    yyerror_range[1] = yylloc;
/*@@ end */
    if (yyerrflag) goto yyinrecovery;
    goto yynewerror;
/*@@ if extended */
yylexerror:
    /* The lexer returned the error token, having reported the error itself: recovery starts
       at once, without a message, and with a code that is no token as the lookahead. */
    yychar = @@YYUNDEF@@;
/*@@ if locations */
    yyerror_range[1] = yylloc;
/*@@ end */
    yyerrflag = 0;
    goto yyinrecovery;
/*@@ end */
yynewerror:
/*@@ if extended */
#if YYVERBOSE
    {
        char yymsg[YYMSGSIZE];
        yysyntax_error(yymsg, yystate, yychar);
/*@@ if error_location */
        yyerror(&yylloc, @@PARSE_ARGS@@yymsg);
/*@@ else */
        yyerror(@@PARSE_ARGS@@yymsg);
/*@@ end */
    }
#else
/*@@ if error_location */
    yyerror(&yylloc, @@PARSE_ARGS@@"syntax error");
/*@@ else */
    yyerror(@@PARSE_ARGS@@"syntax error");
/*@@ end */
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
/*@@ if locations */
                yyerror_range[2] = yylloc;
                YYLLOC_DEFAULT(yyloc, yyerror_range, 2);
                *++yylsp = yyloc;
/*@@ end */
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
/*@@ if locations */
                yyerror_range[1] = *yylsp;
/*@@ end */
/*@@ if destructors */
/*@@ if locations */
                yydestruct("Error: popping", yystos[*yyssp], yyvsp, yylsp@@COMMA_PARSE_ARGS@@);
/*@@ else */
                yydestruct("Error: popping", yystos[*yyssp], yyvsp@@COMMA_PARSE_ARGS@@);
/*@@ end */
/*@@ end */
                --yyssp;
                --yyvsp;
/*@@ if locations */
                --yylsp;
/*@@ end */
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
/*@@ if locations */
        yydestruct("Error: discarding", yysymbol(yychar), &yylval, &yylloc@@COMMA_PARSE_ARGS@@);
/*@@ else */
        yydestruct("Error: discarding", yysymbol(yychar), &yylval@@COMMA_PARSE_ARGS@@);
/*@@ end */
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
/*@@ else */
    yym = yylen[yyn];
/*@@ end */
    yyval = yyvsp[yym ? 1-yym : (yyvsp < yyvs + yystacksize - 1)];
/*@@ if locations */
    YYLLOC_DEFAULT(yyloc, (yylsp - yym), yym);
/*@@ end */
/*@@ if wide */
    switch (yyreductions[yyn].action)
/*@@ else */
    switch (yyn)
/*@@ end */
    {
/*@@ section trailer */
    default:
        break;
    }
    yyssp -= yym;
    yystate = *yyssp;
    yyvsp -= yym;
/*@@ if locations */
    yylsp -= yym;
/*@@ end */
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
        /* an empty rule reduced on the first state leaves no room when the stacks hold one */
        if (yyssp >= yyss + yystackcap - 1 && yygrowstack()) goto yyoverflow;
        *++yyssp = YYFINAL;
        *++yyvsp = yyval;
/*@@ if locations */
        *++yylsp = yyloc;
/*@@ end */
        if (yychar < 0)
        {
/*@@ if interface */
            if ((yychar = YYLEX) < 0) yychar = 0;
/*@@ else */
            if ((yychar = yylex()) < 0) yychar = 0;
/*@@ end */
#if YYDEBUG
            if (yydebug)
            {
                yys = 0;
                if (yychar <= YYMAXTOKEN) yys = yyname[yychar];
                if (!yys) yys = "illegal-symbol";
/*@@ if printers */
                YYFPRINTF(YYTRACEFILE, "yydebug: state %d, reading %d (%s",
                        YYFINAL, yychar, yys);
/*@@ if locations */
                yyprint_value(YYTRACEFILE, yysymbol(yychar), &yylval, &yylloc@@COMMA_PARSE_ARGS@@);
/*@@ else */
                yyprint_value(YYTRACEFILE, yysymbol(yychar), &yylval@@COMMA_PARSE_ARGS@@);
/*@@ end */
                YYFPRINTF(YYTRACEFILE, ")\n");
/*@@ else */
                YYFPRINTF(YYTRACEFILE, "yydebug: state %d, reading %d (%s)\n",
                        YYFINAL, yychar, yys);
/*@@ end */
            }
#endif
/*@@ if extended */
            if (yychar == YYERRCODE) goto yylexerror;
/*@@ end */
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
/*@@ if locations */
    *++yylsp = yyloc;
/*@@ end */
    goto yyloop;
/*@@ if extended */
yyoverflow:
/*@@ if error_location */
    yyerror(&yylloc, @@PARSE_ARGS@@"memory exhausted");
/*@@ else */
    yyerror(@@PARSE_ARGS@@"memory exhausted");
/*@@ end */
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
/*@@ if locations */
        yylsp -= yyused;
/*@@ end */
    }
/*@@ end */
/*@@ if destructors */
/*@@ if locations */
    if (yychar > 0)
        yydestruct("Cleanup: discarding lookahead", yysymbol(yychar), &yylval,
                   &yylloc@@COMMA_PARSE_ARGS@@);
/*@@ else */
    if (yychar > 0) yydestruct("Cleanup: discarding lookahead", yysymbol(yychar), &yylval@@COMMA_PARSE_ARGS@@);
/*@@ end */
    while (yyssp != 0 && yyssp > yyss)
    {
/*@@ if locations */
        yydestruct("Cleanup: popping", yystos[*yyssp], yyvsp, yylsp@@COMMA_PARSE_ARGS@@);
/*@@ else */
        yydestruct("Cleanup: popping", yystos[*yyssp], yyvsp@@COMMA_PARSE_ARGS@@);
/*@@ end */
        --yyssp;
        --yyvsp;
/*@@ if locations */
        --yylsp;
/*@@ end */
    }
/*@@ end */
/*@@ if pure */
    free(yyss);
    free(yyvs);
/*@@ if locations */
    free(yyls);
/*@@ end */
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
