/* ldexp.c -- the description of a link that the script builds */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "ldgram.tab.h"

/* Keeps the state of one link in file-level variables and prints the layout as the script's
   statements take effect. The exp_ constructors build trees, and exp_fold evaluates them against
   the current dot, symbols, sections and regions, so the result depends on when it is called.
   section_address and section_noload only leave a note for the next section_begin and so must come
   before it. symbol_assign takes over both its name and its tree. link_free releases the tables
   once a script is done. */
#define MAX_SYMBOLS 64

static struct region *regions;
static struct { char *name; long long value; } symbols[MAX_SYMBOLS];
static int nsymbols;
static long long dot;			/* the location counter */
/* Owned here from section_address until section_begin folds and frees it, or link_free drops it. */
static struct etree *pending_address;
static int noload;
static struct { char *name; long long addr; } sections[16];
static int nsections;

char *xstrdup(const char *s)
{
	char *t = (char *) malloc(strlen(s) + 1);
	if (t == NULL)
		abort();
	return strcpy(t, s);
}

static struct etree *node(enum etree_kind kind, int op)
{
	/* Zeroed memory leaves name and the three children null, so exp_free can treat every kind of
	   node alike. */
	struct etree *e = (struct etree *) calloc(1, sizeof *e);
	if (e == NULL)
		abort();
	e->kind = kind;
	e->op = op;
	return e;
}

struct etree *exp_int(long long value)
{
	struct etree *e = node(E_INT, 0);
	e->value = value;
	return e;
}

struct etree *exp_name(int op, char *name)
{
	struct etree *e = node(E_NAME, op);
	/* The node takes over the string, and exp_free frees it. */
	e->name = name;
	return e;
}

struct etree *exp_unop(int op, struct etree *a)
{
	struct etree *e = node(E_UNOP, op);
	e->a = a;
	return e;
}

struct etree *exp_binop(int op, struct etree *a, struct etree *b)
{
	struct etree *e = node(E_BINOP, op);
	e->a = a;
	e->b = b;
	return e;
}

struct etree *exp_trinop(struct etree *a, struct etree *b, struct etree *c)
{
	struct etree *e = node(E_TRINOP, '?');
	e->a = a;
	e->b = b;
	e->c = c;
	return e;
}

void exp_free(struct etree *e)
{
	if (e == NULL)
		return;
	exp_free(e->a);
	exp_free(e->b);
	exp_free(e->c);
	free(e->name);
	free(e);
}

static int symbol_index(const char *name)
{
	int i;

	for (i = 0; i < nsymbols; i++)
		if (strcmp(symbols[i].name, name) == 0)
			return i;
	return -1;
}

static struct region *region_find(const char *name)
{
	struct region *r;

	for (r = regions; r != NULL; r = r->next)
		if (strcmp(r->name, name) == 0)
			return r;
	return NULL;
}

static long long name_value(const struct etree *e)
{
	struct region *r;
	int i;

	switch (e->op) {
	case '.': return dot;
	case 'D': return symbol_index(e->name) >= 0;
	case 'O': return (r = region_find(e->name)) ? r->origin : 0;
	case 'N': return (r = region_find(e->name)) ? r->length : 0;
	/* Both give the address that section_begin recorded. The first section of that name wins, and
	   an unknown one reads as 0. */
	case 'A':
	case 'L':
		for (i = 0; i < nsections; i++)
			if (strcmp(sections[i].name, e->name) == 0)
				return sections[i].addr;
		return 0;
	case 'S': return 0;
	default:
		if (strcmp(e->name, ".") == 0)
			return dot;
		i = symbol_index(e->name);
		/* A symbol not yet assigned counts as 0 rather than as an error. */
		return i >= 0 ? symbols[i].value : 0;
	}
}

long long exp_fold(const struct etree *e)
{
	long long a, b;

	switch (e->kind) {
	case E_INT: return e->value;
	case E_NAME: return name_value(e);
	case E_UNOP:
		a = exp_fold(e->a);
		return e->op == '-' ? -a : e->op == '!' ? !a : ~a;
	case E_TRINOP: return exp_fold(e->a) ? exp_fold(e->b) : exp_fold(e->c);
	default: break;
	}
	a = exp_fold(e->a);
	b = exp_fold(e->b);
	switch (e->op) {
	case '*': return a * b;
	/* A zero divisor gives 0, here and for '%', instead of trapping. */
	case '/': return b ? a / b : 0;
	case '%': return b ? a % b : 0;
	case '+': return a + b;
	case '-': return a - b;
	case 'l': return a << b;
	case 'r': return a >> b;
	case 'e': return a == b;
	case 'n': return a != b;
	case 'L': return a <= b;
	case 'G': return a >= b;
	case '<': return a < b;
	case '>': return a > b;
	case '&': return a & b;
	case '^': return a ^ b;
	case '|': return a | b;
	/* Both sides have been folded by now, which does no harm since folding changes no state. */
	case 'A': return a && b;
	case 'O': return a || b;
	/* Rounds a up to a multiple of b: for 0x1001 and 0x1000 the sum is 0x2000, which divides
	   evenly and stays 0x2000. An aligned a is unchanged, and b == 0 means no alignment. */
	case 'a': return b ? (a + b - 1) / b * b : a;
	case 'M': return a > b ? a : b;
	default: return a < b ? a : b;
	}
}

struct region *region_new(char *name, int flags, long long origin, long long length)
{
	struct region *r = (struct region *) calloc(1, sizeof *r);
	r->name = name;
	r->flags = flags;
	r->origin = origin;
	r->length = length;
	return r;
}

int region_flags(int flags, const char *letters)
{
	/* Letters add to the flags passed in, so "rx" on top of 0 gives 1 | 4 = 5. Other letters add
	   nothing. */
	for (; *letters; letters++)
		flags |= *letters == 'r' ? 1 : *letters == 'w' ? 2 : *letters == 'x' ? 4 : 0;
	return flags;
}

void region_add(struct region *r)
{
	/* Walking the links themselves makes the empty list no special case. Regions stay in script
	   order, so region_find returns the earliest of two with the same name. */
	struct region **p = &regions;

	while (*p != NULL)
		p = &(*p)->next;
	*p = r;
	printf("region %s %c%c%c origin 0x%llx length 0x%llx\n", r->name, r->flags & 1 ? 'r' : '-',
	       r->flags & 2 ? 'w' : '-', r->flags & 4 ? 'x' : '-', r->origin, r->length);
}

void section_address(struct etree *address)
{
	pending_address = address;
}

void section_noload(void)
{
	noload = 1;
}

void section_begin(char *name, int line)
{
	if (pending_address != NULL) {
		/* The expression still sees the old dot, as the assignment happens after folding. Without
		   a pending address the section starts where dot stands. */
		dot = exp_fold(pending_address);
		exp_free(pending_address);
		pending_address = NULL;
	}
	printf("  section %s at 0x%llx (line %d)%s\n", name, dot, line, noload ? " noload" : "");
	if (nsections < 16) {
		/* The table needs a copy of its own because link_free frees it; the name passed in is
		   neither kept nor freed here. */
		sections[nsections].name = xstrdup(name);
		sections[nsections++].addr = dot;
	}
	/* The mark holds for one section only. */
	noload = 0;
}

void section_end(char *region, struct etree *fill)
{
	if (region != NULL) {
		struct region *r = region_find(region);
		/* An unknown region is noted in the output and does not stop the link. */
		printf("  > %s%s\n", region, r ? "" : " (no such region)");
		free(region);
	}
	if (fill != NULL) {
		printf("  fill 0x%llx\n", exp_fold(fill));
		exp_free(fill);
	}
}

void symbol_assign(char *name, int op, struct etree *value, int provide)
{
	/* Folded before the table changes, so in "x = x + 1" the right side reads the old x. */
	long long v = exp_fold(value);
	int i = symbol_index(name);

	exp_free(value);
	/* The location counter lives in dot, not in the table, so this branch returns before a slot is
	   taken. */
	if (strcmp(name, ".") == 0) {
		dot = op == '=' ? v : op == '+' ? dot + v : dot;
		printf("  . = 0x%llx\n", dot);
		free(name);
		return;
	}
	/* PROVIDE gives way to a symbol that already has a value. */
	if (provide && i >= 0) {
		free(name);
		return;
	}
	if (i < 0) {
		if (nsymbols == MAX_SYMBOLS) {
			free(name);
			return;
		}
		i = nsymbols++;
		symbols[i].name = name;
		/* Starting from 0 gives compound operators something to work on: "n += 4" on a new n
		   yields 4. */
		symbols[i].value = 0;
	} else {
		/* The table already owns an equal string. */
		free(name);
	}
	switch (op) {
	case '=': symbols[i].value = v; break;
	case '+': symbols[i].value += v; break;
	case '-': symbols[i].value -= v; break;
	case '*': symbols[i].value *= v; break;
	case '/': symbols[i].value = v ? symbols[i].value / v : 0; break;
	case 'l': symbols[i].value <<= v; break;
	case 'r': symbols[i].value >>= v; break;
	case '&': symbols[i].value &= v; break;
	default: symbols[i].value |= v; break;
	}
	printf("%s%s = 0x%llx\n", provide ? "provide " : "", symbols[i].name, symbols[i].value);
}

void link_free(void)
{
	while (regions != NULL) {
		struct region *next = regions->next;
		free(regions->name);
		free(regions);
		regions = next;
	}
	while (nsymbols > 0)
		free(symbols[--nsymbols].name);
	while (nsections > 0)
		free(sections[--nsections].name);
	exp_free(pending_address);
	pending_address = NULL;
}
