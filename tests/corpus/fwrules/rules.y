/*
 * rules.y -- the ruleset language of the packet filter daemon.
 *
 * Tables hold chains, chains hold rules, rules are a list of matches and a
 * verdict.  The parser is reentrant and is given the daemon's context, the
 * scanner and its own state; a location is a line and a span of columns of
 * one file, so the program defines how spans combine.
 */

%define api.pure
%locations
%define api.location.type {struct location}
%parse-param {struct fw_ctx *fw} {void *scanner} {struct parser_state *state}
%lex-param {scanner}
%error-verbose
%define parse.lac full
%define api.header.include {"rules.tab.h"}

%code top {
#define _POSIX_C_SOURCE 200809L
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
}

%code requires {
#include "fw.h"

struct location {
	const char *file;
	int line, last_line;
	int first_col, last_col;
};

/* a span from the first symbol's start to the last one's end */
#define YYLLOC_DEFAULT(Current, Rhs, N)					\
	do {								\
		if (N) {						\
			(Current).file = YYRHSLOC(Rhs, 1).file;		\
			(Current).line = YYRHSLOC(Rhs, 1).line;		\
			(Current).first_col = YYRHSLOC(Rhs, 1).first_col;	\
			(Current).last_line = YYRHSLOC(Rhs, N).last_line;	\
			(Current).last_col = YYRHSLOC(Rhs, N).last_col;	\
		} else {						\
			(Current) = YYRHSLOC(Rhs, 0);			\
			(Current).line = (Current).last_line;		\
			(Current).first_col = (Current).last_col;	\
		}							\
	} while (0)
}

%code provides {
int yylex(YYSTYPE *lvalp, YYLTYPE *llocp, void *scanner);
void yyerror(YYLTYPE *loc, struct fw_ctx *fw, void *scanner, struct parser_state *state,
             const char *msg);
void fw_rule(struct fw_ctx *fw, struct rule *r, const YYLTYPE *loc);
void fw_add_rule(struct fw_ctx *fw, char *family, char *table, char *chain, struct rule *r,
                 const YYLTYPE *loc);
}

%union fw_value {
	char *string;
	unsigned long val;
	struct match *match;
	struct rule *rule;
	struct set *set;
	int verdict;
}

%token <string> STRING "string" IDENT "identifier" VARIABLE "variable"
%token <val> NUM "number"
%token <string> ADDRESS "address"
%token TABLE "table" CHAIN "chain" ADD "add" DELETE "delete" RULE "rule" DEFINE "define"
%token TYPE "type" HOOK "hook" PRIORITY "priority" POLICY "policy"
%token IP "ip" IP6 "ip6" INET "inet" TCP "tcp" UDP "udp" ICMP "icmp" META "meta" CT "ct"
%token SADDR "saddr" DADDR "daddr" SPORT "sport" DPORT "dport" IIF "iif" OIF "oif"
%token STATE "state" L4PROTO "l4proto" LIMIT "limit" RATE "rate" COUNTER "counter"
%token LOG "log" PREFIX "prefix" ACCEPT "accept" DROP "drop" REJECT "reject" JUMP "jump"
%token RETURN "return" NEWLINE "newline"
%token SECOND "second" MINUTE "minute"

%type <string> family_spec address value
%type <match> match matches
%type <rule> rule
%type <set> set_elements set_expr
%type <verdict> verdict policy_spec
%type <val> time_unit

%destructor { free($$); } <string>
%destructor { match_free($$); } <match>
%destructor { rule_free($$); } <rule>
%destructor { set_free($$); } <set>

%printer { fprintf(yyo, "\"%s\" at %d:%d", $$, @$.line, @$.first_col); } <string>
%printer { fprintf(yyo, "%lu", $$); } <val>

%%

input:
	%empty
	| input line
	;

line:
	stmt_end
	| command stmt_end
	| error stmt_end		{ yyerrok; state->errors++; }
	;

stmt_end:
	"newline"
	| ';'
	;

command:
	table_block
	| "define" IDENT '=' value	{ fw_define(fw, $2, $4); }
	| "add" "rule" family_spec IDENT IDENT rule
		{ fw_add_rule(fw, $3, $4, $5, $6, &@6); }
	| "delete" "table" family_spec IDENT	{ fw_delete_table(fw, $3, $4); }
	;

table_block:
	"table" family_spec IDENT '{'	{ fw_table(fw, $2, $3); }
	table_body '}'
	;

family_spec:
	%empty				{ $$ = strdup("ip"); }
	| "ip"				{ $$ = strdup("ip"); }
	| "ip6"				{ $$ = strdup("ip6"); }
	| "inet"			{ $$ = strdup("inet"); }
	;

table_body:
	%empty
	| table_body "newline"
	| table_body chain_block
	| table_body error "newline"	{ yyerrok; state->errors++; }
	;

chain_block:
	"chain" IDENT '{'		{ fw_chain(fw, $2); }
	chain_body '}'
	;

chain_body:
	%empty
	| chain_body stmt_end
	| chain_body hook_spec stmt_end
	| chain_body "policy" policy_spec stmt_end	{ fw_policy(fw, $3); }
	| chain_body rule stmt_end	{ fw_rule(fw, $2, &@2); }
	| chain_body error stmt_end	{ yyerrok; state->errors++; }
	;

hook_spec:
	"type" IDENT "hook" IDENT "priority" NUM
		{ fw_hook(fw, $2, $4, (long) $6); }
	| "type" IDENT "hook" IDENT "priority" '-' NUM
		{ fw_hook(fw, $2, $4, -(long) $7); }
	;

policy_spec:
	"accept"			{ $$ = V_ACCEPT; }
	| "drop"			{ $$ = V_DROP; }
	;

rule:
	matches verdict			{ $$ = rule_new($1, $2, NULL); }
	| matches "jump" IDENT		{ $$ = rule_new($1, V_JUMP, $3); }
	| verdict			{ $$ = rule_new(NULL, $1, NULL); }
	;

matches:
	match
	| matches match			{ $$ = match_append($1, $2); }
	;

match:
	"ip" "saddr" set_expr		{ $$ = match_new("ip saddr", $3); }
	| "ip" "daddr" set_expr		{ $$ = match_new("ip daddr", $3); }
	| "tcp" "dport" set_expr	{ $$ = match_new("tcp dport", $3); }
	| "tcp" "sport" set_expr	{ $$ = match_new("tcp sport", $3); }
	| "udp" "dport" set_expr	{ $$ = match_new("udp dport", $3); }
	| "iif" value			{ $$ = match_new("iif", set_one($2)); }
	| "oif" value			{ $$ = match_new("oif", set_one($2)); }
	| "ct" "state" set_expr		{ $$ = match_new("ct state", $3); }
	| "meta" "l4proto" set_expr	{ $$ = match_new("meta l4proto", $3); }
	| "counter"			{ $$ = match_new("counter", NULL); }
	| "log"				{ $$ = match_new("log", NULL); }
	| "log" "prefix" STRING		{ $$ = match_new("log prefix", set_one($3)); }
	| "limit" "rate" NUM '/' time_unit
		{
			char buf[48];
			snprintf(buf, sizeof buf, "%lu/%s", $3, $5 == 1 ? "second" : "minute");
			$$ = match_new("limit rate", set_one(strdup(buf)));
		}
	;

time_unit:
	"second"			{ $$ = 1; }
	| "minute"			{ $$ = 60; }
	;

set_expr:
	value				{ $$ = set_one($1); }
	| value '-' value		{ $$ = set_range($1, $3); }
	| '{' set_elements '}'		{ $$ = $2; }
	| set_elements[list] ',' value
		{
			/* a bare list: established,related */
			$$ = set_add($list, $value);
		}
	;

set_elements:
	value				{ $$ = set_one($1); }
	| set_elements ',' value	{ $$ = set_add($1, $3); }
	| set_elements ',' "newline" value	{ $$ = set_add($1, $4); }
	;

verdict:
	"accept"			{ $$ = V_ACCEPT; }
	| "drop"			{ $$ = V_DROP; }
	| "reject"			{ $$ = V_REJECT; }
	| "return"			{ $$ = V_RETURN; }
	;

value:
	address
	| IDENT
	| STRING
	| NUM
		{
			char buf[24];
			snprintf(buf, sizeof buf, "%lu", $1);
			$$ = strdup(buf);
		}
	| VARIABLE
		{
			const char *v = fw_lookup(fw, $1);
			if (v == NULL) {
				yyerror(&@1, fw, scanner, state, "undefined variable");
				free($1);
				YYERROR;
			}
			free($1);
			$$ = strdup(v);
		}
	| "tcp"				{ $$ = strdup("tcp"); }
	| "udp"				{ $$ = strdup("udp"); }
	| "icmp"			{ $$ = strdup("icmp"); }
	;

address:
	ADDRESS
	;

%%
