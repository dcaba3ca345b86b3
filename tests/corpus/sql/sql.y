/*
 * sql.y - the statement grammar of the query engine.
 *
 * The parser is reentrant: the scanner state travels in yyscan_t, the statements
 * it builds go to the sql_result the caller hands in, and every node carries the
 * place of the text it came from so that the planner can point at it later.
 */

%define api.pure full
%define api.prefix {sql_}
%define parse.error verbose
%locations
%parse-param {yyscan_t scanner} {struct sql_result *result}
%lex-param {yyscan_t scanner}
%expect 0

%code top {
/* strdup, before any system header */
#define _POSIX_C_SOURCE 200809L
}

%code requires {
#include <stdio.h>

typedef void *yyscan_t;

/* A parse tree node: a head word or an atom, its children, its place. */
struct node {
	char *text;
	struct node *kids, *last;   /* children, in order */
	struct node *next;          /* the next child of the parent */
	int line, column;
};

struct sql_result {
	struct node *stmts;         /* a "stmts" node, one child per statement */
	int errors;                 /* statements skipped */
	int discarded;              /* values freed by the parser */
	int verbose;                /* print each discarded value */
};
}

%code provides {
struct node *node_new(const char *head, ...);
struct node *node_atom(char *text);
struct node *node_add(struct node *parent, struct node *kid);
struct node *node_at(struct node *n, const SQL_LTYPE *loc);
void node_free(struct node *n);
void node_print(FILE *out, const struct node *n);

int sql_lex(SQL_STYPE *lvalp, SQL_LTYPE *llocp, yyscan_t scanner);
void sql_error(SQL_LTYPE *llocp, yyscan_t scanner, struct sql_result *result, const char *msg);
}

%code {
#include <stdarg.h>
#include <stdlib.h>
#include <string.h>

static char *concat3(const char *a, const char *b, const char *c);

extern struct node node_end;   /* ends the children of node_new */
#define NODE(...) node_new(__VA_ARGS__, &node_end)
#define AT(n, l) node_at((n), &(l))
#define DISCARD(what, l) \
	do { \
		result->discarded++; \
		if (result->verbose) \
			printf("  discard %s at %d.%d-%d.%d\n", (what), (l).first_line, \
			       (l).first_column, (l).last_line, (l).last_column); \
	} while (0)
}

%union {
	char *str;
	long num;
	struct node *node;
	struct node *list;
}

%token <str> IDENT "identifier"
%token <str> STRING "string"
%token <str> INTNUM "integer"
%token <str> REALNUM "number"
%token <str> PARAM "parameter"

%token ALL AND AS ASC BEGIN_ BETWEEN BY CASE CAST COMMIT CREATE CROSS DEFAULT DELETE DESC
%token DISTINCT DROP ELSE END EXCEPT EXISTS EXPLAIN FROM GROUP HAVING IF IN INDEX INNER
%token INSERT INTERSECT INTO IS JOIN KEY LEFT LIKE LIMIT NOT NULL_ OFFSET ON OR ORDER OUTER
%token PRIMARY REFERENCES ROLLBACK SELECT SET TABLE THEN TRANSACTION UNION UNIQUE UPDATE
%token USING VALUES WHEN WHERE
%token INTEGER TEXT REAL VARCHAR

%token LE "<=" GE ">=" NE "<>" CONCAT "||"

%type <node> stmt select_stmt simple_select select_core insert_stmt update_stmt delete_stmt
%type <node> create_table_stmt create_index_stmt drop_stmt transaction_stmt
%type <node> expr b_expr literal column_ref function_call case_expr when_clause
%type <node> result_column table_ref join_constraint column_def column_type
%type <node> column_constraint table_constraint assignment order_item opt_where opt_else
%type <node> opt_from opt_group_by opt_having opt_order_by opt_limit values_row
%type <node> from_clause where_clause
%type <list> stmt_list result_columns table_refs expr_list opt_expr_list column_defs
%type <list> column_constraints name_list opt_name_list assignments order_items
%type <list> when_clauses values_rows
%type <str> opt_alias join_op opt_distinct table_name opt_direction
%type <num> opt_unique opt_if_exists opt_not

%destructor { DISCARD($$ ? $$ : "no string", @$); free($$); } <str>
%destructor { DISCARD($$ ? $$->text : "no node", @$); node_free($$); } <node> <list>

%left CROSS INNER LEFT JOIN
%left UNION EXCEPT
%left INTERSECT
%left OR
%left AND
%right NOT
%nonassoc IS LIKE IN BETWEEN
%nonassoc '=' '<' '>' "<=" ">=" "<>"
%left '+' '-'
%left '*' '/' '%'
%left "||"
%right UMINUS

%start script

%%

script:
	  stmt_list			{ result->stmts = $stmt_list; }
	;

stmt_list:
	  %empty			{ $$ = NODE("stmts"); }
	| stmt_list[list] stmt ';'	{ $$ = node_add($list, AT($stmt, @stmt)); }
	| stmt_list[list] ';'		{ $$ = $list; }
	| stmt_list[list] error ';'
		{
			$$ = $list;
			result->errors++;
			printf("  skipped %d.%d-%d.%d\n", @error.first_line, @error.first_column,
			       @error.last_line, @error.last_column);
			yyerrok;
		}
	;

stmt:
	  select_stmt
	| insert_stmt
	| update_stmt
	| delete_stmt
	| create_table_stmt
	| create_index_stmt
	| drop_stmt
	| transaction_stmt
	| EXPLAIN stmt[inner]		{ $$ = NODE("explain", $inner); }
	;

/* Queries */

select_stmt:
	  simple_select opt_order_by[order] opt_limit[limit]
		{ $$ = NODE("select", $simple_select, $order, $limit); }
	;

simple_select:
	  select_core
	| simple_select[l] UNION simple_select[r]		{ $$ = NODE("union", $l, $r); }
	| simple_select[l] UNION ALL simple_select[r] %prec UNION
		{ $$ = NODE("union-all", $l, $r); }
	| simple_select[l] INTERSECT simple_select[r]		{ $$ = NODE("intersect", $l, $r); }
	| simple_select[l] EXCEPT simple_select[r]		{ $$ = NODE("except", $l, $r); }
	;

select_core:
	  SELECT opt_distinct[distinct] result_columns[cols] opt_from[from.clause]
	  opt_where[where] opt_group_by[group] opt_having[having]
		{
			$$ = NODE("core", $cols, $[from.clause], $where, $group, $having);
			if ($distinct)
				$$ = node_add(NODE("distinct"), $$);
			free($distinct);
		}
	| VALUES values_rows[rows]	{ $$ = NODE("values", $rows); }
	;

opt_distinct:
	  %empty			{ $$ = NULL; }
	| DISTINCT			{ $$ = strdup("distinct"); }
	| ALL				{ $$ = NULL; }
	;

result_columns:
	  result_column			{ $$ = NODE("columns", $1); }
	| result_columns ',' result_column	{ $$ = node_add($1, $3); }
	;

result_column:
	  '*'				{ $$ = node_atom(strdup("*")); }
	| IDENT[table] '.' '*'		{ $$ = node_atom(concat3($table, ".", "*")); free($table); }
	| expr opt_alias[alias]
		{
			$$ = $alias ? NODE("as", $expr, node_atom($alias)) : $expr;
		}
	;

opt_alias:
	  %empty			{ $$ = NULL; }
	| IDENT				{ $$ = $1; }
	| AS IDENT			{ $$ = $2; }
	;

opt_from:
	  %empty			{ $$ = NULL; }
	| from_clause
	;

from_clause:
	  FROM table_refs		{ $$ = NODE("from", $table_refs); }
	;

table_refs:
	  table_ref			{ $$ = NODE("tables", $1); }
	| table_refs ',' table_ref	{ $$ = node_add($1, $3); }
	;

table_ref:
	  table_name opt_alias
		{
			$$ = node_atom($table_name);
			if ($opt_alias)
				$$ = NODE("as", $$, node_atom($opt_alias));
			AT($$, @table_name);
		}
	| '(' select_stmt ')' opt_alias
		{
			$$ = $opt_alias ? NODE("as", $select_stmt, node_atom($opt_alias)) : $select_stmt;
		}
	| table_ref[l] join_op table_ref[r] join_constraint[on]
		{
			$$ = NODE($join_op, $l, $r, $on);
			free($join_op);
		}
	| table_ref[l] CROSS JOIN table_ref[r]	{ $$ = NODE("cross-join", $l, $r); }
	;

join_op:
	  JOIN				{ $$ = strdup("join"); }
	| INNER JOIN			{ $$ = strdup("join"); }
	| LEFT JOIN			{ $$ = strdup("left-join"); }
	| LEFT OUTER JOIN		{ $$ = strdup("left-join"); }
	;

join_constraint:
	  ON expr			{ $$ = NODE("on", $expr); }
	| USING '(' name_list ')'	{ $$ = NODE("using", $name_list); }
	;

table_name:
	  IDENT
	| IDENT[schema] '.' IDENT[table]
		{ $$ = concat3($schema, ".", $table); free($schema); free($table); }
	;

opt_where:
	  %empty			{ $$ = NULL; }
	| where_clause
	;

where_clause:
	  WHERE expr			{ $$ = NODE("where", $expr); }
	;

opt_group_by:
	  %empty			{ $$ = NULL; }
	| GROUP BY expr_list		{ $$ = NODE("group", $expr_list); }
	;

opt_having:
	  %empty			{ $$ = NULL; }
	| HAVING expr			{ $$ = NODE("having", $expr); }
	;

opt_order_by:
	  %empty			{ $$ = NULL; }
	| ORDER BY order_items		{ $$ = $order_items; }
	;

order_items:
	  order_item			{ $$ = NODE("order", $1); }
	| order_items ',' order_item	{ $$ = node_add($1, $3); }
	;

order_item:
	  expr opt_direction[dir]
		{
			$$ = $dir ? NODE($dir, $expr) : $expr;
			free($dir);
		}
	;

opt_direction:
	  %empty			{ $$ = NULL; }
	| ASC				{ $$ = strdup("asc"); }
	| DESC				{ $$ = strdup("desc"); }
	;

opt_limit:
	  %empty			{ $$ = NULL; }
	| LIMIT expr			{ $$ = NODE("limit", $2); }
	| LIMIT expr[count] OFFSET expr[skip]
		{ $$ = NODE("limit", $count, NODE("offset", $skip)); }
	| LIMIT expr[skip] ',' expr[count]
		{ $$ = NODE("limit", $count, NODE("offset", $skip)); }
	;

/* Changes */

insert_stmt:
	  INSERT INTO table_name opt_name_list[cols] select_stmt[rows]
		{ $$ = NODE("insert", node_atom($table_name), $cols, $rows); }
	| INSERT INTO table_name opt_name_list[cols] DEFAULT VALUES
		{ $$ = NODE("insert", node_atom($table_name), $cols, NODE("default")); }
	;

values_rows:
	  values_row			{ $$ = NODE("rows", $1); }
	| values_rows ',' values_row	{ $$ = node_add($1, $3); }
	;

values_row:
	  '(' expr_list ')'		{ $$ = $expr_list; }
	;

update_stmt:
	  UPDATE table_name SET assignments opt_where
		{ $$ = NODE("update", node_atom($table_name), $assignments, $opt_where); }
	;

assignments:
	  assignment			{ $$ = NODE("set", $1); }
	| assignments ',' assignment	{ $$ = node_add($1, $3); }
	;

assignment:
	  IDENT[column] '=' expr	{ $$ = NODE("=", node_atom($column), $expr); }
	;

delete_stmt:
	  DELETE FROM table_name opt_where
		{ $$ = NODE("delete", node_atom($table_name), $opt_where); }
	;

/* Definitions */

create_table_stmt:
	  CREATE TABLE opt_if_exists[cond] table_name '(' column_defs ')'
		{
			$$ = NODE("create-table", node_atom($table_name), $column_defs);
			if ($cond)
				node_add($$, NODE("if-not-exists"));
		}
	;

/* IF NOT EXISTS for CREATE, IF EXISTS for DROP */
opt_if_exists:
	  %empty			{ $$ = 0; }
	| IF opt_not EXISTS		{ $$ = 1 + $opt_not; }
	;

opt_not:
	  %empty			{ $$ = 0; }
	| NOT				{ $$ = 1; }
	;

column_defs:
	  column_def			{ $$ = NODE("columns", $1); }
	| table_constraint		{ $$ = NODE("columns", $1); }
	| column_defs ',' column_def	{ $$ = node_add($1, $3); }
	| column_defs ',' table_constraint	{ $$ = node_add($1, $3); }
	;

column_def:
	  IDENT[name] column_type[type] column_constraints[cons]
		{ $$ = AT(NODE("column", node_atom($name), $type, $cons), @name); }
	;

column_type:
	  INTEGER			{ $$ = node_atom(strdup("integer")); }
	| TEXT				{ $$ = node_atom(strdup("text")); }
	| REAL				{ $$ = node_atom(strdup("real")); }
	| VARCHAR '(' INTNUM[size] ')'	{ $$ = NODE("varchar", node_atom($size)); }
	;

column_constraints:
	  %empty			{ $$ = NULL; }
	| column_constraints[list] column_constraint[c]
		{ $$ = node_add($list ? $list : NODE("constraints"), $c); }
	;

column_constraint:
	  PRIMARY KEY			{ $$ = NODE("primary-key"); }
	| NOT NULL_			{ $$ = NODE("not-null"); }
	| NULL_				{ $$ = NODE("null"); }
	| UNIQUE			{ $$ = NODE("unique"); }
	| DEFAULT literal		{ $$ = NODE("default", $literal); }
	| DEFAULT '(' expr ')'		{ $$ = NODE("default", $expr); }
	| REFERENCES table_name opt_name_list[cols]
		{ $$ = NODE("references", node_atom($table_name), $cols); }
	;

table_constraint:
	  PRIMARY KEY '(' name_list ')'	{ $$ = NODE("primary-key", $name_list); }
	| UNIQUE '(' name_list ')'	{ $$ = NODE("unique", $name_list); }
	;

create_index_stmt:
	  CREATE opt_unique[unique] INDEX IDENT[name] ON table_name '(' name_list ')'
		{
			$$ = NODE($unique ? "create-unique-index" : "create-index",
			          node_atom($name), node_atom($table_name), $name_list);
		}
	;

opt_unique:
	  %empty			{ $$ = 0; }
	| UNIQUE			{ $$ = 1; }
	;

drop_stmt:
	  DROP TABLE opt_if_exists[cond] table_name
		{
			$$ = NODE("drop-table", node_atom($table_name));
			if ($cond)
				node_add($$, NODE("if-exists"));
		}
	| DROP INDEX IDENT		{ $$ = NODE("drop-index", node_atom($3)); }
	;

transaction_stmt:
	  BEGIN_			{ $$ = NODE("begin"); }
	| BEGIN_ TRANSACTION		{ $$ = NODE("begin"); }
	| COMMIT			{ $$ = NODE("commit"); }
	| ROLLBACK			{ $$ = NODE("rollback"); }
	;

opt_name_list:
	  %empty			{ $$ = NULL; }
	| '(' name_list ')'		{ $$ = $name_list; }
	;

name_list:
	  IDENT				{ $$ = NODE("names", node_atom($1)); }
	| name_list ',' IDENT		{ $$ = node_add($1, node_atom($3)); }
	;

/* Expressions */

expr:
	  b_expr
	| expr[l] AND expr[r]		{ $$ = NODE("and", $l, $r); }
	| expr[l] OR expr[r]		{ $$ = NODE("or", $l, $r); }
	| NOT expr[e]			{ $$ = NODE("not", $e); }
	| expr[l] '=' expr[r]		{ $$ = NODE("=", $l, $r); }
	| expr[l] '<' expr[r]		{ $$ = NODE("<", $l, $r); }
	| expr[l] '>' expr[r]		{ $$ = NODE(">", $l, $r); }
	| expr[l] "<=" expr[r]		{ $$ = NODE("<=", $l, $r); }
	| expr[l] ">=" expr[r]		{ $$ = NODE(">=", $l, $r); }
	| expr[l] "<>" expr[r]		{ $$ = NODE("<>", $l, $r); }
	| expr[e] IS NULL_		{ $$ = NODE("is-null", $e); }
	| expr[e] IS NOT NULL_		{ $$ = NODE("not", NODE("is-null", $e)); }
	| expr[l] LIKE expr[r]		{ $$ = NODE("like", $l, $r); }
	| expr[l] NOT LIKE expr[r] %prec LIKE
		{ $$ = NODE("not", NODE("like", $l, $r)); }
	| expr[e] BETWEEN b_expr[lo] AND b_expr[hi] %prec BETWEEN
		{ $$ = NODE("between", $e, $lo, $hi); }
	| expr[e] IN '(' expr_list[set] ')'	{ $$ = NODE("in", $e, $set); }
	| expr[e] IN '(' select_stmt[query] ')'	{ $$ = NODE("in", $e, $query); }
	| expr[e] NOT IN '(' expr_list[set] ')' %prec IN
		{ $$ = NODE("not", NODE("in", $e, $set)); }
	| expr[e] NOT IN '(' select_stmt[query] ')' %prec IN
		{ $$ = NODE("not", NODE("in", $e, $query)); }
	| EXISTS '(' select_stmt ')'	{ $$ = NODE("exists", $select_stmt); }
	;

/* the operands of BETWEEN: no AND at the top */
b_expr:
	  literal
	| column_ref
	| function_call
	| case_expr
	| '(' expr ')'			{ $$ = $2; }
	| '(' select_stmt ')'		{ $$ = NODE("subquery", $2); }
	| CAST '(' expr AS column_type[type] ')'	{ $$ = NODE("cast", $expr, $type); }
	| b_expr[l] '+' b_expr[r]	{ $$ = NODE("+", $l, $r); }
	| b_expr[l] '-' b_expr[r]	{ $$ = NODE("-", $l, $r); }
	| b_expr[l] '*' b_expr[r]	{ $$ = NODE("*", $l, $r); }
	| b_expr[l] '/' b_expr[r]
		{
			if ($r->kids == NULL && strcmp($r->text, "0") == 0) {
				sql_error(&@r, scanner, result, "division by the constant zero");
				node_free($l);
				node_free($r);
				YYERROR;
			}
			$$ = NODE("/", $l, $r);
		}
	| b_expr[l] '%' b_expr[r]	{ $$ = NODE("%", $l, $r); }
	| b_expr[l] "||" b_expr[r]	{ $$ = NODE("||", $l, $r); }
	| '-' b_expr[e] %prec UMINUS	{ $$ = NODE("neg", $e); }
	| '+' b_expr[e] %prec UMINUS	{ $$ = $e; }
	;

literal:
	  INTNUM			{ $$ = AT(node_atom($1), @1); }
	| REALNUM			{ $$ = AT(node_atom($1), @1); }
	| STRING			{ $$ = AT(node_atom(concat3("'", $1, "'")), @1); free($1); }
	| NULL_				{ $$ = AT(node_atom(strdup("null")), @1); }
	| PARAM				{ $$ = AT(node_atom($1), @1); }
	;

column_ref:
	  IDENT				{ $$ = AT(node_atom($1), @1); }
	| IDENT[table] '.' IDENT[column]
		{
			$$ = AT(node_atom(concat3($table, ".", $column)), @table);
			free($table);
			free($column);
		}
	;

function_call:
	  IDENT[name] '(' opt_expr_list[args] ')'
		{
			$$ = AT(NODE("call", node_atom($name)), @name);
			if ($args)
				node_add($$, $args);
		}
	| IDENT[name] '(' '*' ')'
		{ $$ = AT(NODE("call", node_atom($name), node_atom(strdup("*"))), @name); }
	| IDENT[name] '(' DISTINCT expr ')'
		{ $$ = AT(NODE("call", node_atom($name), NODE("distinct", $expr)), @name); }
	;

case_expr:
	  CASE when_clauses opt_else END	{ $$ = NODE("case", $when_clauses, $opt_else); }
	| CASE b_expr[subject] when_clauses opt_else END
		{ $$ = NODE("case", $subject, $when_clauses, $opt_else); }
	;

when_clauses:
	  when_clause			{ $$ = NODE("whens", $1); }
	| when_clauses when_clause	{ $$ = node_add($1, $2); }
	;

when_clause:
	  WHEN expr[cond] THEN expr[value]	{ $$ = NODE("when", $cond, $value); }
	;

opt_else:
	  %empty			{ $$ = NULL; }
	| ELSE expr			{ $$ = NODE("else", $2); }
	;

opt_expr_list:
	  %empty			{ $$ = NULL; }
	| expr_list
	;

expr_list:
	  expr				{ $$ = NODE("list", $1); }
	| expr_list ',' expr		{ $$ = node_add($1, $3); }
	;

%%

static char *concat3(const char *a, const char *b, const char *c)
{
	size_t la = strlen(a), lb = strlen(b), lc = strlen(c);
	char *s = (char *) malloc(la + lb + lc + 1);
	if (s == NULL)
		abort();
	memcpy(s, a, la);
	memcpy(s + la, b, lb);
	memcpy(s + la + lb, c, lc + 1);
	return s;
}

struct node *node_atom(char *text)
{
	struct node *n = (struct node *) calloc(1, sizeof *n);
	if (n == NULL)
		abort();
	n->text = text;
	return n;
}

struct node node_end;

/* A node with the head word and the children that follow, up to &node_end; the
   children that are null pointers (absent optional parts) are left out. */
struct node *node_new(const char *head, ...)
{
	struct node *n = node_atom(strdup(head));
	struct node *kid;
	va_list ap;

	va_start(ap, head);
	while ((kid = va_arg(ap, struct node *)) != &node_end)
		node_add(n, kid);
	va_end(ap);
	return n;
}

struct node *node_add(struct node *parent, struct node *kid)
{
	if (kid == NULL)
		return parent;
	if (parent->last)
		parent->last->next = kid;
	else
		parent->kids = kid;
	parent->last = kid;
	return parent;
}

struct node *node_at(struct node *n, const SQL_LTYPE *loc)
{
	n->line = loc->first_line;
	n->column = loc->first_column;
	return n;
}

void node_free(struct node *n)
{
	while (n != NULL) {
		struct node *next = n->next;
		node_free(n->kids);
		free(n->text);
		free(n);
		n = next;
	}
}

void node_print(FILE *out, const struct node *n)
{
	const struct node *k;

	if (n->kids == NULL && strcmp(n->text, "stmts") != 0) {
		fputs(n->text, out);
		return;
	}
	fprintf(out, "(%s", n->text);
	for (k = n->kids; k != NULL; k = k->next) {
		fputc(' ', out);
		node_print(out, k);
	}
	fputc(')', out);
}
