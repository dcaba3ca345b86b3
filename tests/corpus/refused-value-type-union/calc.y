/* calc.y -- the unit calculator: numbers with dimensions.
 *
 * Each token and nonterminal names its C type directly; the value type is
 * the union of them all.
 */

%define parse.error verbose
%define api.value.type union
%define api.pure full
%locations

%code requires {
#include "units.h"
}

%code {
int yylex(YYSTYPE *lvalp, YYLTYPE *llocp);
void yyerror(YYLTYPE *llocp, const char *msg);
}

%token <double> NUM "number"
%token <struct unit *> UNIT "unit"
%token <char *> NAME "name"
%nterm <struct quantity> exp
%nterm <struct unit *> unit

%left '+' '-'
%left '*' '/'
%precedence NEG
%right '^'

%%

input:
	%empty
	| input line
	;

line:
	'\n'
	| exp '\n'		{ quantity_print(&$1); }
	| exp "in" unit '\n'	{ quantity_print_in(&$1, $3); }
	| error '\n'		{ yyerrok; }
	;

exp:
	NUM			{ $$ = quantity_scalar($1); }
	| NUM unit		{ $$ = quantity_make($1, $2); }
	| exp '+' exp		{ $$ = quantity_add(&$1, &$3, &@2); }
	| exp '-' exp		{ $$ = quantity_sub(&$1, &$3, &@2); }
	| exp '*' exp		{ $$ = quantity_mul(&$1, &$3); }
	| exp '/' exp		{ $$ = quantity_div(&$1, &$3); }
	| '-' exp %prec NEG	{ $$ = quantity_neg(&$2); }
	| exp '^' NUM		{ $$ = quantity_pow(&$1, $3); }
	| '(' exp ')'		{ $$ = $2; }
	;

unit:
	UNIT
	| unit '*' UNIT		{ $$ = unit_mul($1, $3); }
	| unit '/' UNIT		{ $$ = unit_div($1, $3); }
	| unit '^' NUM		{ $$ = unit_pow($1, $3); }
	;

%%
