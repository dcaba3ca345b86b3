/* Two pure parsers at once: two threads parse different texts and take turns at each token
 * and at some reductions (while the lookahead waits), so that each parse is in the middle of
 * its work whenever the other one runs. Any state the two shared would mix their values,
 * lookaheads, locations or stacks. */
%code top {
#define _POSIX_C_SOURCE 200112L
}
%define api.pure full
%locations
%param {struct job *job}

%code requires {
struct job {
    int me;           /* 0 or 1 */
    const char *text; /* what is left to read */
    long sum;         /* of the values of the statements */
    int count;        /* of the statements */
    int last_line;    /* where the last statement ended */
};
}

%code {
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
int yylex(YYSTYPE *lvalp, YYLTYPE *llocp, struct job *job);
void yyerror(YYLTYPE *llocp, struct job *job, const char *msg);
static void pass_turn(int me);
}

%token NUM
%left '+' '-'
%left '*'

%%

stmts : %empty
      | stmts exp ';'  { job->sum += $2; ++job->count; job->last_line = @3.last_line; }
      ;

exp : NUM
    | exp '+' exp      { $$ = $1 + $3; pass_turn(job->me); }
    | exp '-' exp      { $$ = $1 - $3; }
    | exp '*' exp      { $$ = $1 * $3; pass_turn(job->me); }
    | '(' exp ')'      { $$ = $2; }
    ;

%%

static pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;
static pthread_cond_t changed = PTHREAD_COND_INITIALIZER;
static int turn;    /* the job whose parser reads next */
static int done[2]; /* the jobs whose parse has ended */

/* Gives the turn to the other job and waits until it comes back, or the other job ends. */
static void pass_turn(int me)
{
    pthread_mutex_lock(&lock);
    turn = 1 - me;
    pthread_cond_broadcast(&changed);
    while (turn != me && !done[1 - me])
        pthread_cond_wait(&changed, &lock);
    pthread_mutex_unlock(&lock);
}

/* Reads a token, its value and its location, then lets the other job run before the parser
 * takes them in. */
int yylex(YYSTYPE *lvalp, YYLTYPE *llocp, struct job *job)
{
    int c;
    while (*job->text == '\n') {
        ++job->text;
        ++llocp->last_line;
        llocp->last_column = 1;
    }
    llocp->first_line = llocp->last_line;
    llocp->first_column = llocp->last_column;
    c = *job->text;
    if (c != 0) {
        ++job->text;
        ++llocp->last_column;
    }
    if (c >= '0' && c <= '9') {
        *lvalp = c - '0';
        c = NUM;
    }
    pass_turn(job->me);
    return c;
}

void yyerror(YYLTYPE *llocp, struct job *job, const char *msg)
{
    printf("job %d: %d.%d: %s\n", job->me, llocp->first_line, llocp->first_column, msg);
}

static void *run(void *arg)
{
    struct job *job = arg;
    int result;
    pthread_mutex_lock(&lock);
    while (turn != job->me)
        pthread_cond_wait(&changed, &lock);
    pthread_mutex_unlock(&lock);
    result = yyparse(job);
    pthread_mutex_lock(&lock);
    done[job->me] = 1;
    turn = 1 - job->me;
    pthread_cond_broadcast(&changed);
    pthread_mutex_unlock(&lock);
    return result == 0 ? job : NULL;
}

/* n copies of a line. */
static char *repeat(const char *line, int n)
{
    size_t size = strlen(line);
    char *text = malloc(size * (size_t) n + 1);
    int i;
    for (i = 0; i < n; ++i)
        memcpy(text + size * (size_t) i, line, size);
    text[size * (size_t) n] = 0;
    return text;
}

int main(void)
{
    struct job jobs[2];
    pthread_t threads[2];
    int i;
    memset(jobs, 0, sizeof jobs);
    /* deep nesting in one, long sums in the other: the stacks differ all the time */
    jobs[0].text = repeat("((((1+2)*(3+4))-5)*2);\n", 300);
    jobs[1].text = repeat("1+1+1+1+1+1+1+1;9;\n", 300);
    for (i = 0; i < 2; ++i) {
        jobs[i].me = i;
        pthread_create(&threads[i], NULL, run, &jobs[i]);
    }
    for (i = 0; i < 2; ++i) {
        void *ok;
        pthread_join(threads[i], &ok);
        printf("job %d: %s, %d statements, sum %ld, last on line %d\n", i,
               ok != NULL ? "accepted" : "failed", jobs[i].count, jobs[i].sum,
               jobs[i].last_line);
    }
    return 0;
}
