/* dtree.c - device trees: building, merging, printing; and the compiler's main
 *
 *	dtc FILE...
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "dtparse.tab.h"

/* Builds, merges, searches, prints and frees device trees, and runs the parser over each file
   named on the command line. A parse leaves its result in the global the_dts, which main clears
   before yyparse and prints only if that returned 0. The constructors keep the pointers they are
   given, so names, values and sublists then belong to the tree and go when nodes_free walks it.
   node_merge likewise moves parts from one node to another instead of copying them. */
struct dts the_dts;

void dtlex_begin(const char *file, const char *text);

void srcpos_print(FILE *out, const struct srcpos *pos)
{
	fprintf(out, "%s:%d.%d: ", pos->file ? pos->file : "?", pos->first_line, pos->first_column);
}

char *xstrdup(const char *s)
{
	char *t = (char *) malloc(strlen(s) + 1);
	if (t == NULL)
		abort();
	return strcpy(t, s);
}

char *strjoin(char *a, const char *b)
{
	char *t = (char *) malloc(strlen(a) + strlen(b) + 1);
	strcat(strcpy(t, a), b);
	free(a);
	return t;
}

/* Takes over name and puts the label at the head, so the list runs from the newest label to the
   oldest. */
struct label *label_add(struct label *list, char *name)
{
	struct label *l = (struct label *) calloc(1, sizeof *l);
	l->name = name;
	l->next = list;
	return l;
}

struct property *prop_new(char *name, char *value, struct srcpos pos)
{
	struct property *p = (struct property *) calloc(1, sizeof *p);
	p->name = name;
	p->value = value;
	p->pos = pos;
	return p;
}

/* Walks a pointer to the link, not to the property, so an empty list needs no case of its own: q
   still points at list and p becomes the returned head. */
struct property *prop_append(struct property *list, struct property *p)
{
	struct property **q = &list;

	if (p == NULL)
		return list;
	while (*q != NULL)
		q = &(*q)->next;
	*q = p;
	return list;
}

struct node *node_new(struct property *props, struct node *children, struct srcpos pos)
{
	struct node *n = (struct node *) calloc(1, sizeof *n);
	n->props = props;
	n->children = children;
	n->pos = pos;
	return n;
}

struct node *node_named(struct node *n, char *name)
{
	n->name = name;
	return n;
}

struct node *node_chain(struct node *first, struct node *rest)
{
	first->next = rest;
	return first;
}

void labels_free(struct label *l)
{
	while (l != NULL) {
		struct label *next = l->next;
		free(l->name);
		free(l);
		l = next;
	}
}

void props_free(struct property *p)
{
	while (p != NULL) {
		struct property *next = p->next;
		free(p->name);
		free(p->value);
		labels_free(p->labels);
		free(p);
		p = next;
	}
}

/* Recurses into children but loops over siblings, so n goes together with everything after it on
   next. To free one node alone, cut its next link first, as node_merge does. */
void nodes_free(struct node *n)
{
	while (n != NULL) {
		struct node *next = n->next;
		free(n->name);
		props_free(n->props);
		nodes_free(n->children);
		labels_free(n->labels);
		free(n);
		n = next;
	}
}

void reserves_free(struct reserve *r)
{
	while (r != NULL) {
		struct reserve *next = r->next;
		free(r);
		r = next;
	}
}

/* Merges add into old: its properties replace old ones of their names, its
   subnodes merge into old ones of theirs. add is consumed. */
struct node *node_merge(struct node *old, struct node *add)
{
	struct property *p, *next, **q;
	struct node *c, *cnext, **d;
	struct label *l;

	for (p = add->props; p != NULL; p = next) {
		next = p->next;
		p->next = NULL;
		for (q = &old->props; *q != NULL && strcmp((*q)->name, p->name) != 0; q = &(*q)->next)
			;
		/* p takes the place of the old property: with a, b, c in old and a new b, p->next becomes
		   c before the old b is freed, and the order stays a, b, c. A deleted p closes the gap
		   instead and is freed too. */
		if (*q != NULL) {
			p->next = (*q)->next;
			(*q)->next = NULL;
			props_free(*q);
			if (p->deleted) {
				*q = p->next;
				p->next = NULL;
				props_free(p);
				continue;
			}
		}
		if (p->deleted && *q == NULL) {
			props_free(p);
			continue;
		}
		*q = p;
	}
	for (c = add->children; c != NULL; c = cnext) {
		cnext = c->next;
		c->next = NULL;
		for (d = &old->children; *d != NULL && strcmp((*d)->name, c->name) != 0; d = &(*d)->next)
			;
		if (*d != NULL && c->deleted) {
			struct node *dead = *d;
			*d = dead->next;
			dead->next = NULL;
			nodes_free(dead);
			nodes_free(c);
		} else if (*d != NULL) {
			node_merge(*d, c);
		} else if (!c->deleted) {
			*d = c;
		} else {
			nodes_free(c);
		}
	}
	while ((l = add->labels) != NULL) {
		add->labels = l->next;
		l->next = old->labels;
		old->labels = l;
	}
	/* These lists have moved to old, so the links are cut before nodes_free could release them. It
	   also follows add->next, which must be NULL by now. */
	add->props = NULL;
	add->children = NULL;
	nodes_free(add);
	return old;
}

struct node *node_find_label(struct node *tree, const char *label)
{
	struct node *n, *found;
	struct label *l;

	/* For /soc/uart, len is 3, the child named soc is found, p moves on by 4 to uart, and the
	   search repeats one level down. A bare / gives tree itself; a step that is not found gives
	   NULL. */
	if (label[0] == '/') {		/* a path */
		const char *p = label + 1;
		n = tree;
		while (n != NULL && *p) {
			size_t len = strcspn(p, "/");
			for (n = n->children; n != NULL; n = n->next)
				if (strlen(n->name) == len && strncmp(n->name, p, len) == 0)
					break;
			p += len + (p[len] == '/');
		}
		return n;
	}
	for (n = tree; n != NULL; n = n->next) {
		for (l = n->labels; l != NULL; l = l->next)
			if (strcmp(l->name, label) == 0)
				return n;
		if ((found = node_find_label(n->children, label)) != NULL)
			return found;
	}
	return NULL;
}

/* Recurses before printing because label_add keeps the newest first: labels added as a, then b,
   print as a: b: */
static void print_labels(const struct label *l)
{
	if (l == NULL)
		return;
	print_labels(l->next);
	printf("%s: ", l->name);
}

static void print_node(const struct node *n, int depth)
{
	const struct property *p;
	const struct node *c;

	if (n->deleted)
		return;
	printf("%*s", 4 * depth, "");
	print_labels(n->labels);
	printf("%s {\t\t// %s:%d\n", depth == 0 ? "/" : n->name, n->pos.file, n->pos.first_line);
	for (p = n->props; p != NULL; p = p->next) {
		printf("%*s", 4 * depth + 4, "");
		print_labels(p->labels);
		if (p->value)
			printf("%s = %s;\n", p->name, p->value);
		else
			printf("%s;\n", p->name);
	}
	for (c = n->children; c != NULL; c = c->next)
		print_node(c, depth + 1);
	printf("%*s};\n", 4 * depth, "");
}

void dts_print(const struct dts *d)
{
	const struct reserve *r;

	printf("/dts-v1/;\n");
	if (d->plugin)
		printf("/plugin/;\n");
	for (r = d->reserves; r != NULL; r = r->next)
		printf("/memreserve/ 0x%llx 0x%llx;\n", r->address, r->size);
	if (d->root)
		print_node(d->root, 0);
}

int main(int argc, char **argv)
{
	static char text[1 << 14];
	int i, rc = 0;

	for (i = 1; i < argc; i++) {
		FILE *f = fopen(argv[i], "r");
		size_t n;
		int status;

		if (f == NULL)
			return 2;
		n = fread(text, 1, sizeof text - 1, f);
		text[n] = '\0';
		fclose(f);
		/* The previous file's lists have been freed, so their pointers must be cleared before the
		   parser runs again. */
		memset(&the_dts, 0, sizeof the_dts);
		dtlex_begin(argv[i], text);
		status = yyparse();
		if (status == 0)
			dts_print(&the_dts);
		printf("%s: parse %d, %d error(s)\n", argv[i], status, the_dts.errors);
		nodes_free(the_dts.root);
		reserves_free(the_dts.reserves);
		rc |= status;
	}
	return rc;
}
