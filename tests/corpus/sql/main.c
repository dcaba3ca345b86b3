/*
 * main.c - parses statement scripts and prints their trees.
 *
 *	sqlparse [-v] FILE...
 *
 * Each statement is printed at its place; -v also shows every value the parser
 * frees on its own while it recovers from an error.
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "scanner.h"

void sql_error(SQL_LTYPE *llocp, yyscan_t scanner, struct sql_result *result, const char *msg)
{
	(void) scanner;
	(void) result;
	printf("  %d.%d-%d.%d: %s\n", llocp->first_line, llocp->first_column,
	       llocp->last_line, llocp->last_column, msg);
}

static char *slurp(const char *name)
{
	FILE *f = fopen(name, "rb");
	char *text;
	long size;

	if (f == NULL) {
		perror(name);
		exit(2);
	}
	fseek(f, 0, SEEK_END);
	size = ftell(f);
	rewind(f);
	text = (char *) malloc((size_t) size + 1);
	if (text == NULL || fread(text, 1, (size_t) size, f) != (size_t) size)
		exit(2);
	text[size] = '\0';
	fclose(f);
	return text;
}

int main(int argc, char **argv)
{
	struct sql_result result;
	int i, status = 0;

	memset(&result, 0, sizeof result);
	for (i = 1; i < argc; i++) {
		char *text;
		yyscan_t scanner;
		int rc;
		const struct node *stmt;

		if (strcmp(argv[i], "-v") == 0) {
			result.verbose = 1;
			continue;
		}
		text = slurp(argv[i]);
		scanner = sql_scanner_new(text);
		result.stmts = NULL;
		result.errors = result.discarded = 0;
		printf("%s:\n", argv[i]);
		rc = sql_parse(scanner, &result);
		if (result.stmts != NULL) {
			for (stmt = result.stmts->kids; stmt != NULL; stmt = stmt->next) {
				printf("%d.%d: ", stmt->line, stmt->column);
				node_print(stdout, stmt);
				putchar('\n');
			}
			node_free(result.stmts);
		}
		printf("parse %d, skipped %d, discarded %d\n", rc, result.errors, result.discarded);
		if (rc != 0)
			status = 1;
		sql_scanner_free(scanner);
		free(text);
	}
	return status;
}
