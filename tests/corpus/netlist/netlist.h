/*
 * netlist.h - the design database filled by the netlist reader
 */
#ifndef NETLIST_H
#define NETLIST_H

#include <stdio.h>

enum dir { D_NONE, D_INPUT, D_OUTPUT, D_INOUT, D_WIRE, D_REG };

struct net {
	char *name;
	enum dir dir;
	int msb, lsb;			/* the range, msb == lsb == 0 for a scalar */
	int is_port;
	struct net *next;
};

struct conn {
	char *formal;			/* the port of a named connection, or NULL */
	char *actual;			/* the expression, as text; NULL when left open */
	struct conn *next;
};

struct inst {
	char *type;			/* a gate or a module */
	char *name;			/* NULL for an unnamed gate */
	struct conn *params;		/* #( ... ) */
	struct conn *conns;
	struct inst *next;
};

struct module {
	char *name;
	struct net *nets;
	struct inst *insts;
	struct conn *assigns;		/* formal: the target, actual: the value */
	struct conn *parameters;
	struct module *next;
};

struct design {
	struct module *modules;
	int errors;
	const char *file;
	int line;
};

extern struct design vl_design;

void vl_begin(const char *file, const char *text);
void design_free(struct design *d);

#endif
