/* extended.y: a grammar of the extended language: aliases, named references, a typed mid-rule
 * action, %code blocks, verbose syntax errors, a destructor, a printer, the token table, the
 * initial action, YYEOF and YYUNDEF; its parses free every word they discard. */
%code requires {
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
}
%code {
int yylex(void);
void yyerror(const char *message);
static const char *input;
static int words_alive;
}
%union { char *s; int n; }
%token <s> WORD "word"
%token <n> NUM "number"
%token END 0 "end of input"
%type <s> phrase
%define parse.error verbose
%token-table
%initial-action { words_alive = 0; }
%destructor { --words_alive; free($$); } <s>
%printer { fprintf(yyo, "%s", $$); } <s>
%%
text   : %empty | text line ;
line   : phrase[p] <n>{ $$ = (int) strlen($p); }[length] ';' { printf("%s (%d)\n", $p, $length); --words_alive; free($p); }
       | NUM[count] ';' { printf("number %d\n", $count); }
       | error ';' { printf("recovered\n"); }
       ;
phrase : WORD
       | phrase[left] WORD[right] { $$ = $left; --words_alive; free($right); }
       ;
%%
static char *word(const char *from, size_t n)
{
    char *w = (char *) malloc(n + 1);
    memcpy(w, from, n);
    w[n] = '\0';
    ++words_alive;
    return w;
}

int yylex(void)
{
    size_t n = 0;
    while (*input == ' ') ++input;
    if (*input == '\0') return END;
    if (*input == '?') { ++input; return YYUNDEF; }
    if (*input >= '0' && *input <= '9') {
        yylval.n = *input++ - '0';
        return NUM;
    }
    while (input[n] >= 'a' && input[n] <= 'z') ++n;
    if (n == 0) return *input++;
    yylval.s = word(input, n);
    input += n;
    return WORD;
}

void yyerror(const char *message)
{
    printf("error: %s\n", message);
}

static void parse(const char *text)
{
    int status;
    input = text;
    status = yyparse();
    printf("status %d, %d words alive\n", status, words_alive);
}

int main(void)
{
    printf("%s %s %s\n", yytname[0], yytname[1], yytname[2]);
    parse("a b; 3; c");
    parse("a ? b; d;");
    parse("a b c");
    return 0;
}
