/* ldexp.h -- expressions, regions, sections and symbols of a link */
#ifndef LDEXP_H
#define LDEXP_H

enum etree_kind { E_INT, E_NAME, E_UNOP, E_BINOP, E_TRINOP };

struct etree {
	enum etree_kind kind;
	int op;			/* the operator, or for a name what it asks: 'V', 'D', 'S', ... */
	long long value;
	char *name;
	struct etree *a, *b, *c;
};

struct region {
	char *name;
	int flags;		/* 1 r, 2 w, 4 x */
	long long origin, length, used;
	struct region *next;
};

struct etree *exp_int(long long value);
struct etree *exp_name(int op, char *name);
struct etree *exp_unop(int op, struct etree *a);
struct etree *exp_binop(int op, struct etree *a, struct etree *b);
struct etree *exp_trinop(struct etree *a, struct etree *b, struct etree *c);
long long exp_fold(const struct etree *e);
void exp_free(struct etree *e);

struct region *region_new(char *name, int flags, long long origin, long long length);
int region_flags(int flags, const char *letters);
void region_add(struct region *r);

void section_address(struct etree *address);
void section_noload(void);
void section_begin(char *name, int line);
void section_end(char *region, struct etree *fill);

void symbol_assign(char *name, int op, struct etree *value, int provide);

char *xstrdup(const char *s);
void link_free(void);

#endif
