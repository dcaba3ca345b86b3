/* sel.y -- CSS selector grammar of the style engine.
 *
 * The grammar is LR(1) but not LALR(1) (the combinators and the descendant
 * blank share lookaheads), so it asks for canonical tables.
 */

%{
#include <stdio.h>
#include "selector.h"
int yylex(void);
void yyerror(const char *);
%}

%define lr.type canonical-lr
%define lr.keep-unreachable-state true

%union { char *str; struct selector *sel; struct simple *simple; }

%token <str> IDENT HASH STRING CLASS
%token S "whitespace" INCLUDES "~=" DASHMATCH "|=" PREFIXMATCH "^=" SUFFIXMATCH "$="
%type <sel> selector_group selector
%type <simple> simple_selector sequence attrib pseudo

%%

selector_group:
	selector			{ $$ = $1; }
	| selector_group ',' opt_s selector	{ $$ = sel_append($1, $4); }
	;

selector:
	sequence			{ $$ = sel_new($1); }
	| selector combinator sequence	{ $$ = sel_combine($1, $<str>2, $3); }
	;

combinator:
	'+' opt_s | '>' opt_s | '~' opt_s | S
	;

opt_s: %empty | opt_s S ;

sequence:
	simple_selector
	| sequence simple_selector	{ $$ = simple_append($1, $2); }
	;

simple_selector:
	IDENT				{ $$ = simple_type($1); }
	| '*'				{ $$ = simple_type(NULL); }
	| HASH				{ $$ = simple_id($1); }
	| CLASS				{ $$ = simple_class($1); }
	| attrib
	| pseudo
	;

attrib:
	'[' opt_s IDENT opt_s ']'	{ $$ = simple_attr($3, 0, NULL); }
	| '[' opt_s IDENT opt_s "~=" opt_s STRING opt_s ']'	{ $$ = simple_attr($3, '~', $7); }
	| '[' opt_s IDENT opt_s "|=" opt_s STRING opt_s ']'	{ $$ = simple_attr($3, '|', $7); }
	;

pseudo:
	':' IDENT			{ $$ = simple_pseudo($2, NULL); }
	| ':' IDENT '(' opt_s IDENT opt_s ')'	{ $$ = simple_pseudo($2, $5); }
	;

%%
