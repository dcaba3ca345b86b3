/*
 * netlist.y - reader of gate-level netlists
 *
 * Reads the structural subset that synthesis tools write: modules with their
 * ports, nets, gate and module instances, continuous assignments and
 * parameters.  The reader recovers at the end of the item that holds an
 * error, and gives up after MAX_ERRORS of them.
 */

%name-prefix "vl_"
%file-prefix "vlog"
%output "vl_parse.c"
%defines "vl_parse.h"
%verbose

%code requires {
#include "netlist.h"
}

%{
#define _POSIX_C_SOURCE 200809L	/* strdup */
#include <ctype.h>
#include <stdarg.h>
#include <stdlib.h>
#include <string.h>

#define MAX_ERRORS 4

int vl_lex(void);
void vl_error(const char *msg);
%}

%code {
struct design vl_design;

static struct module *current;

static char *text_of(const char *fmt, ...);
static struct net *net_find(struct module *m, const char *name);
static int net_declare(enum dir dir, int msb, int lsb, char *name);
static struct conn *conn_new(char *formal, char *actual);
static struct conn *conn_append(struct conn *list, struct conn *c);
static void conn_free(struct conn *list);
static struct inst *inst_append(struct inst *list, struct inst *i);
static void inst_free(struct inst *list);
static void module_free(struct module *m);
}

%union {
	char *str;
	long num;
	int dir;
	struct { int msb, lsb; } range;
	struct conn *conns;
	struct inst *insts;
}

%{
/* The reserved words, after the union: the token numbers are known here. */
static const struct {
	const char *word;
	int token;
} keywords[] = {
	{"module", MODULE}, {"endmodule", ENDMODULE}, {"input", INPUT},
	{"output", OUTPUT}, {"inout", INOUT}, {"wire", WIRE}, {"reg", REG},
	{"assign", ASSIGN}, {"parameter", PARAMETER}, {"localparam", LOCALPARAM},
	{"and", GATE}, {"or", GATE}, {"nand", GATE}, {"nor", GATE}, {"xor", GATE},
	{"xnor", GATE}, {"not", GATE}, {"buf", GATE},
};
%}

%token <str> IDENT NUMBER GATE
%token MODULE ENDMODULE INPUT OUTPUT INOUT WIRE REG ASSIGN PARAMETER LOCALPARAM
%token LOGIC_EQ LOGIC_NE LOGIC_AND LOGIC_OR SHL SHR

%type <str> expr primary opt_expr module_name opt_inst_name
%type <dir> direction net_kind
%type <range> opt_range
%type <conns> connections named_conns ordered_conns named_conn opt_params assign_list
%type <conns> param_assigns
%type <insts> instances instance

%destructor { free($$); } <str>
%destructor { conn_free($$); } <conns>
%destructor { inst_free($$); } <insts>

%right '?' ':'
%left LOGIC_OR
%left LOGIC_AND
%left '|'
%left '^'
%left '&'
%left LOGIC_EQ LOGIC_NE
%left SHL SHR
%left '+' '-'
%left '*' '/' '%'
%right '~' '!' UNARY

%start design

%%

design:
	/* nothing */
	| design module
	;

module:
	MODULE module_name
		{
			current = (struct module *) calloc(1, sizeof *current);
			current->name = strdup($2);
		}
	opt_ports ';' module_items ENDMODULE
		{
			struct module **p = &vl_design.modules;
			while (*p != NULL)
				p = &(*p)->next;
			*p = current;
			current = NULL;
			free($2);
		}
	;

module_name:
	IDENT
	;

opt_ports:
	/* nothing */
	| '(' ')'
	| '(' port_names ')'
	| '(' port_decls ')'
	;

port_names:
	IDENT			{ net_declare(D_NONE, 0, 0, $1); }
	| port_names ',' IDENT	{ net_declare(D_NONE, 0, 0, $3); }
	;

port_decls:
	direction opt_range IDENT
		{ if (!net_declare((enum dir) $1, $2.msb, $2.lsb, $3)) YYERROR; }
	| port_decls ',' direction opt_range IDENT
		{ if (!net_declare((enum dir) $3, $4.msb, $4.lsb, $5)) YYERROR; }
	;

direction:
	INPUT			{ $$ = D_INPUT; }
	| OUTPUT		{ $$ = D_OUTPUT; }
	| INOUT			{ $$ = D_INOUT; }
	;

net_kind:
	direction
	| WIRE			{ $$ = D_WIRE; }
	| REG			{ $$ = D_REG; }
	| direction WIRE	{ $$ = $1; }
	;

opt_range:
	/* nothing */		{ $$.msb = $$.lsb = 0; }
	| '[' NUMBER ':' NUMBER ']'
		{
			$$.msb = atoi($2);
			$$.lsb = atoi($4);
			free($2);
			free($4);
		}
	;

module_items:
	/* nothing */
	| module_items module_item
	;

module_item:
	net_kind opt_range net_names ';'
	| GATE instances ';'
		{
			struct inst *i;
			for (i = $2; i != NULL; i = i->next)
				i->type = strdup($1);
			current->insts = inst_append(current->insts, $2);
			free($1);
		}
	| IDENT opt_params instances ';'
		{
			/* the parameters are the first instance's; a copy would serve the others */
			struct inst *i;
			for (i = $3; i != NULL; i = i->next)
				i->type = strdup($1);
			$3->params = $2;
			current->insts = inst_append(current->insts, $3);
			free($1);
		}
	| ASSIGN assign_list ';'
		{ current->assigns = conn_append(current->assigns, $2); }
	| PARAMETER param_assigns ';'
		{ current->parameters = conn_append(current->parameters, $2); }
	| LOCALPARAM param_assigns ';'
		{ current->parameters = conn_append(current->parameters, $2); }
	| error ';'
		{
			yyerrok;
			if (yynerrs >= MAX_ERRORS) {
				fprintf(stdout, "%s:%d: too many errors, giving up\n", vl_design.file,
				        vl_design.line);
				YYABORT;
			}
		}
	;

/* $<dir>0 and $<range>-1: the net kind and range before the list */
net_names:
	IDENT
		{ if (!net_declare((enum dir) $<dir>-1, $<range>0.msb, $<range>0.lsb, $1)) YYERROR; }
	| net_names ',' IDENT
		{ if (!net_declare((enum dir) $<dir>-1, $<range>0.msb, $<range>0.lsb, $3)) YYERROR; }
	;

opt_params:
	/* nothing */		{ $$ = NULL; }
	| '#' '(' named_conns ')'	{ $$ = $3; }
	| '#' '(' ordered_conns ')'	{ $$ = $3; }
	| '#' NUMBER		{ $$ = conn_new(NULL, $2); }
	;

instances:
	instance
	| instances ',' instance	{ $$ = inst_append($1, $3); }
	;

instance:
	opt_inst_name '(' connections ')'
		{
			$$ = (struct inst *) calloc(1, sizeof *$$);
			$$->name = $1;
			$$->conns = $3;
		}
	;

opt_inst_name:
	/* nothing */		{ $$ = NULL; }
	| IDENT opt_range
		{
			$$ = $2.msb || $2.lsb ? text_of("%s[%d:%d]", $1, $2.msb, $2.lsb) : $1;
			if ($$ != $1)
				free($1);
		}
	;

connections:
	/* nothing */		{ $$ = NULL; }
	| named_conns
	| ordered_conns
	;

named_conns:
	named_conn
	| named_conns ',' named_conn	{ $$ = conn_append($1, $3); }
	;

named_conn:
	'.' IDENT '(' opt_expr ')'	{ $$ = conn_new($2, $4); }
	;

ordered_conns:
	expr				{ $$ = conn_new(NULL, $1); }
	| ordered_conns ',' expr	{ $$ = conn_append($1, conn_new(NULL, $3)); }
	;

assign_list:
	primary '=' expr		{ $$ = conn_new($1, $3); }
	| assign_list ',' primary '=' expr	{ $$ = conn_append($1, conn_new($3, $5)); }
	;

param_assigns:
	IDENT '=' expr			{ $$ = conn_new($1, $3); }
	| param_assigns ',' IDENT '=' expr	{ $$ = conn_append($1, conn_new($3, $5)); }
	;

opt_expr:
	/* nothing */			{ $$ = NULL; }
	| expr
	;

expr:
	primary
	| expr '?' expr ':' expr	{ $$ = text_of("(%s ? %s : %s)", $1, $3, $5); free($1); free($3); free($5); }
	| expr LOGIC_OR expr	{ $$ = text_of("(%s || %s)", $1, $3); free($1); free($3); }
	| expr LOGIC_AND expr	{ $$ = text_of("(%s && %s)", $1, $3); free($1); free($3); }
	| expr '|' expr		{ $$ = text_of("(%s | %s)", $1, $3); free($1); free($3); }
	| expr '^' expr		{ $$ = text_of("(%s ^ %s)", $1, $3); free($1); free($3); }
	| expr '&' expr		{ $$ = text_of("(%s & %s)", $1, $3); free($1); free($3); }
	| expr LOGIC_EQ expr	{ $$ = text_of("(%s == %s)", $1, $3); free($1); free($3); }
	| expr LOGIC_NE expr	{ $$ = text_of("(%s != %s)", $1, $3); free($1); free($3); }
	| expr SHL expr		{ $$ = text_of("(%s << %s)", $1, $3); free($1); free($3); }
	| expr SHR expr		{ $$ = text_of("(%s >> %s)", $1, $3); free($1); free($3); }
	| expr '+' expr		{ $$ = text_of("(%s + %s)", $1, $3); free($1); free($3); }
	| expr '-' expr		{ $$ = text_of("(%s - %s)", $1, $3); free($1); free($3); }
	| expr '*' expr		{ $$ = text_of("(%s * %s)", $1, $3); free($1); free($3); }
	| expr '/' expr		{ $$ = text_of("(%s / %s)", $1, $3); free($1); free($3); }
	| expr '%' expr		{ $$ = text_of("(%s %% %s)", $1, $3); free($1); free($3); }
	| '~' expr		{ $$ = text_of("~%s", $2); free($2); }
	| '!' expr		{ $$ = text_of("!%s", $2); free($2); }
	| '&' expr %prec UNARY	{ $$ = text_of("&%s", $2); free($2); }
	| '|' expr %prec UNARY	{ $$ = text_of("|%s", $2); free($2); }
	| '-' expr %prec UNARY	{ $$ = text_of("-%s", $2); free($2); }
	;

primary:
	NUMBER
	| IDENT
		{
			if (current != NULL && net_find(current, $1) == NULL && !isupper((unsigned char) $1[0])) {
				vl_error("undeclared net");
				free($1);
				YYERROR;
			}
			$$ = $1;
		}
	| IDENT '[' expr ']'	{ $$ = text_of("%s[%s]", $1, $3); free($1); free($3); }
	| IDENT '[' expr ':' expr ']'
				{ $$ = text_of("%s[%s:%s]", $1, $3, $5); free($1); free($3); free($5); }
	| '{' concat_items '}'	{ $$ = text_of("{%s}", $<str>2); free($<str>2); }
	| '(' expr ')'		{ $$ = $2; }
	;

/* the text of the items so far, without a type of its own */
concat_items:
	expr			{ $<str>$ = $1; }
	| concat_items ',' expr	{ $<str>$ = text_of("%s, %s", $<str>1, $3); free($<str>1); free($3); }
	;

%%

static const char *input;
static int line;

void vl_begin(const char *file, const char *text)
{
	vl_design.file = file;
	input = text;
	line = 1;
}

void vl_error(const char *msg)
{
	vl_design.errors++;
	printf("%s:%d: %s\n", vl_design.file, line, msg);
}

int vl_lex(void)
{
	const char *start;
	size_t n, i;

	for (;;) {
		if (*input == '\n') {
			line++;
			input++;
		} else if (isspace((unsigned char) *input)) {
			input++;
		} else if (input[0] == '/' && input[1] == '/') {
			while (*input && *input != '\n')
				input++;
		} else if (input[0] == '/' && input[1] == '*') {
			for (input += 2; *input && !(input[0] == '*' && input[1] == '/'); input++)
				if (*input == '\n')
					line++;
			if (*input)
				input += 2;
		} else {
			break;
		}
	}
	vl_design.line = line;
	start = input;
	if (*input == '\0')
		return 0;
	if (isalpha((unsigned char) *input) || *input == '_' || *input == '\\') {
		if (*input == '\\')	/* an escaped identifier runs to the next blank */
			while (*input && !isspace((unsigned char) *input))
				input++;
		else
			while (isalnum((unsigned char) *input) || *input == '_' || *input == '$')
				input++;
		n = (size_t) (input - start);
		vl_lval.str = text_of("%.*s", (int) n, start);
		for (i = 0; i < sizeof keywords / sizeof keywords[0]; i++)
			if (strcmp(keywords[i].word, vl_lval.str) == 0) {
				if (keywords[i].token != GATE) {
					free(vl_lval.str);
					vl_lval.str = NULL;
				}
				return keywords[i].token;
			}
		return IDENT;
	}
	if (isdigit((unsigned char) *input) || *input == '\'') {
		/* 8, 4'b1010, 'hff */
		while (isalnum((unsigned char) *input) || *input == '\'' || *input == '_')
			input++;
		vl_lval.str = text_of("%.*s", (int) (input - start), start);
		return NUMBER;
	}
	{
		static const struct { char a, b; int token; } pairs[] = {
			{'=', '=', LOGIC_EQ}, {'!', '=', LOGIC_NE}, {'&', '&', LOGIC_AND},
			{'|', '|', LOGIC_OR}, {'<', '<', SHL}, {'>', '>', SHR},
		};
		for (i = 0; i < sizeof pairs / sizeof pairs[0]; i++)
			if (input[0] == pairs[i].a && input[1] == pairs[i].b) {
				input += 2;
				return pairs[i].token;
			}
	}
	return (unsigned char) *input++;
}

static char *text_of(const char *fmt, ...)
{
	va_list ap;
	int n;
	char *s;

	va_start(ap, fmt);
	n = vsnprintf(NULL, 0, fmt, ap);
	va_end(ap);
	s = (char *) malloc((size_t) n + 1);
	if (s == NULL)
		abort();
	va_start(ap, fmt);
	vsnprintf(s, (size_t) n + 1, fmt, ap);
	va_end(ap);
	return s;
}

static struct net *net_find(struct module *m, const char *name)
{
	struct net *n;

	for (n = m->nets; n != NULL; n = n->next)
		if (strcmp(n->name, name) == 0)
			return n;
	return NULL;
}

/* Declares a net of the current module or gives a port its direction; zero
   (after the message) when the name is declared already. */
static int net_declare(enum dir dir, int msb, int lsb, char *name)
{
	struct net *n = net_find(current, name), **p;

	if (n != NULL && n->is_port && n->dir == D_NONE && dir != D_WIRE && dir != D_REG) {
		n->dir = dir;
		n->msb = msb;
		n->lsb = lsb;
		free(name);
		return 1;
	}
	if (n != NULL && n->is_port && (dir == D_WIRE || dir == D_REG)) {
		free(name);
		return 1;
	}
	if (n != NULL) {
		char *msg = text_of("%s is declared already", name);
		vl_error(msg);
		free(msg);
		free(name);
		return 0;
	}
	n = (struct net *) calloc(1, sizeof *n);
	n->name = name;
	n->dir = dir;
	n->msb = msb;
	n->lsb = lsb;
	n->is_port = dir == D_NONE || dir == D_INPUT || dir == D_OUTPUT || dir == D_INOUT;
	for (p = &current->nets; *p != NULL; p = &(*p)->next)
		;
	*p = n;
	return 1;
}

static struct conn *conn_new(char *formal, char *actual)
{
	struct conn *c = (struct conn *) calloc(1, sizeof *c);
	c->formal = formal;
	c->actual = actual;
	return c;
}

static struct conn *conn_append(struct conn *list, struct conn *c)
{
	struct conn *p;

	if (list == NULL)
		return c;
	for (p = list; p->next != NULL; p = p->next)
		;
	p->next = c;
	return list;
}

static void conn_free(struct conn *list)
{
	while (list != NULL) {
		struct conn *next = list->next;
		free(list->formal);
		free(list->actual);
		free(list);
		list = next;
	}
}

static struct inst *inst_append(struct inst *list, struct inst *i)
{
	struct inst *p;

	if (list == NULL)
		return i;
	for (p = list; p->next != NULL; p = p->next)
		;
	p->next = i;
	return list;
}

static void inst_free(struct inst *list)
{
	while (list != NULL) {
		struct inst *next = list->next;
		free(list->type);
		free(list->name);
		conn_free(list->params);
		conn_free(list->conns);
		free(list);
		list = next;
	}
}

static void module_free(struct module *m)
{
	while (m->nets != NULL) {
		struct net *next = m->nets->next;
		free(m->nets->name);
		free(m->nets);
		m->nets = next;
	}
	inst_free(m->insts);
	conn_free(m->assigns);
	conn_free(m->parameters);
	free(m->name);
	free(m);
}

void design_free(struct design *d)
{
	while (d->modules != NULL) {
		struct module *next = d->modules->next;
		module_free(d->modules);
		d->modules = next;
	}
	if (current != NULL) {	/* the module being read when the reader gave up */
		module_free(current);
		current = NULL;
	}
}
