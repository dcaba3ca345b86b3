/* cdecl.y - statements of the C subset of the analyser.
 *
 * "T (x);" is a declaration when T names a type and an expression
 * statement otherwise; the parser keeps both readings until the symbol
 * table decides, and the %dprec below orders them when both survive.
 */

%define api.pure full
%locations
%define parse.error verbose
%expect-rr 1
%glr-parser

%code requires {
#include "tree.h"
}

%union {
	struct tree *tree;
	char *name;
}

%token <name> ID TYPENAME
%token <tree> CONSTANT
%type <tree> stmt expr decl declarator

%destructor { tree_free($$); } <tree>
%destructor { free($$); } <name>

%left '+' '-'
%left '*' '/'

%%

prog:
	%empty
	| prog stmt		{ tree_emit($2); }
	;

stmt:
	expr ';'  %dprec 1	{ $$ = $1; }
	| decl    %dprec 2	{ $$ = $1; }
	;

expr:
	ID			{ $$ = tree_name($1); }
	| TYPENAME '(' expr ')'	{ $$ = tree_cast($1, $3); }
	| CONSTANT
	| expr '+' expr		{ $$ = tree_binary('+', $1, $3); }
	| expr '-' expr		{ $$ = tree_binary('-', $1, $3); }
	| expr '*' expr		{ $$ = tree_binary('*', $1, $3); }
	| expr '/' expr		{ $$ = tree_binary('/', $1, $3); }
	| '(' expr ')'		{ $$ = $2; }
	;

decl:
	TYPENAME declarator ';'	{ $$ = tree_decl($1, $2); }
	| TYPENAME declarator '=' expr ';'
				{ $$ = tree_init($1, $2, $4); }
	;

declarator:
	ID			{ $$ = tree_name($1); }
	| '(' declarator ')'	{ $$ = $2; }
	| '*' declarator	{ $$ = tree_pointer($2); }
	;

%%
