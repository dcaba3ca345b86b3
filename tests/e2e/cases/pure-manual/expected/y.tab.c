#ifndef lint
static char yysccsid[] = "@(#)yaccpar	1.8 (Ostrel) 01/20/90";
#endif
#define YYGRELK 1
#ifndef YYTAB_H_REQUIRES
#define YYTAB_H_REQUIRES
#line 7 "input.y"
struct calc {
    const char *input;  /* the expression */
    const char *text;   /* what is left to read */
    int column;         /* of the next character */
    double result;
};
#line 15 "y.tab.c"
#endif
#define NUM 257
#define YYERRCODE 256
#define YYEOF 0
#define YYerror 256
#define YYUNDEF 258
#define YYEMPTY (-1)
#if !defined(YYSTYPE) && !defined(YYSTYPE_IS_DECLARED)
#line 23 "input.y"
typedef union { double num; } YYSTYPE;
#define YYSTYPE_IS_DECLARED 1
#endif
#line 28 "y.tab.c"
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
#line 16 "input.y"
#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
int yylex(YYSTYPE *lvalp, YYLTYPE *llocp, struct calc *calc);
void yyerror(YYLTYPE *llocp, struct calc *calc, const char *msg);
#line 47 "y.tab.c"
short yylhs[] = {                                        -1,
    0,    1,    1,    1,    1,    1,    1,
};
short yylen[] = {                                         2,
    1,    1,    3,    3,    3,    3,    3,
};
short yydefred[] = {                                      0,
    2,    0,    0,    0,    0,    0,    0,    0,    0,    7,
    0,    0,    5,    6,
};
short yydgoto[] = {                                       3,
    4,
};
short yysindex[] = {                                    -40,
    0,  -40,    0,  -39,  -28,  -40,  -40,  -40,  -40,    0,
  -26,  -26,    0,    0,
};
short yyrindex[] = {                                      0,
    0,    0,    0,    7,    0,    0,    0,    0,    0,    0,
    1,    2,    0,    0,
};
short yygindex[] = {                                      0,
    3,
};
#define YYTABLESIZE 217
short yytable[] = {                                       2,
    3,    4,    8,    6,    5,    7,    1,    9,   11,   12,
   13,   14,   10,    8,    6,    8,    7,    0,    9,    0,
    9,    0,    0,    0,    0,    0,    0,    0,    0,    0,
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
    0,    3,    4,    3,    4,    3,    4,    0,    0,    0,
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
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
    0,    0,    0,    0,    0,    0,    1,
};
short yycheck[] = {                                      40,
    0,    0,   42,   43,    2,   45,    0,   47,    6,    7,
    8,    9,   41,   42,   43,   42,   45,   -1,   47,   -1,
   47,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,
   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,
   -1,   41,   41,   43,   43,   45,   45,   -1,   -1,   -1,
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
   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,   -1,
   -1,   -1,   -1,   -1,   -1,   -1,  257,
};
#define YYFINAL 3
#ifndef YYDEBUG
#define YYDEBUG 0
#endif
#define YYMAXTOKEN 257
#if YYDEBUG
const char *yyname[] = {
"end-of-file",0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,
0,0,0,0,0,0,"'('","')'","'*'","'+'",0,"'-'",0,"'/'",0,0,0,0,0,0,0,0,0,0,0,0,0,0,
0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,
0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,
0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,
0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,
0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,
"\"number\"",
};
const char *yyrule[] = {
"$accept : input",
"input : exp",
"exp : \"number\"",
"exp : exp '+' exp",
"exp : exp '-' exp",
"exp : exp '*' exp",
"exp : exp '/' exp",
"exp : '(' exp ')'",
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
#define YYNTOKENS 9
static const int yytokcode[] = {                          0,
  256,  257,   43,   45,   42,   47,   40,   41,
};
static const char *const yytokname[] = {
"end of file","error","number","'+'","'-'","'*'","'/'","'('","')'",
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
#line 46 "input.y"

int yylex(YYSTYPE *lvalp, YYLTYPE *llocp, struct calc *calc)
{
    int token;
    while (*calc->text == ' ') {
        ++calc->text;
        ++calc->column;
    }
    llocp->first_line = llocp->last_line = 1;
    llocp->first_column = calc->column;
    if (*calc->text == 0) {
        token = YYEOF;
    } else if (isdigit((unsigned char) *calc->text)) {
        char *end;
        lvalp->num = strtod(calc->text, &end);
        calc->column += (int) (end - calc->text);
        calc->text = end;
        token = NUM;
    } else {
        token = *calc->text++;
        ++calc->column;
    }
    llocp->last_column = calc->column;
    return token;
}

void yyerror(YYLTYPE *llocp, struct calc *calc, const char *msg)
{
    fprintf(stderr, "%s: %d-%d: %s\n", calc->input, llocp->first_column,
            llocp->last_column, msg);
}

int main(int argc, char **argv)
{
    struct calc calc;
    int i;
    for (i = 1; i < argc; ++i) {
        calc.input = calc.text = argv[i];
        calc.column = 1;
        if (yyparse(&calc) == 0)
            printf("%s = %g\n", argv[i], calc.result);
    }
    return 0;
}
#line 367 "y.tab.c"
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
    yychar = 258;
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
#line 31 "input.y"
{ calc->result = yyvsp[0].num; }
break;
case 3:
#line 34 "input.y"
{ yyval.num = yyvsp[-2].num + yyvsp[0].num; }
break;
case 4:
#line 35 "input.y"
{ yyval.num = yyvsp[-2].num - yyvsp[0].num; }
break;
case 5:
#line 36 "input.y"
{ yyval.num = yyvsp[-2].num * yyvsp[0].num; }
break;
case 6:
#line 37 "input.y"
{ if (yyvsp[0].num == 0) {
                                  yyerror(&yylsp[0], calc, "division by zero");
                                  YYERROR;
                              }
                              yyval.num = yyvsp[-2].num / yyvsp[0].num; }
break;
case 7:
#line 42 "input.y"
{ yyval.num = yyvsp[-1].num; }
break;
#line 587 "y.tab.c"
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
    free(yyss);
    free(yyvs);
    free(yyls);
    return yyresult;
}
