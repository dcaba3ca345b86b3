/* ldgram.y -- grammar of the linker's command language.
 *
 * Reads linker scripts: MEMORY regions, SECTIONS with their input section
 * patterns and output regions, symbol assignments and the expressions of
 * addresses.  The reader builds a description that the layout pass walks;
 * expressions are folded to numbers where they can be.
 */

%define api.prefix {ld}
%locations
%define parse.error verbose
%expect 0

%code requires {
#include "ldexp.h"
}

%code provides {
void ldlex_begin(const char *text);
int ldlex(void);
void lderror(const char *msg);
}

%union {
	long long integer;
	char *name;
	struct etree *etree;
	struct region *region;
	int flags;
}

%{
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static void where(LDLTYPE l);
%}

%token <integer> INT "integer"
%token <name> NAME "name" WILDCARD "pattern"
%token ENTRY MEMORY SECTIONS ORIGIN LENGTH PROVIDE KEEP ALIGN DEFINED SIZEOF ADDR
%token LOADADDR MAX_K MIN_K ABSOLUTE ASSERT_K OUTPUT_FORMAT OUTPUT_ARCH INCLUDE AT
%token DISCARD "/DISCARD/" SORT FILL NOLOAD
%token PLUSEQ "+=" MINUSEQ "-=" MULTEQ "*=" DIVEQ "/=" LSHIFTEQ "<<=" RSHIFTEQ ">>="
%token ANDEQ "&=" OREQ "|=" ANDAND "&&" OROR "||" EQ "==" NE "!=" LE "<=" GE ">="
%token LSHIFT "<<" RSHIFT ">>"

%type <etree> exp opt_at opt_fill
%type <region> memory_spec
%type <flags> attributes attribute_list
%type <name> region_name opt_region section_name

%destructor { free($$); } <name>
%destructor { exp_free($$); } <etree>

%right '=' "+=" "-=" "*=" "/=" "<<=" ">>=" "&=" "|="
%right '?' ':'
%left "||"
%left "&&"
%left '|'
%left '^'
%left '&'
%left "==" "!="
%left '<' "<=" '>' ">="
%left "<<" ">>"
%left '+' '-'
%left '*' '/' '%'
%right UNARY

%%

script_file:
	%empty
	| script_file script_command
	;

script_command:
	ENTRY '(' NAME ')'		{ printf("entry %s\n", $3); free($3); }
	| OUTPUT_FORMAT '(' NAME ')'	{ printf("format %s\n", $3); free($3); }
	| OUTPUT_ARCH '(' NAME ')'	{ printf("arch %s\n", $3); free($3); }
	| INCLUDE NAME			{ printf("include %s\n", $2); free($2); }
	| MEMORY '{' memory_specs '}'
	| SECTIONS '{'			{ printf("sections\n"); }
	  section_commands '}'
	| assignment end
	| ASSERT_K '(' exp ',' NAME ')' end
		{
			if (exp_fold($3) == 0) {
				where(@1);
				printf("assertion failed: %s\n", $5);
			}
			exp_free($3);
			free($5);
		}
	| ';'
	| error end			{ yyerrok; }
	;

end:
	';'
	| ','
	;

memory_specs:
	%empty
	| memory_specs memory_spec opt_comma	{ region_add($2); }
	;

opt_comma:
	%empty
	| ','
	;

memory_spec:
	NAME attributes ':' ORIGIN '=' exp ',' LENGTH '=' exp
		{
			$$ = region_new($1, $2, exp_fold($6), exp_fold($10));
			exp_free($6);
			exp_free($10);
		}
	;

attributes:
	%empty				{ $$ = 0; }
	| '(' attribute_list ')'	{ $$ = $2; }
	;

attribute_list:
	NAME				{ $$ = region_flags(0, $1); free($1); }
	| attribute_list NAME		{ $$ = region_flags($1, $2); free($2); }
	;

section_commands:
	%empty
	| section_commands section_command
	;

section_command:
	assignment end
	| section_name opt_exp_address opt_type ':' opt_at '{'
		{ section_begin($1, @1.first_line); }
	  statements '}' opt_region[vma] opt_load_region[lma] opt_fill[fill]
		{
			section_end($vma, $fill);
			free($1);
			exp_free($opt_at);
		}
	  opt_comma
	| error '}'			{ yyerrok; }
	;

section_name:
	NAME
	| "/DISCARD/"			{ $$ = xstrdup("/DISCARD/"); }
	;

opt_exp_address:
	%empty				{ section_address(NULL); }
	| exp				{ section_address($1); }
	;

/* the lexer reads "(NOLOAD)" as one word: an address may begin with '(' */
opt_type:
	%empty
	| NOLOAD			{ section_noload(); }
	;

opt_at:
	%empty				{ $$ = NULL; }
	| AT '(' exp ')'		{ $$ = $3; }
	;

opt_region:
	%empty				{ $$ = NULL; }
	| '>' region_name		{ $$ = $2; }
	;

opt_load_region:
	%empty
	| AT '>' region_name		{ printf("  load region %s\n", $3); free($3); }
	;

region_name:
	NAME
	;

opt_fill:
	%empty				{ $$ = NULL; }
	| '=' exp			{ $$ = $2; }
	;

statements:
	%empty
	| statements statement
	;

statement:
	assignment end
	| input_section
	| KEEP '(' input_section ')'	{ printf("    (kept)\n"); }
	| FILL '(' exp ')'		{ printf("    fill 0x%llx\n", exp_fold($3)); exp_free($3); }
	| ';'
	;

input_section:
	file_pattern '(' section_patterns ')'	{ printf("\n"); }
	| file_pattern			{ printf("    input file\n"); }
	;

file_pattern:
	NAME				{ printf("    %s", $1); free($1); }
	| WILDCARD			{ printf("    %s", $1); free($1); }
	| '*'				{ printf("    *"); }
	;

section_patterns:
	section_pattern
	| section_patterns section_pattern
	;

section_pattern:
	NAME				{ printf(" %s", $1); free($1); }
	| WILDCARD			{ printf(" %s", $1); free($1); }
	| '*'				{ printf(" *"); }
	| SORT '(' WILDCARD ')'		{ printf(" sorted(%s)", $3); free($3); }
	| SORT '(' NAME ')'		{ printf(" sorted(%s)", $3); free($3); }
	;

assignment:
	NAME '=' exp			{ symbol_assign($1, '=', $3, 0); }
	| NAME "+=" exp			{ symbol_assign($1, '+', $3, 0); }
	| NAME "-=" exp			{ symbol_assign($1, '-', $3, 0); }
	| NAME "*=" exp			{ symbol_assign($1, '*', $3, 0); }
	| NAME "/=" exp			{ symbol_assign($1, '/', $3, 0); }
	| NAME "<<=" exp		{ symbol_assign($1, 'l', $3, 0); }
	| NAME ">>=" exp		{ symbol_assign($1, 'r', $3, 0); }
	| NAME "&=" exp			{ symbol_assign($1, '&', $3, 0); }
	| NAME "|=" exp			{ symbol_assign($1, '|', $3, 0); }
	| PROVIDE '(' NAME '=' exp ')'	{ symbol_assign($3, '=', $5, 1); }
	;

exp:
	'-' exp %prec UNARY		{ $$ = exp_unop('-', $2); }
	| '(' exp ')'			{ $$ = $2; }
	| '!' exp %prec UNARY		{ $$ = exp_unop('!', $2); }
	| '+' exp %prec UNARY		{ $$ = $2; }
	| '~' exp %prec UNARY		{ $$ = exp_unop('~', $2); }
	| exp '*' exp			{ $$ = exp_binop('*', $1, $3); }
	| exp '/' exp
		{
			if ($3->kind == E_INT && $3->value == 0) {
				where(@3);
				lderror("division by zero");
				exp_free($1);
				exp_free($3);
				YYERROR;
			}
			$$ = exp_binop('/', $1, $3);
		}
	| exp '%' exp			{ $$ = exp_binop('%', $1, $3); }
	| exp '+' exp			{ $$ = exp_binop('+', $1, $3); }
	| exp '-' exp			{ $$ = exp_binop('-', $1, $3); }
	| exp "<<" exp			{ $$ = exp_binop('l', $1, $3); }
	| exp ">>" exp			{ $$ = exp_binop('r', $1, $3); }
	| exp "==" exp			{ $$ = exp_binop('e', $1, $3); }
	| exp "!=" exp			{ $$ = exp_binop('n', $1, $3); }
	| exp "<=" exp			{ $$ = exp_binop('L', $1, $3); }
	| exp ">=" exp			{ $$ = exp_binop('G', $1, $3); }
	| exp '<' exp			{ $$ = exp_binop('<', $1, $3); }
	| exp '>' exp			{ $$ = exp_binop('>', $1, $3); }
	| exp '&' exp			{ $$ = exp_binop('&', $1, $3); }
	| exp '^' exp			{ $$ = exp_binop('^', $1, $3); }
	| exp '|' exp			{ $$ = exp_binop('|', $1, $3); }
	| exp '?' exp ':' exp		{ $$ = exp_trinop($1, $3, $5); }
	| exp "&&" exp			{ $$ = exp_binop('A', $1, $3); }
	| exp "||" exp			{ $$ = exp_binop('O', $1, $3); }
	| DEFINED '(' NAME ')'		{ $$ = exp_name('D', $3); }
	| INT				{ $$ = exp_int($1); }
	| SIZEOF '(' NAME ')'		{ $$ = exp_name('S', $3); }
	| ADDR '(' NAME ')'		{ $$ = exp_name('A', $3); }
	| LOADADDR '(' NAME ')'		{ $$ = exp_name('L', $3); }
	| ABSOLUTE '(' exp ')'		{ $$ = $3; }
	| ALIGN '(' exp ')'		{ $$ = exp_binop('a', exp_name('.', xstrdup(".")), $3); }
	| ALIGN '(' exp ',' exp ')'	{ $$ = exp_binop('a', $3, $5); }
	| MAX_K '(' exp ',' exp ')'	{ $$ = exp_binop('M', $3, $5); }
	| MIN_K '(' exp ',' exp ')'	{ $$ = exp_binop('m', $3, $5); }
	| ORIGIN '(' NAME ')'		{ $$ = exp_name('O', $3); }
	| LENGTH '(' NAME ')'		{ $$ = exp_name('N', $3); }
	| NAME				{ $$ = exp_name('V', $1); }
	;

%%

static void where(LDLTYPE l)
{
	printf("%d.%d-%d.%d: ", l.first_line, l.first_column, l.last_line, l.last_column);
}
