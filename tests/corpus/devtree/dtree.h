/* dtree.h - the live tree of a device tree source */
#ifndef DTREE_H
#define DTREE_H

#include "srcpos.h"

/* Holds the tree in memory: a dts has a root node and a list of memory reservations, and a node
   has lists of properties, children and labels, each chained through next. Names and values are
   heap strings released along with their structs by the free functions, while pos.file is left
   alone by them. */
struct label {
	char *name;
	struct label *next;
};

struct property {
	char *name;
	char *value;		/* as text, NULL for an empty property */
	struct label *labels;
	int deleted;
	struct srcpos pos;
	struct property *next;
};

struct node {
	char *name;
	struct property *props;
	struct node *children;
	struct label *labels;
	/* Set on an added child, it makes node_merge remove the child of the same name; print_node
	   skips such a node. */
	int deleted;
	struct srcpos pos;
	struct node *next;
};

struct reserve {
	unsigned long long address, size;
	struct reserve *next;
};

struct dts {
	int plugin;
	struct reserve *reserves;
	struct node *root;
	int errors;
};

extern struct dts the_dts;

char *xstrdup(const char *s);
char *strjoin(char *a, const char *b);		/* frees a */
struct label *label_add(struct label *list, char *name);
struct property *prop_new(char *name, char *value, struct srcpos pos);
struct property *prop_append(struct property *list, struct property *p);
struct node *node_new(struct property *props, struct node *children, struct srcpos pos);
struct node *node_named(struct node *n, char *name);
struct node *node_chain(struct node *first, struct node *rest);
struct node *node_merge(struct node *old, struct node *add);
struct node *node_find_label(struct node *tree, const char *label);
void labels_free(struct label *l);
void props_free(struct property *p);
void nodes_free(struct node *n);
void reserves_free(struct reserve *r);
void dts_print(const struct dts *d);

#endif
