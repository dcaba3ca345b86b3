/*
 * daemon.c -- the sessions of the key-value daemon, run on recorded input
 *
 *	kvd FILE...
 *
 * Each file is what one client sent; the replies go to the standard output,
 * each after the place of the command it answers.
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "daemon.h"

/* Replays recorded client input against an in-memory key-value store, printing a reply for each
   command. Each file gets a zeroed session and its own reader, and yyparse works on the two. A
   finished command goes to session_run, which refuses it, queues it or passes it to execute, and
   which owns it from then on. The entries form a linked list in order of insertion, reached
   through find and changed by put and removed. EVAL starts a nested parse on the same session. */
struct entry {
	char *key, *value;
	long long ttl;
	struct entry *next;
};

/* Lasts for one input file. The commands in queue belong to the session while a MULTI is open, and
   depth indents replies by two spaces for each nested script. */
struct session {
	struct entry *store;
	int authenticated;
	int in_multi;
	struct cmd *queue[16];
	int queued;
	long long maxmemory;
	int depth;		/* of the EVAL being run */
};

void yyerror(YYLTYPE *llocp, struct session *sess, struct reader *rd, const char *msg)
{
	(void) sess;
	printf("%*s-ERR %d:%d-%d:%d %s\n", 2 * rd->depth, "", llocp->first_line,
	       llocp->first_column, llocp->last_line, llocp->last_column, msg);
}

struct cmd *cmd_new(enum op op)
{
	struct cmd *c = (struct cmd *) calloc(1, sizeof *c);
	if (c == NULL)
		abort();
	c->op = op;
	/* A SET stores this value unless ttl is changed before it runs, and TTL then reports -1. */
	c->ttl = -1;
	return c;
}

/* Takes over word, which cmd_free releases. The array grows by one slot each time; the first call
   works because realloc of NULL allocates. */
struct cmd *cmd_arg(struct cmd *c, char *word)
{
	c->args = (char **) realloc(c->args, (size_t) (c->nargs + 1) * sizeof *c->args);
	if (c->args == NULL)
		abort();
	c->args[c->nargs++] = word;
	return c;
}

void cmd_free(struct cmd *c)
{
	int i;

	for (i = 0; i < c->nargs; i++)
		free(c->args[i]);
	free(c->args);
	free(c);
}

static char *copy(const char *s)
{
	char *t = (char *) malloc(strlen(s) + 1);
	if (t == NULL)
		abort();
	return strcpy(t, s);
}

/* Returns the address of the link that holds the entry, or of the NULL link at the end. This lets
   put append through it and removed unlink through it without a search for the previous entry. */
static struct entry **find(struct session *sess, const char *key)
{
	struct entry **e;

	for (e = &sess->store; *e != NULL; e = &(*e)->next)
		if (strcmp((*e)->key, key) == 0)
			return e;
	return e;
}

/* Stores copies, so the caller keeps its strings. The old value is freed before the new one is
   copied, so value must not point into the entry. */
static void put(struct session *sess, const char *key, const char *value, long long ttl)
{
	struct entry **e = find(sess, key);

	if (*e == NULL) {
		*e = (struct entry *) calloc(1, sizeof **e);
		(*e)->key = copy(key);
	} else {
		free((*e)->value);
	}
	(*e)->value = copy(value);
	(*e)->ttl = ttl;
}

/* key may be the entry's own key, as in FLUSHALL, because it is last read by find, before anything
   is freed. Returns the number of entries removed, 0 or 1. */
static int removed(struct session *sess, const char *key)
{
	struct entry **e = find(sess, key), *dead = *e;

	if (dead == NULL)
		return 0;
	*e = dead->next;
	free(dead->key);
	free(dead->value);
	free(dead);
	return 1;
}

static int matches(const char *pattern, const char *key)
{
	if (*pattern == '\0')
		return *key == '\0';
	/* A star first tries to match nothing, then takes one character and tries again. For a*c and
	   abc, c fails against bc, the star takes b, and c matches c. */
	if (*pattern == '*')
		return matches(pattern + 1, key) || (*key && matches(pattern, key + 1));
	return *pattern == *key && matches(pattern + 1, key + 1);
}

static void execute(struct session *sess, struct cmd *c);

/* Takes over c: it is freed here unless it joins the queue. Without authentication just AUTH, PING
   and QUIT get through, and in a MULTI all but EXEC, DISCARD and MULTI are queued for later. */
void session_run(struct session *sess, struct cmd *c, const YYLTYPE *where)
{
	printf("%*s%d:%d ", 2 * sess->depth, "", where->first_line, where->first_column);
	if (!sess->authenticated && c->op != OP_AUTH && c->op != OP_PING && c->op != OP_QUIT) {
		printf("-NOAUTH authentication required\n");
		cmd_free(c);
		return;
	}
	if (sess->in_multi && c->op != OP_EXEC && c->op != OP_DISCARD && c->op != OP_MULTI) {
		if (sess->queued == 16) {
			printf("-ERR queue full\n");
			cmd_free(c);
			return;
		}
		sess->queue[sess->queued++] = c;
		printf("+QUEUED\n");
		return;
	}
	execute(sess, c);
	cmd_free(c);
}

/* Leaves c to its caller to free, since it may come from session_run or from the queue. Most cases
   read args[0] or args[1] unchecked, so the parser must supply as many words as the command needs. */
static void execute(struct session *sess, struct cmd *c)
{
	struct entry **e, *p;
	int i, n;

	switch (c->op) {
	case OP_SET:
		e = find(sess, c->args[0]);
		/* With only_if 1 an existing key blocks the SET, with 2 a missing one does; both answer
		   nil and change nothing. */
		if ((c->only_if == 1 && *e != NULL) || (c->only_if == 2 && *e == NULL)) {
			printf("$nil\n");
			break;
		}
		put(sess, c->args[0], c->args[1], c->ttl);
		printf("+OK\n");
		break;
	case OP_MSET:
		/* Takes words in pairs; an odd word at the end is left out. */
		for (i = 0; i + 1 < c->nargs; i += 2)
			put(sess, c->args[i], c->args[i + 1], -1);
		printf("+OK\n");
		break;
	case OP_GET:
		e = find(sess, c->args[0]);
		if (*e)
			printf("$%s\n", (*e)->value);
		else
			printf("$nil\n");
		break;
	case OP_MGET:
		printf("*%d", c->nargs);
		for (i = 0; i < c->nargs; i++) {
			e = find(sess, c->args[i]);
			printf(" %s", *e ? (*e)->value : "nil");
		}
		printf("\n");
		break;
	case OP_DEL:
	case OP_EXISTS:
		/* A repeated key counts once for DEL, as it is gone the second time, but each time for
		   EXISTS. */
		for (i = n = 0; i < c->nargs; i++)
			n += c->op == OP_DEL ? removed(sess, c->args[i]) : *find(sess, c->args[i]) != NULL;
		printf(":%d\n", n);
		break;
	case OP_INCRBY: {
		char buf[32], *end;
		long long v = 0;
		e = find(sess, c->args[0]);
		if (*e) {
			v = strtoll((*e)->value, &end, 10);
			/* The whole value must be a number: 12x leaves end at x, and an empty value leaves it
			   at the start. A missing key counts from 0. */
			if (*end != '\0' || end == (*e)->value) {
				printf("-ERR value is not an integer\n");
				break;
			}
		}
		snprintf(buf, sizeof buf, "%lld", v + c->number);
		/* Incrementing keeps the ttl of an existing key, where a plain SET replaces it. */
		put(sess, c->args[0], buf, *e ? (*e)->ttl : -1);
		printf(":%s\n", buf);
		break;
	}
	case OP_APPEND: {
		char *joined;
		e = find(sess, c->args[0]);
		/* Joined in a buffer of its own because put frees the old value before copying. A missing
		   key acts as an empty string, so appending ab to it answers 2. */
		joined = (char *) malloc((*e ? strlen((*e)->value) : 0) + strlen(c->args[1]) + 1);
		strcpy(joined, *e ? (*e)->value : "");
		strcat(joined, c->args[1]);
		put(sess, c->args[0], joined, *e ? (*e)->ttl : -1);
		printf(":%d\n", (int) strlen(joined));
		free(joined);
		break;
	}
	case OP_EXPIRE:
	case OP_TTL:
		e = find(sess, c->args[0]);
		/* A missing key answers -2, which keeps it apart from the -1 of a key stored without a
		   ttl. */
		if (*e == NULL) {
			printf(":-2\n");
			break;
		}
		if (c->op == OP_EXPIRE)
			(*e)->ttl = c->number;
		printf(":%lld\n", c->op == OP_EXPIRE ? 1 : (*e)->ttl);
		break;
	case OP_KEYS:
		/* The count is printed before the names, so the list is walked twice. */
		for (n = 0, p = sess->store; p != NULL; p = p->next)
			n += matches(c->args[0], p->key);
		printf("*%d", n);
		for (p = sess->store; p != NULL; p = p->next)
			if (matches(c->args[0], p->key))
				printf(" %s", p->key);
		printf("\n");
		break;
	case OP_PING:
		printf("+%s\n", c->nargs ? c->args[0] : "PONG");
		break;
	case OP_ECHO:
		printf("$%s\n", c->args[0]);
		break;
	case OP_QUIT:
		printf("+BYE\n");
		break;
	case OP_AUTH:
		sess->authenticated = strcmp(c->args[0], "admin") == 0 && strcmp(c->args[1], "secret") == 0;
		printf(sess->authenticated ? "+OK\n" : "-ERR invalid password\n");
		break;
	case OP_MULTI:
		if (sess->in_multi) {
			printf("-ERR MULTI calls can not be nested\n");
			break;
		}
		sess->in_multi = 1;
		printf("+OK\n");
		break;
	case OP_EXEC:
	case OP_DISCARD:
		if (!sess->in_multi) {
			printf("-ERR %s without MULTI\n", c->op == OP_EXEC ? "EXEC" : "DISCARD");
			break;
		}
		sess->in_multi = 0;
		printf(c->op == OP_EXEC ? "*%d\n" : "+OK (%d dropped)\n", sess->queued);
		/* EXEC runs the queue in order and DISCARD skips it, but both free each command. The queue
		   goes straight to execute, as session_run would free the commands itself. */
		for (i = 0; i < sess->queued; i++) {
			if (c->op == OP_EXEC) {
				printf("%*s  ", 2 * sess->depth, "");
				execute(sess, sess->queue[i]);
			}
			cmd_free(sess->queue[i]);
		}
		sess->queued = 0;
		break;
	case OP_CONFIG_GET:
		if (strcmp(c->args[0], "maxmemory") == 0)
			printf("*2 maxmemory %lld\n", sess->maxmemory);
		else
			printf("*0\n");
		break;
	case OP_CONFIG_SET:
		if (strcmp(c->args[0], "maxmemory") != 0) {
			printf("-ERR unknown parameter %s\n", c->args[0]);
			break;
		}
		sess->maxmemory = strtoll(c->args[1], NULL, 10);
		printf("+OK\n");
		break;
	case OP_FLUSHALL:
		while (sess->store != NULL)
			removed(sess, sess->store->key);
		printf("+OK\n");
		break;
	case OP_EVAL: {
		/* a script is run by a parser of its own, inside this one */
		struct reader inner;
		int rc;
		printf("+EVAL\n");
		sess->depth++;
		/* The script text is still owned by c, which must stay alive until the inner yyparse
		   returns. The session is shared, so the script sees and changes the same keys. */
		reader_init(&inner, c->args[0], sess->depth);
		rc = yyparse(sess, &inner);
		sess->depth--;
		printf("%*s+EVAL done %d\n", 2 * sess->depth, "", rc);
		break;
	}
	}
}

/* Returns a heap buffer that the caller frees, and ends the program with status 2 if the file
   can't be opened. */
static char *slurp(const char *name)
{
	FILE *f = fopen(name, "rb");
	char *text = (char *) malloc(1 << 14);
	size_t n;

	if (f == NULL || text == NULL)
		exit(2);
	n = fread(text, 1, (1 << 14) - 1, f);
	text[n] = '\0';
	fclose(f);
	return text;
}

int main(int argc, char **argv)
{
	int i, k;

	for (i = 1; i < argc; i++) {
		struct session sess;
		struct reader rd;
		char *text = slurp(argv[i]);
		int rc;

		memset(&sess, 0, sizeof sess);
		reader_init(&rd, text, 0);
		printf("# %s\n", argv[i]);
		rc = yyparse(&sess, &rd);
		printf("# %s: %d\n", argv[i], rc);
		while (sess.store != NULL)
			removed(&sess, sess.store->key);
		/* Input that ends inside a MULTI leaves commands in the queue, and they are freed here. */
		for (k = 0; k < sess.queued; k++)
			cmd_free(sess.queue[k]);
		free(text);
	}
	return 0;
}
