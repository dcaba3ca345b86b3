/*
 * netlist.c - prints the design that netlist files describe
 *
 *	netlist FILE...
 */
#include <stdlib.h>
#include <string.h>

#include "vl_parse.h"

/* Reads each file named on the command line, has vl_parse fill the global vl_design, and prints
   the modules followed by a summary line. vl_begin must be given the text before vl_parse runs,
   and the design has to be printed before design_free. The exit status combines the parse results
   of all files. */
extern int vl_nerrs;

/* Indexed by enum dir, so the order must match it; D_NONE prints as "port". */
static const char *dir_name[] = {"port", "input", "output", "inout", "wire", "reg"};

static void print_conns(FILE *out, const char *open, const struct conn *c)
{
	fputs(open, out);
	for (; c != NULL; c = c->next) {
		if (c->formal)
			fprintf(out, ".%s(%s)", c->formal, c->actual ? c->actual : "");
		else
			fputs(c->actual, out);
		if (c->next)
			fputs(", ", out);
	}
	fputs(")", out);
}

static void print_design(FILE *out, const struct design *d)
{
	const struct module *m;
	const struct net *n;
	const struct inst *i;
	const struct conn *c;

	for (m = d->modules; m != NULL; m = m->next) {
		fprintf(out, "module %s\n", m->name);
		for (c = m->parameters; c != NULL; c = c->next)
			fprintf(out, "  parameter %s = %s\n", c->formal, c->actual);
		for (n = m->nets; n != NULL; n = n->next) {
			fprintf(out, "  %s %s", dir_name[n->dir], n->name);
			/* Both bounds 0 means a scalar, so no range is printed. */
			if (n->msb != 0 || n->lsb != 0)
				fprintf(out, " [%d:%d]", n->msb, n->lsb);
			fputs(n->is_port ? " (port)\n" : "\n", out);
		}
		for (i = m->insts; i != NULL; i = i->next) {
			fprintf(out, "  %s %s", i->type, i->name ? i->name : "-");
			if (i->params)
				print_conns(out, " #(", i->params);
			print_conns(out, " (", i->conns);
			fputc('\n', out);
		}
		for (c = m->assigns; c != NULL; c = c->next)
			fprintf(out, "  assign %s = %s\n", c->formal, c->actual);
	}
}

static char *slurp(const char *name)
{
	FILE *f = fopen(name, "rb");
	char *text = (char *) malloc(1 << 16);
	size_t n;

	if (f == NULL || text == NULL)
		exit(2);
	/* One byte less than the buffer is read, to leave room for the NUL. */
	n = fread(text, 1, (1 << 16) - 1, f);
	text[n] = '\0';
	fclose(f);
	return text;
}

int main(int argc, char **argv)
{
	int i, status = 0;

	for (i = 1; i < argc; i++) {
		char *text = slurp(argv[i]);
		int rc;

		vl_begin(argv[i], text);
		rc = vl_parse();
		print_design(stdout, &vl_design);
		printf("%s: parse %d, %d syntax error(s), %d error(s)\n", argv[i], rc, vl_nerrs,
		       vl_design.errors);
		design_free(&vl_design);
		/* Cleared so that the summary counts the errors of one file. */
		vl_design.errors = 0;
		free(text);
		status |= rc;
	}
	return status;
}
