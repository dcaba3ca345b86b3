/*
 * gram.y -- grammar of the template language of the documentation tool
 */

%define api.pure full
%locations
%param {struct tmpl_state *st}
%define parse.error verbose
%define lr.type ielr
%define lr.default-reduction consistent

%code requires {
struct tmpl_state;
struct tmpl_node;
}

%union {
	char *text;
	struct tmpl_node *node;
}

%token <text> TEXT NAME STRING
%token OPEN "{{" CLOSE "}}" OPEN_BLOCK "{%" CLOSE_BLOCK "%}"
%token IF ELSE ENDIF FOR IN ENDFOR INCLUDE
%type <node> template items item expr filter_chain

%%

template: items { tmpl_set_root(st, $1); } ;

items:
	%empty			{ $$ = NULL; }
	| items item		{ $$ = tmpl_append($1, $2); }
	;

item:
	TEXT			{ $$ = tmpl_text($1); }
	| "{{" expr "}}"	{ $$ = tmpl_output($2); }
	| "{%" IF expr "%}" items "{%" ENDIF "%}"
				{ $$ = tmpl_if($3, $5, NULL); }
	| "{%" IF expr "%}" items "{%" ELSE "%}" items "{%" ENDIF "%}"
				{ $$ = tmpl_if($3, $5, $9); }
	| "{%" FOR NAME IN expr "%}" items "{%" ENDFOR "%}"
				{ $$ = tmpl_for($3, $5, $7); }
	| "{%" INCLUDE STRING "%}"	{ $$ = tmpl_include(st, $3, &@3); }
	;

expr:
	NAME			{ $$ = tmpl_var($1); }
	| STRING		{ $$ = tmpl_string($1); }
	| expr '.' NAME		{ $$ = tmpl_member($1, $3); }
	| expr '|' filter_chain	{ $$ = tmpl_filter($1, $3); }
	;

filter_chain:
	NAME			{ $$ = tmpl_var($1); }
	| filter_chain '|' NAME	{ $$ = tmpl_append($1, tmpl_var($3)); }
	;

%%
