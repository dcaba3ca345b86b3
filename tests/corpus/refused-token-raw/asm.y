/* asm.y -- the assembler's statement grammar.
 *
 * Token numbers are the internal symbol numbers (raw), so that the scanner's
 * table of mnemonics can index the parser's tables directly.
 */

%define api.pure full
%locations
%param {struct assembler *as}
%define parse.error verbose
%define api.token.raw

%code requires {
struct assembler;
}

%union {
	long value;
	int reg;
	int opcode;
	char *sym;
}

%token <value> NUMBER
%token <reg> REG
%token <opcode> OP0 OP1 OP2
%token <sym> SYMBOL
%token ORG EQU BYTE WORD EOL
%type <value> expr

%left '+' '-'
%left '*' '/'

%%

program: %empty | program line ;

line:
	EOL
	| SYMBOL ':' EOL		{ asm_label(as, $1, &@1); }
	| statement EOL
	| error EOL			{ yyerrok; }
	;

statement:
	OP0				{ asm_emit0(as, $1); }
	| OP1 operand			{ asm_emit1(as, $1); }
	| OP2 operand ',' operand	{ asm_emit2(as, $1); }
	| ORG expr			{ asm_org(as, $2); }
	| SYMBOL EQU expr		{ asm_equ(as, $1, $3); }
	| BYTE expr			{ asm_byte(as, $2); }
	| WORD expr			{ asm_word(as, $2); }
	;

operand:
	REG				{ asm_reg(as, $1); }
	| '#' expr			{ asm_imm(as, $2); }
	| '(' REG ')'			{ asm_ind(as, $2); }
	| expr				{ asm_abs(as, $1); }
	;

expr:
	NUMBER
	| SYMBOL			{ $$ = asm_value(as, $1, &@1); }
	| expr '+' expr			{ $$ = $1 + $3; }
	| expr '-' expr			{ $$ = $1 - $3; }
	| expr '*' expr			{ $$ = $1 * $3; }
	| expr '/' expr			{ $$ = $3 ? $1 / $3 : 0; }
	| '(' expr ')'			{ $$ = $2; }
	;

%%
