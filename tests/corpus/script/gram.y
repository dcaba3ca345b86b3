/*
** gram.y -- grammar of the embedded scripting language
**
** The parser builds a tree for the whole chunk; the interpreter in interp.c
** runs it.  Each value on the parser stack is a struct value, whose members
** are named by the tags below.
*/

%code requires {
#include "ast.h"

struct value {
	double num;
	char *str;
	struct ast *node;
	struct ast_list *list;
	int depth;
};
}

%define api.value.type {struct value}
%expect 1	/* the else of an if inside an if */

%code provides {
struct ast *script_parse(const char *text);

/* lex.c */
extern YYSTYPE yylval;
int yylex(void);
void yyerror(const char *msg);
void lex_begin(const char *text);
}

%code {
#include <stdio.h>
#include <stdlib.h>
#include <string.h>


static struct ast *chunk;
static int loop_depth;		/* of the loops around the statement being read */
static int function_depth;
}

%token <num> NUMBER
%token <str> NAME STRING
%token IF ELSE WHILE FOR FUNCTION RETURN BREAK CONTINUE LOCAL PRINT NIL TRUE FALSE
%token EQ NE LE GE AND OR CONCAT INC DEC ADD_ASSIGN SUB_ASSIGN

%type <node> stmt simple_stmt block expr opt_expr primary call lvalue function_def
%type <node> for_init else_part
%type <list> stmts args opt_args exprs params opt_params

%destructor { ast_free($$); } <node>
%destructor { list_free($$); } <list>
%destructor { free($$); } <str>

%right '=' ADD_ASSIGN SUB_ASSIGN
%right '?' ':'
%left OR
%left AND
%nonassoc EQ NE
%nonassoc '<' '>' LE GE
%left CONCAT
%left '+' '-'
%left '*' '/' '%'
%precedence NEG '!' '#'
%right '^'
%precedence INC DEC
%precedence '(' '['

%%

chunk:
	stmts			{ chunk = ast_block($1); }
	;

stmts:
	%empty			{ $$ = NULL; }
	| stmts stmt		{ $$ = ast_append($1, $2); }
	;

stmt:
	simple_stmt ';'
	| block
	| IF '(' expr ')' stmt else_part
				{ $$ = ast_new(A_IF, $3, $5, $6); }
	| WHILE '(' expr ')' <depth>{ $$ = loop_depth++; } stmt
				{ loop_depth = $5; $$ = ast_new(A_WHILE, $3, $6, NULL); }
	| FOR '(' for_init ';' opt_expr ';' opt_expr ')' <depth>{ $$ = loop_depth++; } stmt[body]
		{
			loop_depth = $9;
			$$ = ast_new(A_FOR, $for_init, $5, ast_new(A_SEQ, $body, $7, NULL));
		}
	| function_def
	| error ';'		{ $$ = ast_new(A_SEQ, NULL, NULL, NULL); }
	;

else_part:
	%empty			{ $$ = NULL; }
	| ELSE stmt		{ $$ = $2; }
	;

simple_stmt:
	%empty			{ $$ = ast_new(A_SEQ, NULL, NULL, NULL); }
	| expr			{ $$ = ast_new(A_EXPR, $1, NULL, NULL); }
	| LOCAL NAME		{ $$ = ast_name(A_LOCAL, $2, NULL); }
	| LOCAL NAME '=' expr	{ $$ = ast_name(A_LOCAL, $2, $4); }
	| PRINT exprs		{ $$ = ast_list(A_PRINT, $2); }
	| RETURN opt_expr
		{
			if (function_depth == 0) {
				yyerror("return outside a function");
				ast_free($2);
				YYERROR;
			}
			$$ = ast_new(A_RETURN, $2, NULL, NULL);
		}
	| BREAK
		{
			if (loop_depth == 0) {
				yyerror("break outside a loop");
				YYERROR;
			}
			$$ = ast_new(A_BREAK, NULL, NULL, NULL);
		}
	| CONTINUE
		{
			if (loop_depth == 0) {
				yyerror("continue outside a loop");
				YYERROR;
			}
			$$ = ast_new(A_CONTINUE, NULL, NULL, NULL);
		}
	;

for_init:
	%empty			{ $$ = NULL; }
	| expr
	| LOCAL NAME '=' expr	{ $$ = ast_name(A_LOCAL, $2, $4); }
	;

block:
	'{' stmts '}'		{ $$ = ast_block($2); }
	;

function_def:
	FUNCTION NAME[name] <node>{
			$$ = ast_name(A_FUNCTION, $name, NULL);
			function_depth++;
			$<depth>$ = 0;
		}[fn]
	'(' opt_params[params] ')'
	<depth>{ $$ = loop_depth; loop_depth = 0; }[saved]
	block[body]
		{
			function_depth--;
			loop_depth = $saved;
			$fn->list = $params;
			$fn->a = $body;
			$$ = $fn;
		}
	;

opt_params:
	%empty			{ $$ = NULL; }
	| params
	;

params:
	NAME			{ $$ = ast_append(NULL, ast_name(A_NAME, $1, NULL)); }
	| params ',' NAME	{ $$ = ast_append($1, ast_name(A_NAME, $3, NULL)); }
	;

opt_expr:
	%empty			{ $$ = NULL; }
	| expr
	;

exprs:
	expr			{ $$ = ast_append(NULL, $1); }
	| exprs ',' expr	{ $$ = ast_append($1, $3); }
	;

expr:
	primary
	| lvalue '=' expr	{ $$ = ast_new(A_ASSIGN, $1, $3, NULL); }
	| lvalue ADD_ASSIGN expr
				{ $$ = ast_new(A_ASSIGN, $1, ast_new(A_ADD, ast_copy($1), $3, NULL), NULL); }
	| lvalue SUB_ASSIGN expr
				{ $$ = ast_new(A_ASSIGN, $1, ast_new(A_SUB, ast_copy($1), $3, NULL), NULL); }
	| expr '?' expr ':' expr	{ $$ = ast_new(A_COND, $1, $3, $5); }
	| expr OR expr		{ $$ = ast_new(A_OR, $1, $3, NULL); }
	| expr AND expr		{ $$ = ast_new(A_AND, $1, $3, NULL); }
	| expr EQ expr		{ $$ = ast_new(A_EQ, $1, $3, NULL); }
	| expr NE expr		{ $$ = ast_new(A_NE, $1, $3, NULL); }
	| expr '<' expr		{ $$ = ast_new(A_LT, $1, $3, NULL); }
	| expr '>' expr		{ $$ = ast_new(A_LT, $3, $1, NULL); }
	| expr LE expr		{ $$ = ast_new(A_LE, $1, $3, NULL); }
	| expr GE expr		{ $$ = ast_new(A_LE, $3, $1, NULL); }
	| expr CONCAT expr	{ $$ = ast_new(A_CONCAT, $1, $3, NULL); }
	| expr '+' expr		{ $$ = ast_new(A_ADD, $1, $3, NULL); }
	| expr '-' expr		{ $$ = ast_new(A_SUB, $1, $3, NULL); }
	| expr '*' expr		{ $$ = ast_new(A_MUL, $1, $3, NULL); }
	| expr '/' expr		{ $$ = ast_new(A_DIV, $1, $3, NULL); }
	| expr '%' expr		{ $$ = ast_new(A_MOD, $1, $3, NULL); }
	| expr '^' expr		{ $$ = ast_new(A_POW, $1, $3, NULL); }
	| '-' expr %prec NEG	{ $$ = ast_new(A_NEG, $2, NULL, NULL); }
	| '!' expr		{ $$ = ast_new(A_NOT, $2, NULL, NULL); }
	| '#' expr		{ $$ = ast_new(A_LEN, $2, NULL, NULL); }
	| INC lvalue		{ $$ = ast_new(A_ASSIGN, $2, ast_new(A_ADD, ast_copy($2), ast_num(1), NULL), NULL); }
	| DEC lvalue		{ $$ = ast_new(A_ASSIGN, $2, ast_new(A_SUB, ast_copy($2), ast_num(1), NULL), NULL); }
	| lvalue INC		{ $$ = ast_new(A_POSTINC, $1, ast_num(1), NULL); }
	| lvalue DEC		{ $$ = ast_new(A_POSTINC, $1, ast_num(-1), NULL); }
	| FUNCTION '(' opt_params[params] ')'
		<node>{ function_depth++; $$ = ast_name(A_FUNCTION, NULL, NULL); }[fn]
		block[body]
		{
			function_depth--;
			$fn->list = $params;
			$fn->a = $body;
			$$ = $fn;
		}
	;

primary:
	NUMBER			{ $$ = ast_num($1); }
	| STRING		{ $$ = ast_str($1); }
	| NIL			{ $$ = ast_new(A_NIL, NULL, NULL, NULL); }
	| TRUE			{ $$ = ast_num(1); }
	| FALSE			{ $$ = ast_num(0); }
	| lvalue
	| call
	| '(' expr ')'		{ $$ = $2; }
	| '[' opt_args ']'	{ $$ = ast_list(A_ARRAY, $2); }
	;

lvalue:
	NAME			{ $$ = ast_name(A_NAME, $1, NULL); }
	| primary '[' expr ']'	{ $$ = ast_new(A_INDEX, $1, $3, NULL); }
	;

call:
	primary '(' opt_args ')'
				{ $$ = ast_new(A_CALL, $1, NULL, NULL); $$->list = $3; }
	;

opt_args:
	%empty			{ $$ = NULL; }
	| args
	;

args:
	expr			{ $$ = ast_append(NULL, $1); }
	| args ',' expr		{ $$ = ast_append($1, $3); }
	;

%%

struct ast *script_parse(const char *text)
{
	lex_begin(text);
	chunk = NULL;
	loop_depth = function_depth = 0;
	if (yyparse() != 0 || yynerrs != 0) {
		ast_free(chunk);
		return NULL;
	}
	return chunk;
}
