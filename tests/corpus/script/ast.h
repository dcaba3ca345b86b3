/*
** ast.h -- the syntax tree of a chunk
*/
#ifndef AST_H
#define AST_H

/* Holds the shape of a parsed chunk: each node has a kind, up to three children and, for some
   kinds, a linked list of further nodes. Which fields count depends on the kind. */
enum ast_kind {
	A_NUM, A_STR, A_NIL, A_NAME, A_LOCAL, A_FUNCTION, A_IF, A_WHILE, A_FOR, A_SEQ,
	A_EXPR, A_PRINT, A_RETURN, A_BREAK, A_CONTINUE, A_BLOCK, A_ASSIGN, A_COND, A_OR,
	A_AND, A_EQ, A_NE, A_LT, A_LE, A_CONCAT, A_ADD, A_SUB, A_MUL, A_DIV, A_MOD, A_POW,
	A_NEG, A_NOT, A_LEN, A_POSTINC, A_INDEX, A_CALL, A_ARRAY
};

/* For A_FOR, a is the start, b the test, and c a node whose a is the body and b the step. For
   A_FUNCTION, list holds the parameters and a the body. */
struct ast {
	enum ast_kind kind;
	double num;
	char *str;
	struct ast *a, *b, *c;
	struct ast_list *list;
};

struct ast_list {
	struct ast *node;
	struct ast_list *next;
};

struct ast *ast_new(enum ast_kind kind, struct ast *a, struct ast *b, struct ast *c);
struct ast *ast_num(double num);
struct ast *ast_str(char *str);
struct ast *ast_name(enum ast_kind kind, char *name, struct ast *a);
struct ast *ast_list(enum ast_kind kind, struct ast_list *list);
struct ast *ast_block(struct ast_list *list);
struct ast_list *ast_append(struct ast_list *list, struct ast *node);
struct ast *ast_copy(const struct ast *node);
void ast_free(struct ast *node);
void list_free(struct ast_list *list);
extern long ast_live;	/* nodes allocated and not yet freed */

int run_chunk(struct ast *chunk);

#endif
