/*
** ast.c -- building and freeing syntax trees
*/
#include <stdlib.h>
#include <string.h>

#include "ast.h"

/* Builds, copies and frees syntax trees, with ast_live counting the nodes in existence. Nodes are
   made in ast_new and released in ast_free, so the count shows whether trees are left over; list
   cells are not counted. A node owns its children, list and string, so a string passed in must
   come from malloc and belong to one node only. */
long ast_live;

static void *xcalloc(size_t n)
{
	/* Zeroed memory makes unset links null, which ast_free and ast_copy rely on. */
	void *p = calloc(1, n);
	if (p == NULL)
		abort();
	return p;
}

struct ast *ast_new(enum ast_kind kind, struct ast *a, struct ast *b, struct ast *c)
{
	struct ast *n = (struct ast *) xcalloc(sizeof *n);
	n->kind = kind;
	n->a = a;
	n->b = b;
	n->c = c;
	ast_live++;
	return n;
}

struct ast *ast_num(double num)
{
	struct ast *n = ast_new(A_NUM, NULL, NULL, NULL);
	n->num = num;
	return n;
}

struct ast *ast_str(char *str)
{
	struct ast *n = ast_new(A_STR, NULL, NULL, NULL);
	n->str = str;
	return n;
}

struct ast *ast_name(enum ast_kind kind, char *name, struct ast *a)
{
	struct ast *n = ast_new(kind, a, NULL, NULL);
	n->str = name;
	return n;
}

struct ast *ast_list(enum ast_kind kind, struct ast_list *list)
{
	struct ast *n = ast_new(kind, NULL, NULL, NULL);
	n->list = list;
	return n;
}

struct ast *ast_block(struct ast_list *list)
{
	return ast_list(A_BLOCK, list);
}

struct ast_list *ast_append(struct ast_list *list, struct ast *node)
{
	struct ast_list *e = (struct ast_list *) xcalloc(sizeof *e), *p;

	e->node = node;
	/* The first cell becomes the list, so callers must keep the returned pointer. */
	if (list == NULL)
		return e;
	for (p = list; p->next != NULL; p = p->next)
		;
	p->next = e;
	return list;
}

static struct ast_list *list_copy(const struct ast_list *list)
{
	struct ast_list *copy = NULL;

	for (; list != NULL; list = list->next)
		copy = ast_append(copy, ast_copy(list->node));
	return copy;
}

struct ast *ast_copy(const struct ast *node)
{
	struct ast *n;

	if (node == NULL)
		return NULL;
	/* Everything below is copied too, so either tree can be freed without the other. */
	n = ast_new(node->kind, ast_copy(node->a), ast_copy(node->b), ast_copy(node->c));
	n->num = node->num;
	if (node->str != NULL) {
		n->str = (char *) xcalloc(strlen(node->str) + 1);
		strcpy(n->str, node->str);
	}
	n->list = list_copy(node->list);
	return n;
}

void list_free(struct ast_list *list)
{
	while (list != NULL) {
		/* Read before the cell that holds it is freed. */
		struct ast_list *next = list->next;
		ast_free(list->node);
		free(list);
		list = next;
	}
}

void ast_free(struct ast *node)
{
	if (node == NULL)
		return;
	ast_free(node->a);
	ast_free(node->b);
	ast_free(node->c);
	list_free(node->list);
	free(node->str);
	free(node);
	ast_live--;
}
