/*
** main.c -- runs each script named on the command line
*/
#include <stdio.h>
#include <stdlib.h>

#include "gram.tab.h"

/* Takes the scripts one after another through reading, parsing, running and freeing, and reports
   tree nodes still alive after each. */
static char *slurp(const char *name)
{
	FILE *f = fopen(name, "rb");
	char *text;
	size_t n;

	if (f == NULL)
		exit(2);
	text = (char *) malloc(1 << 16);
	if (text == NULL)
		exit(2);
	/* Reads at most 65535 bytes, which leaves room for the closing zero. */
	n = fread(text, 1, (1 << 16) - 1, f);
	text[n] = '\0';
	fclose(f);
	return text;
}

int main(int argc, char **argv)
{
	int i, status = 0;

	for (i = 1; i < argc; i++) {
		char *text = slurp(argv[i]);
		struct ast *chunk;

		printf("== %s\n", argv[i]);
		chunk = script_parse(text);
		if (chunk == NULL) {
			status = 1;
		} else {
			status |= run_chunk(chunk);
			ast_free(chunk);
		}
		if (ast_live != 0)
			printf("%ld nodes left\n", ast_live);
		free(text);
	}
	return status;
}
