/* formula.y -- cell formulas of the sheet calculator.
 *
 * A sheet is a list of assignments, one a line: "B2 = A1 * 2 + SUM(A1:A3)".
 * Each formula is evaluated when its line is read, over the cells assigned
 * before it.
 */

%require "3.2"
%define parse.error detailed
%define parse.trace
%debug
%verbose
%define api.token.prefix {TOK_}
%expect 0

%code requires {
#include "cells.h"
}

%code {
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int yylex(void);
void yyerror(const char *msg);

static struct cell_value apply(const char *name, struct arg_list *args);
static struct cell_value number(double n);
static struct cell_value arith(int op, struct cell_value a, struct cell_value b);
static struct cell_value compare(int op, struct cell_value a, struct cell_value b);
static struct cell_value join(struct cell_value a, struct cell_value b);
}

%union {
	double num;
	char *text;
	int cell;
	struct cell_value val;
	struct arg_list *args;
}

%token <num> NUM 300 "number"
%token <text> STRING "string"
%token <text> NAME "function name"
%token <cell> CELL "cell"
%token TRUE "TRUE" FALSE "FALSE"
%token LE "<=" GE ">=" NE "<>"

%nterm <val> expr
%nterm <args> args arg_list
%type assignment line

%destructor { free($$); } <text>
%destructor { value_free(&$$); } <val>
%destructor { args_free($$); } <args>

%printer { fprintf(yyo, "%g", $$); } <num>
%printer { fprintf(yyo, "%s%d", column_name($$), $$ % 1000); } <cell>
%printer { value_print(yyo, &$$); } <val>

%nonassoc '=' '<' '>' "<=" ">=" "<>"
%left '&'
%left '+' '-'
%left '*' '/'
%precedence NEG
%right '^'
%precedence '%'

%%

sheet:
	%empty
	| sheet line
	;

line:
	'\n'
	| assignment '\n'
	| error '\n'		{ yyerrok; }
	;

assignment:
	CELL[target] '=' expr[value]
		{
			cell_set($target, $value);
			printf("%s%d = ", column_name($target), $target % 1000);
			value_print(stdout, &$value);
			putchar('\n');
		}
	;

expr:
	NUM			{ $$ = number($1); }
	| STRING		{ $$.kind = V_TEXT; $$.text = $1; $$.num = 0; }
	| TRUE			{ $$ = number(1); $$.kind = V_BOOL; }
	| FALSE			{ $$ = number(0); $$.kind = V_BOOL; }
	| CELL			{ $$ = cell_get($1); }
	| NAME '(' args ')'	{ $$ = apply($1, $3); free($1); args_free($3); }
	| '(' expr ')'		{ $$ = $2; }
	| expr '+' expr		{ $$ = arith('+', $1, $3); }
	| expr '-' expr		{ $$ = arith('-', $1, $3); }
	| expr '*' expr		{ $$ = arith('*', $1, $3); }
	| expr '/' expr		{ $$ = arith('/', $1, $3); }
	| expr '^' expr		{ $$ = arith('^', $1, $3); }
	| expr '&' expr		{ $$ = join($1, $3); }
	| expr '=' expr		{ $$ = compare('=', $1, $3); }
	| expr "<>" expr	{ $$ = compare('!', $1, $3); }
	| expr '<' expr		{ $$ = compare('<', $1, $3); }
	| expr '>' expr		{ $$ = compare('>', $1, $3); }
	| expr "<=" expr	{ $$ = compare('l', $1, $3); }
	| expr ">=" expr	{ $$ = compare('g', $1, $3); }
	| '-' expr %prec NEG	{ $$ = arith('-', number(0), $2); }
	| '+' expr %prec NEG	{ $$ = $2; }
	| expr '%'		{ $$ = arith('/', $1, number(100)); }
	;

args:
	%empty			{ $$ = NULL; }
	| arg_list
	;

arg_list:
	expr			{ $$ = args_add(NULL, $1); }
	| CELL[from] ':' CELL[to]	{ $$ = args_range(NULL, $from, $to); }
	| arg_list ',' expr	{ $$ = args_add($1, $3); }
	| arg_list ',' CELL[from] ':' CELL[to]	{ $$ = args_range($1, $from, $to); }
	;

%%

static const char *input;
static int lineno = 1;		/* of the last token read */
static int newline;		/* the last token ended a line */

void yyerror(const char *msg)
{
	printf("line %d: %s\n", lineno, msg);
}

int yylex(void)
{
	int c;

	lineno += newline;
	newline = 0;
	while (*input == ' ' || *input == '\t')
		input++;
	c = (unsigned char) *input;
	if (c == '\0')
		return TOK_YYEOF;
	if (c == '\n') {
		input++;
		newline = 1;
		return '\n';
	}
	if ((c >= '0' && c <= '9') || c == '.') {
		char *end;
		yylval.num = strtod(input, &end);
		input = end;
		return TOK_NUM;
	}
	if (c == '"') {
		const char *end = strchr(input + 1, '"');
		size_t n;
		if (end == NULL)
			end = input + strlen(input);
		n = (size_t) (end - input - 1);
		yylval.text = (char *) malloc(n + 1);
		memcpy(yylval.text, input + 1, n);
		yylval.text[n] = '\0';
		input = *end ? end + 1 : end;
		return TOK_STRING;
	}
	if (c >= 'A' && c <= 'Z') {
		const char *start = input;
		size_t n;
		while (*input >= 'A' && *input <= 'Z')
			input++;
		n = (size_t) (input - start);
		if (n <= 2 && *input >= '1' && *input <= '9') {
			int column = start[0] - 'A' + 1;
			if (n == 2)
				column = column * 26 + start[1] - 'A' + 1;
			yylval.cell = column * 1000 + (int) strtol(input, (char **) &input, 10);
			return TOK_CELL;
		}
		if (n == 4 && strncmp(start, "TRUE", 4) == 0)
			return TOK_TRUE;
		if (n == 5 && strncmp(start, "FALSE", 5) == 0)
			return TOK_FALSE;
		yylval.text = (char *) malloc(n + 1);
		memcpy(yylval.text, start, n);
		yylval.text[n] = '\0';
		return TOK_NAME;
	}
	input++;
	if (c == '<' && *input == '=')
		return input++, TOK_LE;
	if (c == '>' && *input == '=')
		return input++, TOK_GE;
	if (c == '<' && *input == '>')
		return input++, TOK_NE;
	return c;
}

static struct cell_value number(double n)
{
	struct cell_value v;
	v.kind = V_NUMBER;
	v.num = n;
	v.text = NULL;
	return v;
}

static struct cell_value error_value(const char *code)
{
	struct cell_value v = number(0);
	v.kind = V_ERROR;
	v.text = (char *) malloc(strlen(code) + 1);
	strcpy(v.text, code);
	return v;
}

static struct cell_value arith(int op, struct cell_value a, struct cell_value b)
{
	struct cell_value r;

	if (a.kind == V_ERROR || b.kind == V_ERROR) {
		r = a.kind == V_ERROR ? a : b;
		value_free(a.kind == V_ERROR ? &b : &a);
		return r;
	}
	if (a.kind == V_TEXT || b.kind == V_TEXT) {
		value_free(&a);
		value_free(&b);
		return error_value("#VALUE!");
	}
	switch (op) {
	case '+': return number(a.num + b.num);
	case '-': return number(a.num - b.num);
	case '*': return number(a.num * b.num);
	case '^': return number(pow(a.num, b.num));
	default: return b.num == 0 ? error_value("#DIV/0!") : number(a.num / b.num);
	}
}

static struct cell_value compare(int op, struct cell_value a, struct cell_value b)
{
	double d;
	struct cell_value r;

	if (a.kind == V_TEXT && b.kind == V_TEXT)
		d = strcmp(a.text, b.text);
	else
		d = a.num - b.num;
	value_free(&a);
	value_free(&b);
	switch (op) {
	case '=': r = number(d == 0); break;
	case '!': r = number(d != 0); break;
	case '<': r = number(d < 0); break;
	case '>': r = number(d > 0); break;
	case 'l': r = number(d <= 0); break;
	default: r = number(d >= 0); break;
	}
	r.kind = V_BOOL;
	return r;
}

static struct cell_value join(struct cell_value a, struct cell_value b)
{
	char buf[2][64];
	const char *s[2];
	struct cell_value r;
	struct cell_value *v[2];
	int i;

	v[0] = &a;
	v[1] = &b;
	for (i = 0; i < 2; i++) {
		if (v[i]->kind == V_TEXT || v[i]->kind == V_ERROR) {
			s[i] = v[i]->text;
		} else {
			snprintf(buf[i], sizeof buf[i], "%g", v[i]->num);
			s[i] = buf[i];
		}
	}
	r.kind = V_TEXT;
	r.num = 0;
	r.text = (char *) malloc(strlen(s[0]) + strlen(s[1]) + 1);
	strcat(strcpy(r.text, s[0]), s[1]);
	value_free(&a);
	value_free(&b);
	return r;
}

static struct cell_value apply(const char *name, struct arg_list *args)
{
	double sum = 0, best = 0;
	int count = 0, i;

	if (strcmp(name, "IF") == 0) {
		if (args == NULL || args->count != 3)
			return error_value("#N/A");
		return value_copy(&args->values[args->values[0].num != 0 ? 1 : 2]);
	}
	if (strcmp(name, "LEN") == 0) {
		if (args == NULL || args->count != 1 || args->values[0].kind != V_TEXT)
			return error_value("#VALUE!");
		return number((double) strlen(args->values[0].text));
	}
	for (i = 0; args != NULL && i < args->count; i++) {
		const struct cell_value *v = &args->values[i];
		if (v->kind == V_ERROR)
			return value_copy(v);
		if (v->kind == V_TEXT)
			continue;
		if (count == 0 || (strcmp(name, "MAX") == 0 ? v->num > best : v->num < best))
			best = v->num;
		sum += v->num;
		count++;
	}
	if (strcmp(name, "SUM") == 0)
		return number(sum);
	if (strcmp(name, "COUNT") == 0)
		return number(count);
	if (strcmp(name, "AVERAGE") == 0)
		return count ? number(sum / count) : error_value("#DIV/0!");
	if (strcmp(name, "MIN") == 0 || strcmp(name, "MAX") == 0)
		return number(best);
	return error_value("#NAME?");
}

int main(int argc, char **argv)
{
	static char text[1 << 14];
	FILE *f;
	size_t n;
	int rc;

	if (argc > 1 && strcmp(argv[1], "-t") == 0) {
		yydebug = 1;
		argc--;
		argv++;
	}
	if (argc != 2 || (f = fopen(argv[1], "r")) == NULL)
		return 2;
	n = fread(text, 1, sizeof text - 1, f);
	text[n] = '\0';
	fclose(f);
	input = text;
	rc = yyparse();
	printf("parse %d\n", rc);
	cells_free();
	return rc;
}
