#ifndef lint
static char yysccsid[] = "@(#)yaccpar	1.8 (Ostrel) 01/20/90";
#endif
#define YYGRELK 1
#ifndef YYTAB_H_REQUIRES
#define YYTAB_H_REQUIRES
#line 11 "input.y"
/* The calculator: the text left to read, its variables, how many names were freed. */
struct calc {
    const char *text;
    double vars[26];
    int first_line; /* the line the text begins on, 0 for the first one */
    int frees;
};
#line 16 "y.tab.c"
#endif
#define NUM 257
#define NAME 258
#define YYERRCODE 256
#define YYEOF 0
#define YYerror 256
#define YYUNDEF 259
#define YYEMPTY (-1)
#if !defined(YYSTYPE) && !defined(YYSTYPE_IS_DECLARED)
#line 30 "input.y"
typedef union { double num; char *name; } YYSTYPE;
#define YYSTYPE_IS_DECLARED 1
#endif
#line 30 "y.tab.c"
#if !defined(YYLTYPE) && !defined(YYLTYPE_IS_DECLARED)
typedef struct YYLTYPE YYLTYPE;
struct YYLTYPE
{
    int first_line;
    int first_column;
    int last_line;
    int last_column;
};
#define YYLTYPE_IS_TRIVIAL 1
#define YYLTYPE_IS_DECLARED 1
#endif
#line 21 "input.y"
#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
int yylex(YYSTYPE *lvalp, YYLTYPE *llocp, struct calc *calc);
void yyerror(YYLTYPE *llocp, struct calc *calc, const char *msg);
#define SPAN(l) (l).first_line, (l).first_column, (l).last_line, (l).last_column
#line 51 "y.tab.c"
short yylhs[] = {                                        -1,
    0,    0,    2,    2,    2,    2,    1,    1,    1,    1,
    1,    1,    1,    1,
};
short yylen[] = {                                         2,
    0,    2,    1,    2,    4,    2,    1,    1,    3,    3,
    3,    3,    3,    3,
};
short yydefred[] = {                                      1,
    0,    0,    7,    0,    3,    0,    0,    2,    6,    0,
    0,    8,    0,    0,    0,    0,    0,    4,    0,   14,
   13,    0,    0,   11,   12,    5,
};
short yydgoto[] = {                                       1,
    7,    8,
};
short yysindex[] = {                                      0,
  -10,   -6,    0,  -51,    0,  -39,   -8,    0,    0,  -37,
  -25,    0,  -36,  -37,  -37,  -37,  -37,    0,   -2,    0,
    0,  -29,  -29,    0,    0,    0,
};
short yyrindex[] = {                                      0,
    0,    0,    0,    4,    0,    0,    0,    0,    0,    0,
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
    0,    7,   12,    0,    0,    0,
};
short yygindex[] = {                                      0,
    9,    0,
};
#define YYTABLESIZE 248
short yytable[] = {                                       5,
    6,   18,    6,    9,   21,   16,   14,   26,   15,   10,
   17,    0,   16,    8,   13,   20,    9,   17,   19,    0,
    0,   10,   22,   23,   24,   25,    0,    0,    0,    6,
    0,    0,    0,   16,   14,    0,   15,    0,   17,   16,
   14,    0,   15,    0,   17,    8,    8,    9,    8,    9,
    8,    9,   10,    0,   10,    0,   10,    0,    0,    0,
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
    0,    0,    0,    0,    0,    0,   11,    3,   12,    3,
   12,    0,    0,    0,    0,    0,    0,    0,    0,    0,
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
    0,    0,    0,    0,    0,    2,    3,    4,
};
short yycheck[] = {                                      10,
   40,   10,   40,   10,   41,   42,   43,   10,   45,   61,
   47,   -1,   42,   10,    6,   41,   10,   47,   10,   -1,
   -1,   10,   14,   15,   16,   17,   -1,   -1,   -1,   40,
   -1,   -1,   -1,   42,   43,   -1,   45,   -1,   47,   42,
   43,   -1,   45,   -1,   47,   42,   43,   41,   45,   43,
   47,   45,   41,   -1,   43,   -1,   45,   -1,   -1,   -1,
   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,
   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,
   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,
   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,
   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,
   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,
   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,
   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,
   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,
   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,
   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,
   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,
   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,
   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,
   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,
   -1,   -1,   -1,   -1,   -1,   -1,  256,  257,  258,  257,
  258,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,
   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,
   -1,   -1,   -1,   -1,   -1,  256,  257,  258,
};
#define YYFINAL 1
#ifndef YYDEBUG
#define YYDEBUG 0
#endif
#define YYMAXTOKEN 258
#if YYDEBUG
const char *yyname[] = {
"end-of-file",0,0,0,0,0,0,0,0,0,"'\\n'",0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,
0,0,0,0,0,0,0,0,0,"'('","')'","'*'","'+'",0,"'-'",0,"'/'",0,0,0,0,0,0,0,0,0,0,0,
0,0,"'='",0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,
0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,
0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,
0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,
0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,
"\"number\"","\"name\"",
};
const char *yyrule[] = {
"$accept : input",
"input :",
"input : input line",
"line : '\\n'",
"line : exp '\\n'",
"line : \"name\" '=' exp '\\n'",
"line : error '\\n'",
"exp : \"number\"",
"exp : \"name\"",
"exp : exp '+' exp",
"exp : exp '-' exp",
"exp : exp '*' exp",
"exp : exp '/' exp",
"exp : '(' exp ')'",
"exp : '(' error ')'",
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
int yydebug;
#define yystacksize YYSTACKSIZE
int yyparse(struct calc *calc);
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
    short *ss, *ssp;
    YYSTYPE *vs, *vsp;
    YYLTYPE *ls, *lsp;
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
    yyst->ss = (short *) yynew;
    yyst->ssp = yyst->ss + yydepth;
    if ((yynew = yymove(yyst->vs, sizeof *yyst->vs, yyst->cap, yynewcap + 1)) == 0) return 1;
    yyst->vs = (YYSTYPE *) yynew;
    yyst->vsp = yyst->vs + yydepth;
    if ((yynew = yymove(yyst->ls, sizeof *yyst->ls, yyst->cap, yynewcap)) == 0) return 1;
    yyst->ls = (YYLTYPE *) yynew;
    yyst->lsp = yyst->ls + yydepth;
    yyst->cap = yynewcap;
    return 0;
}
/* The stacks grow through yystack, a variable of yyparse, from the variables that hold them
   and back: a pure parse then never takes the address of its own, which the compiler may keep
   in registers. */
#define yygrowstack() \
    (yystack.cap = yystackcap, yystack.ss = yyss, yystack.ssp = yyssp, yystack.vs = yyvs, \
     yystack.vsp = yyvsp, yystack.ls = yyls, yystack.lsp = yylsp, \
     yygrowfailed = yygrowstacks(&yystack), \
     yystackcap = yystack.cap, yyss = yystack.ss, yyssp = yystack.ssp, yyvs = yystack.vs, \
     yyvsp = yystack.vsp, yyls = yystack.ls, yylsp = yystack.lsp, yygrowfailed)
#define YYVERBOSE 1
/* The tokens in the order of their symbol numbers: each one's code, and its name as the
   messages of syntax errors show it. */
#define YYNTOKENS 12
static const int yytokcode[] = {                          0,
  256,  257,  258,   43,   45,   42,   47,   10,   61,   40,
   41,
};
static const char *const yytokname[] = {
"end of file","error","number","name","'+'","'-'","'*'","'/'","'\\n'","'='",
"'('","')'",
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
#define YYMSGSIZE 102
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
/* The symbol of each state, the one shifted to enter it, whose value the state holds. */
static const int yystos[] = {                             0,
   13,    1,    2,    3,    8,   10,   14,   15,    8,    9,
    1,    3,   14,    4,    5,    6,    7,    8,   14,   11,
   11,   14,   14,   14,   14,    8,
};
/* Runs the %destructor of symbol yytype on the value that yyvaluep points to, which the
   parser discards (yymsg says why). */
static void yydestruct(const char *yymsg, int yytype, YYSTYPE *yyvaluep, YYLTYPE *yylocationp, struct calc *calc)
{
    (void) yymsg;
    (void) yyvaluep;
    (void) yylocationp;
    (void) calc;
    switch (yytype)
    {
    case 3: /* "name" */
#line 37 "input.y"
{ printf("free %s at %d.%d-%d.%d\n", (*yyvaluep).name, SPAN((*yylocationp))); free((*yyvaluep).name); ++calc->frees; }
#line 365 "y.tab.c"
        break;
    default:
        break;
    }
}
#line 73 "input.y"

/* Takes one character, moving the end of the location past it. */
static int step(YYLTYPE *llocp, struct calc *calc)
{
    const int c = *calc->text++;
    if (c == '\n') {
        ++llocp->last_line;
        llocp->last_column = 1;
    } else {
        ++llocp->last_column;
    }
    return c;
}

/* Each token's location runs from its first character to the column after its last; the
 * location goes on from where the previous token's ended. */
int yylex(YYSTYPE *lvalp, YYLTYPE *llocp, struct calc *calc)
{
    const char *start;
    int c;
    while (*calc->text == ' ')
        step(llocp, calc);
    llocp->first_line = llocp->last_line;
    llocp->first_column = llocp->last_column;
    if (*calc->text == 0)
        return YYEOF;
    start = calc->text;
    c = step(llocp, calc);
    if (isdigit(c)) {
        lvalp->num = c - '0';
        while (isdigit((unsigned char) *calc->text))
            lvalp->num = lvalp->num * 10 + (step(llocp, calc) - '0');
        return NUM;
    }
    if (islower(c)) {
        size_t n;
        while (islower((unsigned char) *calc->text))
            step(llocp, calc);
        n = (size_t) (calc->text - start);
        lvalp->name = malloc(n + 1);
        memcpy(lvalp->name, start, n);
        lvalp->name[n] = 0;
        return NAME;
    }
    return c;
}

void yyerror(YYLTYPE *llocp, struct calc *calc, const char *msg)
{
    printf("%d.%d-%d.%d: %s (%d freed so far)\n", SPAN(*llocp), msg, calc->frees);
}

static char input[4096];

int main(void)
{
    struct calc calc;
    size_t n = fread(input, 1, sizeof input - 1, stdin);
    int result;
    input[n] = 0;
    memset(&calc, 0, sizeof calc);
    calc.text = input;
    result = yyparse(&calc);
    printf("result %d, %d freed\n", result, calc.frees);
    /* a second text that begins on line 10, as the initial action sets it */
    calc.text = "a * 2\n";
    calc.first_line = 10;
    result = yyparse(&calc);
    printf("result %d\n", result);
    return 0;
}
#line 443 "y.tab.c"
/* YYABORT and YYACCEPT in an action leave yyused, the values of the rule's right side that
   the action has used, on the stacks to be popped and never discarded; YYERROR pops them and
   recovers from the state below them. */
#define YYABORT do { yyused = yym; goto yyabort; } while (0)
#define YYACCEPT do { yyused = yym; goto yyaccept; } while (0)
#define YYERROR do { yyerror_range[1] = yym ? yylsp[1 - yym] : yyloc; yyssp -= yym; \
    yyvsp -= yym; yylsp -= yym; yystate = *yyssp; yyerrflag = 0; goto yyinrecovery; } while (0)
/* How yylex is called: with the value and the location to fill in a pure parser, and the
   arguments of the grammar's lex parameters. */
#define YYLEX yylex(&yylval, &yylloc, calc)
int
yyparse(struct calc *calc)
{
    int yym, yyn, yystate;
    int yyused = 0, yyresult;
    /* the state of this parse: its own, so that parses may run at once */
    static YYSTYPE yyvalzero;
    int yynerrs = 0, yyerrflag = 0, yychar = (-1), yystackcap = 0;
    short *yyss = 0, *yyssp = 0;
    YYSTYPE *yyvs = 0, *yyvsp = 0;
    YYSTYPE yyval = yyvalzero, yylval = yyvalzero;
    static YYLTYPE yyloczero;
    YYLTYPE *yyls = 0, *yylsp = 0;
    YYLTYPE yyloc = yyloczero, yylloc = yyloczero;
    struct yystacks yystack;
    int yygrowfailed;
    YYLTYPE yyerror_range[3];  /* [1] to [2]: what the error token stands for */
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
    (void) yynerrs;  /* for the actions, which may read it */

    yynerrs = 0;
    yyerrflag = 0;
    yychar = (-1);

    if (yystackcap == 0 && yygrowstack()) goto yyoverflow;
    yyssp = yyss;
    yyvsp = yyvs;
    *yyssp = (short) (yystate = 0);
    yylsp = yyls;
#if defined(YYLTYPE_IS_TRIVIAL) && YYLTYPE_IS_TRIVIAL
    yylloc.first_line = yylloc.last_line = 1;
    yylloc.first_column = yylloc.last_column = 1;
#endif
#line 39 "input.y"
{    if (calc->first_line != 0)
        yylloc.first_line = yylloc.last_line = calc->first_line;
}
#line 505 "y.tab.c"
    *yylsp = yylloc;

yyloop:
    if ((yyn = yydefred[yystate]) != 0) goto yyreduce;
    if (yychar < 0)
    {
        if ((yychar = YYLEX) < 0) yychar = 0;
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
        *++yylsp = yylloc;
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
    yyerror_range[1] = yylloc;
    if (yyerrflag) goto yyinrecovery;
    goto yynewerror;
yylexerror:
    /* The lexer returned the error token, having reported the error itself: recovery starts
       at once, without a message, and with a code that is no token as the lookahead. */
    yychar = 259;
    yyerror_range[1] = yylloc;
    yyerrflag = 0;
    goto yyinrecovery;
yynewerror:
#if YYVERBOSE
    {
        char yymsg[YYMSGSIZE];
        yysyntax_error(yymsg, yystate, yychar);
        yyerror(&yylloc, calc, yymsg);
    }
#else
    yyerror(&yylloc, calc, "syntax error");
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
                yyerror_range[2] = yylloc;
                YYLLOC_DEFAULT(yyloc, yyerror_range, 2);
                *++yylsp = yyloc;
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
                yyerror_range[1] = *yylsp;
                yydestruct("Error: popping", yystos[*yyssp], yyvsp, yylsp, calc);
                --yyssp;
                --yyvsp;
                --yylsp;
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
        yydestruct("Error: discarding", yysymbol(yychar), &yylval, &yylloc, calc);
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
    YYLLOC_DEFAULT(yyloc, (yylsp - yym), yym);
    switch (yyn)
    {
case 1:
#line 45 "input.y"
{ printf("start %d.%d-%d.%d\n", SPAN(yyloc)); }
break;
case 4:
#line 50 "input.y"
{ printf("%g at %d.%d-%d.%d\n", yyvsp[-1].num, SPAN(yylsp[-1])); }
break;
case 5:
#line 52 "input.y"
{ calc->vars[yyvsp[-3].name[0] - 'a'] = yyvsp[-1].num;
                               printf("%s = %g, line %d.%d-%d.%d\n", yyvsp[-3].name, yyvsp[-1].num, SPAN(yyloc));
                               free(yyvsp[-3].name); }
break;
case 6:
#line 55 "input.y"
{ printf("skipped %d.%d-%d.%d\n", SPAN(yylsp[-1])); yyerrok; }
break;
case 8:
#line 59 "input.y"
{ yyval.num = calc->vars[yyvsp[0].name[0] - 'a']; free(yyvsp[0].name); }
break;
case 9:
#line 60 "input.y"
{ yyval.num = yyvsp[-2].num + yyvsp[0].num; }
break;
case 10:
#line 61 "input.y"
{ yyval.num = yyvsp[-2].num - yyvsp[0].num; }
break;
case 11:
#line 62 "input.y"
{ yyval.num = yyvsp[-2].num * yyvsp[0].num; }
break;
case 12:
#line 63 "input.y"
{ if (yyvsp[0].num == 0) {
                                   yyerror(&yylsp[0], calc, "division by zero");
                                   YYERROR;
                               }
                               yyval.num = yyvsp[-2].num / yyvsp[0].num; }
break;
case 13:
#line 68 "input.y"
{ yyval.num = yyvsp[-1].num; }
break;
case 14:
#line 69 "input.y"
{ yyval.num = 0; printf("bad group %d.%d-%d.%d\n", SPAN(yylsp[-1])); }
break;
#line 692 "y.tab.c"
    default:
        break;
    }
    yyssp -= yym;
    yystate = *yyssp;
    yyvsp -= yym;
    yylsp -= yym;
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
        *++yylsp = yyloc;
        if (yychar < 0)
        {
            if ((yychar = YYLEX) < 0) yychar = 0;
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
    *++yylsp = yyloc;
    goto yyloop;
yyoverflow:
    yyerror(&yylloc, calc, "memory exhausted");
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
        yylsp -= yyused;
    }
    if (yychar > 0)
        yydestruct("Cleanup: discarding lookahead", yysymbol(yychar), &yylval,
                   &yylloc, calc);
    while (yyssp != 0 && yyssp > yyss)
    {
        yydestruct("Cleanup: popping", yystos[*yyssp], yyvsp, yylsp, calc);
        --yyssp;
        --yyvsp;
        --yylsp;
    }
    free(yyss);
    free(yyvs);
    free(yyls);
    return yyresult;
}
