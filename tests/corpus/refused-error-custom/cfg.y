/*
 * cfg.y - the rule file grammar of the intrusion detector.
 *
 * Syntax errors are reported by yyreport_syntax_error below, which lists
 * the tokens that could have come in the words of the rule language.
 */

%code requires {
#include "rules.h"
}

%define api.pure full
%define api.prefix {rule_}
%locations
%parse-param {struct rule_ctx *ctx}
%lex-param {struct rule_ctx *ctx}
%define parse.error custom

%union {
	char *str;
	unsigned long num;
	struct rule *rule;
	struct match *match;
}

%token <str> STRING "string" WORD "word"
%token <num> NUMBER "number"
%token ALERT "alert" DROP "drop" PASS "pass" ANY "any" ARROW "->" BOTH "<>"
%type <rule> rule
%type <match> options option_list option

%destructor { free($$); } <str>

%%

rules:
	%empty
	| rules rule		{ rule_add(ctx, $2); }
	| rules error ';'	{ yyerrok; }
	;

rule:
	action WORD addr port direction addr port '(' options ')'
		{ $$ = rule_new($<num>1, $2, &@$); rule_set_options($$, $9); }
	;

action: "alert" | "drop" | "pass" ;
addr: "any" | WORD | '!' WORD ;
port: "any" | NUMBER | '[' NUMBER ':' NUMBER ']' ;
direction: "->" | "<>" ;

options:
	%empty			{ $$ = NULL; }
	| option_list
	;

option_list:
	option ';'		{ $$ = $1; }
	| option_list option ';'	{ $$ = match_append($1, $2); }
	;

option:
	WORD ':' STRING		{ $$ = match_new($1, $3); }
	| WORD ':' NUMBER	{ $$ = match_number($1, $3); }
	| WORD			{ $$ = match_new($1, NULL); }
	;

%%

static int
yyreport_syntax_error(const yypcontext_t *yyctx, struct rule_ctx *ctx)
{
	enum { TOKENMAX = 5 };
	yysymbol_kind_t expected[TOKENMAX];
	int n = yypcontext_expected_tokens(yyctx, expected, TOKENMAX);
	YYLTYPE *loc = yypcontext_location(yyctx);
	rule_report(ctx, loc, yysymbol_name(yypcontext_token(yyctx)), n, expected);
	return 0;
}
