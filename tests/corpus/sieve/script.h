/* script.h -- mail filter scripts */
#ifndef SCRIPT_H
#define SCRIPT_H

/* Describes a filter script as a chain of commands, where an if command carries a test and two
   branches, and a test may carry nested tests. Tags are single bits, so one int can hold a match
   type and an address part together. */
enum tag {
	TAG_IS = 1, TAG_CONTAINS = 2, TAG_MATCHES = 4,
	TAG_LOCALPART = 8, TAG_DOMAIN = 16, TAG_ALL = 32,
	TAG_OVER = 64, TAG_UNDER = 128
};
#define TAG_MATCH_TYPES (TAG_IS | TAG_CONTAINS | TAG_MATCHES)
#define TAG_ADDRESS_PARTS (TAG_LOCALPART | TAG_DOMAIN | TAG_ALL)

struct strlist {
	char *s;
	struct strlist *next;
};

enum test_kind { T_ANYOF, T_ALLOF, T_NOT, T_TRUE, T_FALSE, T_HEADER, T_ADDRESS, T_EXISTS, T_SIZE };

/* a lists header names and b the keys to compare with; number is the limit of T_SIZE. kids are the
   nested tests, next the neighbour. */
struct test {
	enum test_kind kind;
	int tags;
	unsigned long number;
	struct strlist *a, *b;
	struct test *kids;
	struct test *next;
};

enum command_kind { C_KEEP, C_DISCARD, C_FILEINTO, C_REDIRECT, C_REJECT, C_STOP, C_IF, C_BLOCK };

struct command {
	enum command_kind kind;
	char *arg;
	struct test *test;
	/* orelse is NULL when an if has no other branch. */
	struct command *body, *orelse;
	struct command *next;
};

const char *tag_name(int tag);
struct strlist *strlist_add(struct strlist *list, char *s);
void strlist_free(struct strlist *list);
struct test *test_new(enum test_kind kind, int tags, struct strlist *a, struct strlist *b);
struct test *test_append(struct test *list, struct test *t);
void test_free(struct test *t);
struct command *command_new(enum command_kind kind, char *arg, struct test *test);
struct command *command_if(struct test *test, struct command *body, struct command *orelse);
struct command *command_block(struct command *body);
struct command *command_append(struct command *list, struct command *c);
void command_free(struct command *c);

#endif
