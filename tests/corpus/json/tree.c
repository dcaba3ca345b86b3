/* tree.c - JSON document trees, and a program that prints them
 *
 *	jsontree FILE...
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "json.tab.h"

/* Builds, prints and frees JSON trees, and prints the tree and error count for each file on the
   command line. Nodes start zeroed from json_new and gain elements or members through json_append,
   which links them by next under the parent's child. main gets a tree from json_parse, prints it
   if there is one, and frees it. */
struct json *json_new(enum json_type type)
{
	struct json *j = (struct json *) calloc(1, sizeof *j);
	if (j == NULL)
		abort();
	j->type = type;
	return j;
}

/* Appends at the tail to keep document order; a NULL child leaves the parent unchanged. */
struct json *json_append(struct json *parent, struct json *child)
{
	struct json **p = &parent->child;

	while (*p != NULL)
		p = &(*p)->next;
	*p = child;
	return parent;
}

/* Recurses into children but loops over siblings, so long arrays add no stack depth. Later
   siblings of j are freed with it. */
void json_free(struct json *j)
{
	while (j != NULL) {
		struct json *next = j->next;
		json_free(j->child);
		free(j->string);
		free(j->name);
		free(j);
		j = next;
	}
}

void json_print(const struct json *j, int indent)
{
	/* Indexed by json_type, so null, true and false must stay the first three kinds, in this
	   order. */
	static const char *names[] = {"null", "true", "false"};
	const struct json *c;

	printf("%*s%d:%d ", indent, "", j->line, j->column);
	if (j->name)
		printf("\"%s\": ", j->name);
	switch (j->type) {
	case JSON_NUMBER: printf("%g\n", j->number); break;
	case JSON_STRING: printf("\"%s\"\n", j->string); break;
	case JSON_ARRAY:
	case JSON_OBJECT:
		printf("%s\n", j->type == JSON_ARRAY ? "[" : "{");
		for (c = j->child; c != NULL; c = c->next)
			json_print(c, indent + 2);
		printf("%*s%s\n", indent, "", j->type == JSON_ARRAY ? "]" : "}");
		break;
	default: printf("%s\n", names[j->type]); break;
	}
}

int main(int argc, char **argv)
{
	static char text[1 << 14];
	int i;

	for (i = 1; i < argc; i++) {
		FILE *f = fopen(argv[i], "r");
		size_t n;
		int errors;
		struct json *doc;

		if (f == NULL)
			return 2;
		n = fread(text, 1, sizeof text - 1, f);
		text[n] = '\0';
		fclose(f);
		printf("== %s\n", argv[i]);
		doc = json_parse(text, &errors);
		if (doc != NULL)
			json_print(doc, 0);
		printf("%d error(s)\n", errors);
		json_free(doc);
	}
	return 0;
}
