/* json.h - a JSON document tree */
#ifndef JSON_H
#define JSON_H

#include <stddef.h>

enum json_type { JSON_NULL, JSON_TRUE, JSON_FALSE, JSON_NUMBER, JSON_STRING, JSON_ARRAY, JSON_OBJECT };

struct json {
	enum json_type type;
	double number;
	char *string;		/* a string's text */
	char *name;		/* a member's name */
	struct json *child;	/* the first element or member */
	struct json *next;	/* the next element or member of the parent */
	int line, column;	/* where the value begins */
};

struct json *json_new(enum json_type type);
struct json *json_append(struct json *parent, struct json *child);
void json_free(struct json *j);
void json_print(const struct json *j, int indent);

struct json *json_parse(const char *text, int *errors);

#endif
