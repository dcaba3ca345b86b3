/*
 * fw.h -- rulesets of the packet filter daemon
 */
#ifndef FW_H
#define FW_H

/* Describes a parsed rule, its chain of matches and their value sets, with the calls that build,
   print and free them. The verdicts must stay in the order of the names in fwd.c, which are looked
   up by value. Freeing a rule releases its matches, sets and target, but not the what strings,
   which are borrowed. */
enum verdict { V_ACCEPT, V_DROP, V_REJECT, V_RETURN, V_JUMP };

struct set {
	char *items[16];
	int count;
	/* When this is set by set_range, the two items are the ends of a span, not a list. */
	int range;		/* items[0]-items[1] */
};

struct match {
	const char *what;
	struct set *set;
	struct match *next;
};

struct rule {
	struct match *matches;
	enum verdict verdict;
	char *target;
	int line;
};

struct fw_ctx;
struct parser_state {
	int errors;
};

struct set *set_one(char *v);
struct set *set_add(struct set *s, char *v);
struct set *set_range(char *lo, char *hi);
void set_free(struct set *s);
struct match *match_new(const char *what, struct set *set);
struct match *match_append(struct match *list, struct match *m);
void match_free(struct match *m);
struct rule *rule_new(struct match *matches, int verdict, char *target);
void rule_free(struct rule *r);

void fw_define(struct fw_ctx *fw, char *name, char *value);
const char *fw_lookup(struct fw_ctx *fw, const char *name);
void fw_table(struct fw_ctx *fw, char *family, char *name);
void fw_chain(struct fw_ctx *fw, char *name);
void fw_hook(struct fw_ctx *fw, char *type, char *hook, long priority);
void fw_policy(struct fw_ctx *fw, int verdict);
void fw_delete_table(struct fw_ctx *fw, char *family, char *name);

#endif
