/* script.c -- building, running and freeing filter scripts */
#include <stdlib.h>
#include <string.h>

#include "script.h"

/* Builds the linked lists and trees that hold a filter script, and takes them apart again. The
   constructors store the pointers they are given without copying, and the free functions release
   them, so strings must come from malloc and belong to one node. Allocation goes through calloc,
   which leaves unset links NULL. */
const char *tag_name(int tag)
{
	switch (tag) {
	case TAG_IS: return "is";
	case TAG_CONTAINS: return "contains";
	case TAG_MATCHES: return "matches";
	case TAG_LOCALPART: return "localpart";
	case TAG_DOMAIN: return "domain";
	case TAG_ALL: return "all";
	case TAG_OVER: return "over";
	case TAG_UNDER: return "under";
	default: return "?";
	}
}

/* Follows the link fields rather than the elements, so an empty list needs no case of its own: the
   new element then becomes the list returned. */
struct strlist *strlist_add(struct strlist *list, char *s)
{
	struct strlist *e = (struct strlist *) calloc(1, sizeof *e), **p = &list;

	e->s = s;
	while (*p != NULL)
		p = &(*p)->next;
	*p = e;
	return list;
}

void strlist_free(struct strlist *list)
{
	while (list != NULL) {
		struct strlist *next = list->next;
		free(list->s);
		free(list);
		list = next;
	}
}

struct test *test_new(enum test_kind kind, int tags, struct strlist *a, struct strlist *b)
{
	struct test *t = (struct test *) calloc(1, sizeof *t);
	t->kind = kind;
	t->tags = tags;
	t->a = a;
	t->b = b;
	return t;
}

struct test *test_append(struct test *list, struct test *t)
{
	struct test **p = &list;

	while (*p != NULL)
		p = &(*p)->next;
	*p = t;
	return list;
}

void test_free(struct test *t)
{
	while (t != NULL) {
		/* The link is read before its element is freed. */
		struct test *next = t->next;
		strlist_free(t->a);
		strlist_free(t->b);
		/* Nested tests are freed by recursion, neighbours by the loop. */
		test_free(t->kids);
		free(t);
		t = next;
	}
}

struct command *command_new(enum command_kind kind, char *arg, struct test *test)
{
	struct command *c = (struct command *) calloc(1, sizeof *c);
	c->kind = kind;
	c->arg = arg;
	c->test = test;
	return c;
}

struct command *command_if(struct test *test, struct command *body, struct command *orelse)
{
	struct command *c = command_new(C_IF, NULL, test);
	c->body = body;
	c->orelse = orelse;
	return c;
}

struct command *command_block(struct command *body)
{
	struct command *c = command_new(C_BLOCK, NULL, NULL);
	c->body = body;
	return c;
}

struct command *command_append(struct command *list, struct command *c)
{
	struct command **p = &list;

	/* A NULL command leaves the list as it was. */
	if (c == NULL)
		return list;
	while (*p != NULL)
		p = &(*p)->next;
	*p = c;
	return list;
}

void command_free(struct command *c)
{
	while (c != NULL) {
		struct command *next = c->next;
		free(c->arg);
		test_free(c->test);
		/* Both branches may be NULL, which ends the recursion. */
		command_free(c->body);
		command_free(c->orelse);
		free(c);
		c = next;
	}
}
