/*
 * grammar.y - the packet filter expression language
 *
 * The parser compiles as it reads: each primitive emits the instructions that
 * test it, and the operators between them emit theirs after both operands, so
 * that the program is the expression in postfix order.
 */

%define api.pure
%name-prefix="pcap_"
%parse-param {void *yyscanner}
%parse-param {struct fstate *fs}
%lex-param {void *yyscanner}
%define parse.error verbose

%code requires {
#include "filter.h"
}

%code provides {
int pcap_lex(YYSTYPE *lvalp, void *yyscanner);
}

%{
#include <stdio.h>
#include <string.h>

#include "filter.h"

void pcap_error(void *yyscanner, struct fstate *fs, const char *msg);
%}

%union {
	unsigned long number;
	struct { unsigned long addr; int len; } net;
	struct { int proto; int dir; int kind; } qual;
	int flag;
}

%token <number> NUM "number"
%token <net> ADDR "address"
%token HOST NET PORT PORTRANGE SRC DST TCP UDP ICMP IP IP6 ARP
%token LESS GREATER LEN VLAN BROADCAST TCPFLAGS MASK
%token AND "and" OR "or" NOT "not"
%token NEQ "!=" LEQ "<=" GEQ ">=" LSH "<<" RSH ">>"

%type <qual> qualifiers
%type <number> proto opt_dir kind
%type <flag> relop

%left OR AND
%nonassoc NOT
%left '|'
%left '&'
%left LSH RSH
%left '+' '-'
%left '*' '/'
%precedence UMINUS

%start filter

%%

filter:
	%empty			{ emit(fs, I_PUSH, 1, 0, 0, 0); }
	| expr
	;

expr:
	term
	| expr AND term		{ emit(fs, I_LAND, 0, 0, 0, 0); }
	| expr OR term		{ emit(fs, I_LOR, 0, 0, 0, 0); }
	;

term:
	primitive
	| NOT term		{ emit(fs, I_NOT, 0, 0, 0, 0); }
	| '(' expr ')'
	;

primitive:
	qualifiers ADDR
		{
			if ($1.kind == PORT || $1.kind == PORTRANGE) {
				pcap_error(yyscanner, fs, "port qualifier applied to an address");
				YYERROR;
			}
			if ($1.proto != 0)
				emit(fs, I_PROTO, (unsigned long) $1.proto, 0, 0, 0);
			emit(fs, I_ADDR, $2.addr, $1.dir, $2.len, 0);
			if ($1.proto != 0)
				emit(fs, I_LAND, 0, 0, 0, 0);
		}
	| qualifiers NUM
		{
			if ($1.kind != PORT) {
				pcap_error(yyscanner, fs, "a number needs the port qualifier");
				YYERROR;
			}
			if ($1.proto != 0)
				emit(fs, I_PROTO, (unsigned long) $1.proto, 0, 0, 0);
			emit(fs, I_PORT, $2, $1.dir, 0, $2);
			if ($1.proto != 0)
				emit(fs, I_LAND, 0, 0, 0, 0);
		}
	| qualifiers NUM '-' NUM
		{
			if ($1.kind != PORTRANGE || $2 > $4) {
				pcap_error(yyscanner, fs, "bad port range");
				YYERROR;
			}
			if ($1.proto != 0)
				emit(fs, I_PROTO, (unsigned long) $1.proto, 0, 0, 0);
			emit(fs, I_PORT, $2, $1.dir, 0, $4);
			if ($1.proto != 0)
				emit(fs, I_LAND, 0, 0, 0, 0);
		}
	| proto			{ emit(fs, I_PROTO, $1, 0, 0, 0); }
	| LESS arith		{ emit(fs, I_FIELD, F_LEN, 0, 0, 0); emit(fs, I_GE, 0, 0, 0, 0); }
	| GREATER arith		{ emit(fs, I_FIELD, F_LEN, 0, 0, 0); emit(fs, I_LE, 0, 0, 0, 0); }
	| VLAN NUM
		{
			emit(fs, I_FIELD, F_VLAN, 0, 0, 0);
			emit(fs, I_PUSH, $2, 0, 0, 0);
			emit(fs, I_EQ, 0, 0, 0, 0);
		}
	| BROADCAST		{ emit(fs, I_ADDR, 0xffffffffUL, F_DST, 32, 0); }
	| arith relop arith	{ emit(fs, (enum insn_op) $2, 0, 0, 0, 0); }
	;

/* [proto] [src|dst] host|net|port|portrange, or src or dst alone */
qualifiers:
	proto opt_dir kind	{ $$.proto = (int) $1; $$.dir = (int) $2; $$.kind = (int) $3; }
	| opt_dir kind		{ $$.proto = 0; $$.dir = (int) $1; $$.kind = (int) $2; }
	| SRC			{ $$.proto = 0; $$.dir = F_SRC; $$.kind = HOST; }
	| DST			{ $$.proto = 0; $$.dir = F_DST; $$.kind = HOST; }
	;

kind:
	HOST			{ $$ = HOST; }
	| NET			{ $$ = NET; }
	| PORT			{ $$ = PORT; }
	| PORTRANGE		{ $$ = PORTRANGE; }
	;

proto:
	TCP			{ $$ = P_TCP; }
	| UDP			{ $$ = P_UDP; }
	| ICMP			{ $$ = P_ICMP; }
	| IP			{ $$ = P_IP; }
	| IP6			{ $$ = P_IP6; }
	| ARP			{ $$ = P_ARP; }
	;

opt_dir:
	%empty			{ $$ = F_ANY; }
	| SRC			{ $$ = F_SRC; }
	| DST			{ $$ = F_DST; }
	;

relop:
	'>'			{ $$ = I_GT; }
	| GEQ			{ $$ = I_GE; }
	| '='			{ $$ = I_EQ; }
	| LEQ			{ $$ = I_LE; }
	| '<'			{ $$ = I_LT; }
	| NEQ			{ $$ = I_NE; }
	;

arith:
	NUM			{ emit(fs, I_PUSH, $1, 0, 0, 0); }
	| LEN			{ emit(fs, I_FIELD, F_LEN, 0, 0, 0); }
	| TCPFLAGS		{ emit(fs, I_PUSH, 13, 0, 0, 0); emit(fs, I_BYTE, 0, 0, 0, 0); }
	| TCP '[' arith ']'	{ emit(fs, I_BYTE, 0, 0, 0, 0); }
	| arith '+' arith	{ emit(fs, I_ADD, 0, 0, 0, 0); }
	| arith '-' arith	{ emit(fs, I_SUB, 0, 0, 0, 0); }
	| arith '*' arith	{ emit(fs, I_MUL, 0, 0, 0, 0); }
	| arith '/' arith	{ emit(fs, I_DIV, 0, 0, 0, 0); }
	| arith '&' arith	{ emit(fs, I_AND, 0, 0, 0, 0); }
	| arith '|' arith	{ emit(fs, I_OR, 0, 0, 0, 0); }
	| arith LSH arith	{ emit(fs, I_SHL, 0, 0, 0, 0); }
	| arith RSH arith	{ emit(fs, I_SHR, 0, 0, 0, 0); }
	| '-' arith %prec UMINUS
		{ emit(fs, I_PUSH, 0, 0, 0, 0); emit(fs, I_SUB, 0, 0, 0, 0); }
	| '(' arith ')'
	;

%%
