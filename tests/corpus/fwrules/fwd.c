/*
 * fwd.c -- loads rulesets and prints what the daemon would install
 *
 *	fwd FILE...
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "rules.tab.h"

/* Parses each ruleset named on the command line and prints its tables, chains and rules. The fw_
   functions act at once: they print, then free the strings and rules passed to them, so callers
   must not use those again. Definitions are the exception, kept in fw_ctx for fw_lookup until main
   frees them after the parse. main clears the context for each file, so variables and rule numbers
   start anew. */
void *scanner_new(const char *file, const char *text);
void scanner_free(void *scanner);

struct fw_ctx {
	char *names[16], *values[16];
	int nvars;
	char table[64], chain[64];
	int nrules;
};

/* Indexed by enum verdict, so a new verdict needs its name at the same position here. */
static const char *verdicts[] = {"accept", "drop", "reject", "return", "jump"};

/* Bison passes on the arguments of yyparse in their order, so this list must change along with
   them. The error count in state is not raised here. */
void yyerror(YYLTYPE *loc, struct fw_ctx *fw, void *scanner, struct parser_state *state,
             const char *msg)
{
	(void) fw;
	(void) scanner;
	(void) state;
	printf("%s:%d:%d-%d: %s\n", loc->file, loc->line, loc->first_col, loc->last_col, msg);
}

struct set *set_one(char *v)
{
	struct set *s = (struct set *) calloc(1, sizeof *s);
	s->items[s->count++] = v;
	return s;
}

/* Takes over v either way: a value beyond the 16th is freed, not stored. */
struct set *set_add(struct set *s, char *v)
{
	if (s->count < 16)
		s->items[s->count++] = v;
	else
		free(v);
	return s;
}

struct set *set_range(char *lo, char *hi)
{
	struct set *s = set_add(set_one(lo), hi);
	s->range = 1;
	return s;
}

void set_free(struct set *s)
{
	int i;

	if (s == NULL)
		return;
	for (i = 0; i < s->count; i++)
		free(s->items[i]);
	free(s);
}

struct match *match_new(const char *what, struct set *set)
{
	struct match *m = (struct match *) calloc(1, sizeof *m);
	m->what = what;
	m->set = set;
	return m;
}

/* The list must hold at least one match already. The new one goes last, so matches print in the
   order they were appended. */
struct match *match_append(struct match *list, struct match *m)
{
	struct match *p = list;

	while (p->next != NULL)
		p = p->next;
	p->next = m;
	return list;
}

void match_free(struct match *m)
{
	while (m != NULL) {
		struct match *next = m->next;
		set_free(m->set);
		free(m);
		m = next;
	}
}

struct rule *rule_new(struct match *matches, int verdict, char *target)
{
	struct rule *r = (struct rule *) calloc(1, sizeof *r);
	r->matches = matches;
	r->verdict = (enum verdict) verdict;
	r->target = target;
	return r;
}

void rule_free(struct rule *r)
{
	match_free(r->matches);
	free(r->target);
	free(r);
}

/* Rules are numbered through the whole file, across tables and chains, because both fw_rule and
   fw_add_rule count here. */
static void print_rule(struct fw_ctx *fw, const struct rule *r, const YYLTYPE *loc)
{
	const struct match *m;
	int i;

	printf("    rule %d (%d:%d-%d:%d):", ++fw->nrules, loc->line, loc->first_col, loc->last_line,
	       loc->last_col);
	for (m = r->matches; m != NULL; m = m->next) {
		printf(" %s", m->what);
		if (m->set == NULL)
			continue;
		/* A single 22 prints as it is, a list of 22 and 80 as { 22, 80 }, and a range of the same
		   two items as 22-80, without braces. */
		if (m->set->count > 1 && !m->set->range)
			printf(" {");
		for (i = 0; i < m->set->count; i++)
			printf("%s%s", i == 0 ? " " : m->set->range ? "-" : ", ", m->set->items[i]);
		if (m->set->count > 1 && !m->set->range)
			printf(" }");
	}
	printf(" %s%s%s\n", verdicts[r->verdict], r->target ? " " : "", r->target ? r->target : "");
}

void fw_rule(struct fw_ctx *fw, struct rule *r, const YYLTYPE *loc)
{
	print_rule(fw, r, loc);
	rule_free(r);
}

void fw_add_rule(struct fw_ctx *fw, char *family, char *table, char *chain, struct rule *r,
                 const YYLTYPE *loc)
{
	printf("add to %s %s %s\n", family, table, chain);
	print_rule(fw, r, loc);
	free(family);
	free(table);
	free(chain);
	rule_free(r);
}

void fw_define(struct fw_ctx *fw, char *name, char *value)
{
	printf("define %s = %s\n", name, value);
	/* With all 16 slots taken the definition has been printed but is not kept, so its strings are
	   freed here. */
	if (fw->nvars == 16) {
		free(name);
		free(value);
		return;
	}
	fw->names[fw->nvars] = name;
	fw->values[fw->nvars++] = value;
}

/* Searches from the oldest definition, so the first of two with the same name wins. The string
   returned still belongs to fw and must not be freed by the caller. */
const char *fw_lookup(struct fw_ctx *fw, const char *name)
{
	int i;

	for (i = 0; i < fw->nvars; i++)
		if (strcmp(fw->names[i], name) == 0)
			return fw->values[i];
	return NULL;
}

void fw_table(struct fw_ctx *fw, char *family, char *name)
{
	printf("table %s %s\n", family, name);
	/* Keeps at most 63 characters and the terminator; name must be copied because it is freed
	   below. */
	snprintf(fw->table, sizeof fw->table, "%s", name);
	free(family);
	free(name);
}

void fw_chain(struct fw_ctx *fw, char *name)
{
	printf("  chain %s\n", name);
	snprintf(fw->chain, sizeof fw->chain, "%s", name);
	free(name);
}

void fw_hook(struct fw_ctx *fw, char *type, char *hook, long priority)
{
	(void) fw;
	printf("    type %s hook %s priority %ld\n", type, hook, priority);
	free(type);
	free(hook);
}

void fw_policy(struct fw_ctx *fw, int verdict)
{
	(void) fw;
	printf("    policy %s\n", verdicts[verdict]);
}

void fw_delete_table(struct fw_ctx *fw, char *family, char *name)
{
	(void) fw;
	printf("delete table %s %s\n", family, name);
	free(family);
	free(name);
}

int main(int argc, char **argv)
{
	static char text[1 << 14];
	int i, k;

	for (i = 1; i < argc; i++) {
		struct fw_ctx fw;
		struct parser_state state;
		void *scanner;
		FILE *f = fopen(argv[i], "r");
		size_t n;
		int rc;

		if (f == NULL)
			return 2;
		n = fread(text, 1, sizeof text - 1, f);
		text[n] = '\0';
		fclose(f);
		memset(&fw, 0, sizeof fw);
		state.errors = 0;
		scanner = scanner_new(argv[i], text);
		rc = yyparse(&fw, scanner, &state);
		printf("%s: parse %d, %d statement(s) skipped\n", argv[i], rc, state.errors);
		scanner_free(scanner);
		/* The definitions can go only now, since fw_lookup may hand out their strings for as long
		   as the parse runs. */
		for (k = 0; k < fw.nvars; k++) {
			free(fw.names[k]);
			free(fw.values[k]);
		}
	}
	return 0;
}
