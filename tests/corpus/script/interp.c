/*
** interp.c -- runs a chunk
**
** Values are numbers, strings, arrays, functions and nil.  Strings and arrays
** made while running are kept on one list and freed when the chunk ends.
*/
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "ast.h"

/* Walks the tree directly: exec runs statement nodes and hands back a status, eval computes
   expression nodes, and a function call leads from eval back into exec. Variables live in one
   array used as a stack; call moves frame up to nvars and puts both back afterwards. Memory made
   on the way is put on a list by keep, which run_chunk empties after exec has returned. The first
   runtime error sets failed, and from then on eval gives nil and exec does nothing, so the walk
   unwinds without jumps. */
enum { V_NIL, V_NUM, V_STR, V_ARR, V_FUN };

/* The type says which other field counts. A string is borrowed, from the tree, the heap list or a
   literal, so copying a val copies no text. */
struct val {
	int type;
	double n;
	const char *s;
	struct arr *a;
	const struct ast *f;
};

struct arr {
	int len, cap;
	struct val *v;
};

struct garbage {
	void *p;
	struct garbage *next;
};

struct var {
	const char *name;
	struct val v;
};

#define MAX_VARS 512

static struct garbage *heap;
static struct var vars[MAX_VARS];
static int nvars, frame;	/* vars[frame..nvars) are the current function's locals */
static int globals;		/* vars[0..globals) are the chunk's, seen by every function */
static struct val result;	/* of the last return */
static int failed;

/* A status other than OK ends the lists around it until a loop or a call takes it up. */
enum { OK, BROKE, CONTINUED, RETURNED };

/* Aborts on NULL, so callers can pass the result of malloc straight in and use what comes back. */
static void *keep(void *p)
{
	struct garbage *g = (struct garbage *) malloc(sizeof *g);
	if (p == NULL || g == NULL)
		abort();
	g->p = p;
	g->next = heap;
	heap = g;
	return p;
}

static struct val num(double n)
{
	struct val v;
	memset(&v, 0, sizeof v);
	v.type = V_NUM;
	v.n = n;
	return v;
}

static struct val str(const char *s)
{
	struct val v;
	memset(&v, 0, sizeof v);
	v.type = V_STR;
	v.s = s;
	return v;
}

static void fail(const char *msg)
{
	if (!failed)
		printf("runtime error: %s\n", msg);
	failed = 1;
}

/* Zero and nil are false; an empty string or an empty array is true. */
static int truth(struct val v)
{
	return v.type == V_NUM ? v.n != 0 : v.type != V_NIL;
}

static const char *text(struct val v)
{
	char buf[64];

	switch (v.type) {
	case V_NUM:
		snprintf(buf, sizeof buf, "%.14g", v.n);
		return strcpy((char *) keep(malloc(strlen(buf) + 1)), buf);
	case V_STR:
		return v.s;
	case V_ARR:
		return "array";
	case V_FUN:
		return "function";
	default:
		return "nil";
	}
}

static struct var *lookup(const char *name)
{
	int i;

	/* The search runs from the newest variable down, so an inner local hides an older one of the
	   same name. */
	for (i = nvars - 1; i >= frame; i--)
		if (strcmp(vars[i].name, name) == 0)
			return &vars[i];
	/* At frame 0 the first loop has already covered the chunk's variables, so this one starts at
	   -1 and does not run. */
	for (i = frame > 0 ? globals - 1 : -1; i >= 0; i--)
		if (strcmp(vars[i].name, name) == 0)
			return &vars[i];
	return NULL;
}

static struct var *declare(const char *name, struct val v)
{
	if (nvars == MAX_VARS) {
		fail("too many variables");
		/* Callers use the pointer without a check, so a full table still has to give them a
		   variable. */
		return &vars[0];
	}
	vars[nvars].name = name;
	vars[nvars].v = v;
	return &vars[nvars++];
}

static struct val eval(const struct ast *n);
static int exec(const struct ast *n);

/* Gives the place of a name or an array element, for reading and for writing alike. A name not
   found is declared with the value 0, even when it is only read. */
static struct val *slot(const struct ast *n)
{
	static struct val dummy;
	struct var *var;
	struct val a, i;

	if (n->kind == A_NAME) {
		var = lookup(n->str);
		if (var == NULL)
			var = declare(n->str, num(0));
		return &var->v;
	}
	a = eval(n->a);
	i = eval(n->b);
	if (a.type != V_ARR || i.type != V_NUM || i.n < 0 || i.n >= a.a->len) {
		fail("bad index");
		return &dummy;
	}
	/* Elements count from 0 and the fraction is cut off: 2.7 picks element 2. */
	return &a.a->v[(int) i.n];
}

static struct val call(const struct ast *n)
{
	struct val f = eval(n->a), args[16];
	const struct ast_list *p, *q;
	int count = 0, saved_frame = frame, saved_vars = nvars, i;

	/* Arguments are computed while frame is still the caller's, so their names resolve there. From
	   the seventeenth on they are not evaluated. */
	for (p = n->list; p != NULL && count < 16; p = p->next)
		args[count++] = eval(p->node);
	if (f.type != V_FUN) {
		fail("call of a value that is no function");
		return num(0);
	}
	/* With more than 480 of the 512 variables in use the call is refused, which leaves 32 for
	   parameters and locals. */
	if (nvars > MAX_VARS - 32) {
		fail("stack overflow");
		return num(0);
	}
	if (frame == 0)
		globals = nvars;
	frame = nvars;
	/* Parameters without an argument become nil; arguments beyond the parameters are dropped. */
	for (q = f.f->list, i = 0; q != NULL; q = q->next, i++) {
		struct val nil;
		memset(&nil, 0, sizeof nil);
		declare(q->node->str, i < count ? args[i] : nil);
	}
	/* This must follow the arguments, since calls inside them set result too. A body that never
	   returns a value then yields nil. */
	memset(&result, 0, sizeof result);
	exec(f.f->a);
	frame = saved_frame;
	nvars = saved_vars;
	return result;
}

static struct val arith(int kind, struct val a, struct val b)
{
	if (a.type != V_NUM || b.type != V_NUM) {
		fail("arithmetic on a value that is no number");
		return num(0);
	}
	switch (kind) {
	case A_ADD: return num(a.n + b.n);
	case A_SUB: return num(a.n - b.n);
	case A_MUL: return num(a.n * b.n);
	case A_DIV: return num(a.n / b.n);
	/* fmod keeps the sign of the left operand: -5 % 3 is -2. */
	case A_MOD: return num(fmod(a.n, b.n));
	case A_POW: return num(pow(a.n, b.n));
	case A_LT: return num(a.n < b.n);
	default: return num(a.n <= b.n);
	}
}

/* Values of different types are unequal, so 1 and "1" differ. Strings compare by content, arrays
   and functions by identity. */
static int equal(struct val a, struct val b)
{
	if (a.type != b.type)
		return 0;
	switch (a.type) {
	case V_NUM: return a.n == b.n;
	case V_STR: return strcmp(a.s, b.s) == 0;
	case V_ARR: return a.a == b.a;
	case V_FUN: return a.f == b.f;
	default: return 1;
	}
}

static struct val eval(const struct ast *n)
{
	struct val v, w, *p;
	const struct ast_list *e;

	memset(&v, 0, sizeof v);
	if (n == NULL || failed)
		return v;
	switch (n->kind) {
	case A_NUM: return num(n->num);
	case A_STR: return str(n->str);
	case A_NIL: return v;
	case A_FUNCTION:
		v.type = V_FUN;
		v.f = n;
		return v;
	case A_NAME:
	case A_INDEX:
		return *slot(n);
	case A_ASSIGN:
		/* The right side comes first, before an unknown target name is declared. */
		w = eval(n->b);
		p = slot(n->a);
		*p = w;
		return w;
	/* Yields the old value: with 5 stored and 1 in n->b, the variable becomes 6 and the result is
	   5. n->b is read as a number node, not evaluated. */
	case A_POSTINC:
		p = slot(n->a);
		v = *p;
		*p = arith(A_ADD, v, num(n->b->num));
		return v;
	case A_COND: return truth(eval(n->a)) ? eval(n->b) : eval(n->c);
	/* Or and and give back an operand, not 0 or 1, and skip the right one when the left decides: 0
	   or "x" is "x". */
	case A_OR: return (v = eval(n->a), truth(v)) ? v : eval(n->b);
	case A_AND: return (v = eval(n->a), !truth(v)) ? v : eval(n->b);
	case A_EQ: return num(equal(eval(n->a), eval(n->b)));
	case A_NE: return num(!equal(eval(n->a), eval(n->b)));
	case A_CONCAT: {
		const char *a = text(eval(n->a)), *b = text(eval(n->b));
		char *s = (char *) keep(malloc(strlen(a) + strlen(b) + 1));
		return str(strcat(strcpy(s, a), b));
	}
	case A_NEG: return arith(A_SUB, num(0), eval(n->a));
	case A_NOT: return num(!truth(eval(n->a)));
	case A_LEN:
		v = eval(n->a);
		if (v.type == V_STR)
			return num((double) strlen(v.s));
		if (v.type == V_ARR)
			return num(v.a->len);
		fail("length of a value that is no string or array");
		return num(0);
	case A_CALL: return call(n);
	case A_ARRAY: {
		struct arr *a = (struct arr *) keep(calloc(1, sizeof *a));
		for (e = n->list; e != NULL; e = e->next)
			a->len++;
		/* The extra element keeps the size above zero for an empty array. */
		a->v = (struct val *) keep(calloc((size_t) a->len + 1, sizeof *a->v));
		/* The count is built again as elements are stored, so len covers just the filled ones. */
		a->len = 0;
		for (e = n->list; e != NULL; e = e->next)
			a->v[a->len++] = eval(e->node);
		v.type = V_ARR;
		v.a = a;
		return v;
	}
	default:
		return arith(n->kind, eval(n->a), eval(n->b));
	}
}

static int exec_list(const struct ast_list *list)
{
	int status = OK;

	for (; list != NULL && status == OK && !failed; list = list->next)
		status = exec(list->node);
	return status;
}

static int exec(const struct ast *n)
{
	int status, saved = nvars;
	const struct ast_list *e;

	if (n == NULL || failed)
		return OK;
	switch (n->kind) {
	case A_BLOCK:
		status = exec_list(n->list);
		/* Forgets the variables declared inside the block. */
		nvars = saved;
		return status;
	case A_SEQ:
		status = exec(n->a);
		if (status == OK || status == CONTINUED)
			status = status == CONTINUED ? CONTINUED : OK;
		return status;
	case A_EXPR:
		eval(n->a);
		return OK;
	case A_LOCAL:
		/* The value is computed before the name exists, so a local set from its own name reads the
		   outer variable. */
		declare(n->str, eval(n->a));
		return OK;
	case A_FUNCTION:
		if (n->str != NULL) {
			/* A known name is overwritten in place, and a new one is declared. The value points at
			   the node itself, so the tree must outlive it. */
			struct var *var = lookup(n->str);
			struct val f;
			memset(&f, 0, sizeof f);
			f.type = V_FUN;
			f.f = n;
			if (var == NULL)
				var = declare(n->str, f);
			var->v = f;
		}
		return OK;
	case A_PRINT:
		for (e = n->list; e != NULL && !failed; e = e->next) {
			/* The evaluation may fail, so failed is tested again before the item is printed. */
			const char *t = text(eval(e->node));
			if (!failed)
				printf("%s%s", t, e->next ? "\t" : "\n");
		}
		return OK;
	case A_IF:
		if (truth(eval(n->a)))
			return exec(n->b);
		return exec(n->c);
	case A_WHILE:
		/* OK and CONTINUED both just lead to the next test. */
		while (!failed && truth(eval(n->a))) {
			status = exec(n->b);
			if (status == BROKE)
				break;
			if (status == RETURNED)
				return status;
		}
		return OK;
	case A_FOR:
		if (n->a && n->a->kind == A_LOCAL)
			exec(n->a);
		else
			eval(n->a);
		while (!failed && (n->b == NULL || truth(eval(n->b)))) {
			status = exec(n->c->a);
			if (status == BROKE)
				break;
			if (status == RETURNED) {
				nvars = saved;
				return status;
			}
			/* A continue in the body arrives here too, so the step still runs. */
			eval(n->c->b);
		}
		nvars = saved;
		return OK;
	case A_RETURN:
		result = eval(n->a);
		return RETURNED;
	case A_BREAK:
		return BROKE;
	case A_CONTINUE:
		return CONTINUED;
	default:
		eval(n);
		return OK;
	}
}

int run_chunk(struct ast *chunk)
{
	struct garbage *g;

	failed = 0;
	nvars = frame = 0;
	exec(chunk);
	/* The variables still point at freed memory after this; setting nvars to 0 at the next start
	   keeps lookup away from them. */
	while ((g = heap) != NULL) {
		heap = g->next;
		free(g->p);
		free(g);
	}
	return failed;
}
