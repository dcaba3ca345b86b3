/*
 * dtparse.y - grammar of device tree sources
 *
 * The tree is built bottom up: properties, then the subnodes of a node, then
 * the node.  Every piece keeps the place it came from (file, line, column)
 * for the checks that run on the finished tree.
 */

%locations
%define parse.error verbose

%code requires {
#include <stdint.h>
#include "dtree.h"
}

%{
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int yylex(void);
void yyerror(char const *msg);
%}

%code {
void dt_error_at(const YYLTYPE *loc, const char *msg);
}

%union {
	char *name;
	char *text;
	uint64_t integer;
	struct property *prop;
	struct node *node;
	struct reserve *reserve;
}

%token T_V1 "/dts-v1/" T_PLUGIN "/plugin/" T_MEMRESERVE "/memreserve/"
%token T_DEL_PROP "/delete-property/" T_DEL_NODE "/delete-node/" T_BITS "/bits/"
%token T_LSHIFT "<<" T_RSHIFT ">>" T_LE "<=" T_GE ">=" T_EQ "==" T_NE "!="
%token T_AND "&&" T_OR "||"
%token <name> T_NAME "node or property name" T_LABEL "label" T_REF "reference"
%token <integer> T_NUMBER "number" T_CHAR "character literal" T_BYTE "byte"
%token <text> T_STRING "string"

%type <prop> proplist propdef
%type <node> nodedef subnodes subnode devicetree
%type <reserve> memreserves memreserve
%type <text> propdata propdataprefix arrayprefix bytestring
%type <integer> integer_prim integer_expr integer_trinary integer_or integer_and
%type <integer> integer_bitor integer_bitxor integer_bitand integer_eq integer_rela
%type <integer> integer_shift integer_add integer_mul integer_unary

%destructor { free($$); } <name> <text>
%destructor { props_free($$); } <prop>
%destructor { nodes_free($$); } <node>
%destructor { reserves_free($$); } <reserve>

%initial-action {
	@$.file = "<input>";
	@$.first_line = @$.last_line = 1;
	@$.first_column = @$.last_column = 1;
}

%%

sourcefile:
	header memreserves devicetree
		{
			the_dts.reserves = $2;
			the_dts.root = $3;
		}
	;

header:
	"/dts-v1/" ';'
	| "/dts-v1/" ';' "/plugin/" ';'	{ the_dts.plugin = 1; }
	;

memreserves:
	%empty				{ $$ = NULL; }
	| memreserve memreserves	{ $$ = $1; $$->next = $2; }
	;

memreserve:
	"/memreserve/" integer_prim integer_prim ';'
		{
			$$ = (struct reserve *) calloc(1, sizeof *$$);
			$$->address = $2;
			$$->size = $3;
		}
	| T_LABEL memreserve		{ $$ = $2; free($1); }
	;

devicetree:
	'/' nodedef			{ $$ = node_named($2, xstrdup("")); }
	| devicetree '/' nodedef	{ $$ = node_merge($1, $3); }
	| devicetree T_LABEL T_REF nodedef
		{
			struct node *target = node_find_label($1, $3);
			if (target == NULL) {
				dt_error_at(&@3, "label or path not found");
				nodes_free($4);
			} else {
				$4->labels = label_add($4->labels, $2);
				$2 = NULL;
				node_merge(target, $4);
			}
			free($2);
			free($3);
			$$ = $1;
		}
	| devicetree T_REF nodedef
		{
			struct node *target = node_find_label($1, $2);
			if (target == NULL) {
				dt_error_at(&@2, "label or path not found");
				nodes_free($3);
			} else {
				node_merge(target, $3);
			}
			free($2);
			$$ = $1;
		}
	| devicetree "/delete-node/" T_REF ';'
		{
			struct node *target = node_find_label($1, $3);
			if (target != NULL)
				target->deleted = 1;
			free($3);
			$$ = $1;
		}
	;

nodedef:
	'{' proplist subnodes '}' ';'	{ $$ = node_new($2, $3, @$); }
	;

proplist:
	%empty				{ $$ = NULL; }
	| proplist propdef		{ $$ = prop_append($1, $2); }
	;

propdef:
	T_NAME '=' propdata ';'		{ $$ = prop_new($1, $3, @1); }
	| T_NAME ';'			{ $$ = prop_new($1, NULL, @1); }
	| "/delete-property/" T_NAME ';'
		{
			$$ = prop_new($2, NULL, @2);
			$$->deleted = 1;
		}
	| T_LABEL propdef
		{
			$$ = $2;
			if ($$ != NULL)
				$$->labels = label_add($$->labels, $1);
			else
				free($1);
		}
	| error ';'			{ $$ = NULL; }
	;

propdata:
	propdataprefix T_STRING
		{ $$ = strjoin(strjoin(strjoin($1, "\""), $2), "\""); free($2); }
	| propdataprefix arrayprefix '>'	{ $$ = strjoin(strjoin($1, $2), ">"); free($2); }
	| propdataprefix '[' bytestring ']'
		{ $$ = strjoin(strjoin(strjoin($1, "["), $3), "]"); free($3); }
	| propdataprefix T_REF		{ $$ = strjoin(strjoin($1, "&"), $2); free($2); }
	| propdata T_LABEL		{ $$ = $1; free($2); }
	;

propdataprefix:
	%empty				{ $$ = xstrdup(""); }
	| propdata ','			{ $$ = strjoin($1, ", "); }
	| propdataprefix T_LABEL	{ $$ = $1; free($2); }
	;

arrayprefix:
	"/bits/" T_NUMBER '<'
		{
			char buf[32];
			if ($2 != 8 && $2 != 16 && $2 != 32 && $2 != 64) {
				dt_error_at(&@2, "cells must be 8, 16, 32 or 64 bits");
				YYERROR;
			}
			sprintf(buf, "/bits/ %d <", (int) $2);
			$$ = xstrdup(buf);
		}
	| '<'				{ $$ = xstrdup("<"); }
	| arrayprefix integer_prim
		{
			char buf[32];
			sprintf(buf, "%s0x%llx", $1[strlen($1) - 1] == '<' ? "" : " ", (unsigned long long) $2);
			$$ = strjoin($1, buf);
		}
	| arrayprefix T_REF
		{
			$$ = strjoin(strjoin($1, $1[strlen($1) - 1] == '<' ? "&" : " &"), $2);
			free($2);
		}
	| arrayprefix T_LABEL		{ $$ = $1; free($2); }
	;

integer_prim:
	T_NUMBER
	| T_CHAR
	| '(' integer_expr ')'		{ $$ = $2; }
	;

integer_expr:
	integer_trinary
	;

integer_trinary:
	integer_or
	| integer_or '?' integer_expr ':' integer_trinary	{ $$ = $1 ? $3 : $5; }
	;

integer_or:
	integer_and
	| integer_or "||" integer_and	{ $$ = $1 || $3; }
	;

integer_and:
	integer_bitor
	| integer_and "&&" integer_bitor	{ $$ = $1 && $3; }
	;

integer_bitor:
	integer_bitxor
	| integer_bitor '|' integer_bitxor	{ $$ = $1 | $3; }
	;

integer_bitxor:
	integer_bitand
	| integer_bitxor '^' integer_bitand	{ $$ = $1 ^ $3; }
	;

integer_bitand:
	integer_eq
	| integer_bitand '&' integer_eq	{ $$ = $1 & $3; }
	;

integer_eq:
	integer_rela
	| integer_eq "==" integer_rela	{ $$ = $1 == $3; }
	| integer_eq "!=" integer_rela	{ $$ = $1 != $3; }
	;

integer_rela:
	integer_shift
	| integer_rela '<' integer_shift	{ $$ = $1 < $3; }
	| integer_rela '>' integer_shift	{ $$ = $1 > $3; }
	| integer_rela "<=" integer_shift	{ $$ = $1 <= $3; }
	| integer_rela ">=" integer_shift	{ $$ = $1 >= $3; }
	;

integer_shift:
	integer_shift "<<" integer_add	{ $$ = $1 << $3; }
	| integer_shift ">>" integer_add	{ $$ = $1 >> $3; }
	| integer_add
	;

integer_add:
	integer_add '+' integer_mul	{ $$ = $1 + $3; }
	| integer_add '-' integer_mul	{ $$ = $1 - $3; }
	| integer_mul
	;

integer_mul:
	integer_mul '*' integer_unary	{ $$ = $1 * $3; }
	| integer_mul '/' integer_unary
		{
			if ($3 == 0) {
				dt_error_at(&@3, "division by zero");
				$$ = 0;
			} else {
				$$ = $1 / $3;
			}
		}
	| integer_mul '%' integer_unary	{ $$ = $3 ? $1 % $3 : 0; }
	| integer_unary
	;

integer_unary:
	integer_prim
	| '-' integer_unary		{ $$ = -$2; }
	| '~' integer_unary		{ $$ = ~$2; }
	| '!' integer_unary		{ $$ = !$2; }
	;

bytestring:
	%empty				{ $$ = xstrdup(""); }
	| bytestring T_BYTE
		{
			char buf[4];
			sprintf(buf, "%s%02x", $1[0] ? " " : "", (unsigned) $2 & 0xff);
			$$ = strjoin($1, buf);
		}
	| bytestring T_LABEL		{ $$ = $1; free($2); }
	;

subnodes:
	%empty				{ $$ = NULL; }
	| subnode subnodes		{ $$ = node_chain($1, $2); }
	| subnode propdef
		{
			dt_error_at(&@2, "properties must precede subnodes");
			nodes_free($1);
			props_free($2);
			YYERROR;
		}
	;

subnode:
	T_NAME nodedef			{ $$ = node_named($2, $1); }
	| "/delete-node/" T_NAME ';'
		{
			$$ = node_named(node_new(NULL, NULL, @2), $2);
			$$->deleted = 1;
		}
	| T_LABEL subnode		{ $$ = $2; $$->labels = label_add($$->labels, $1); }
	;

%%
