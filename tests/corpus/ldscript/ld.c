/* ld.c -- reads linker scripts and prints the layout they ask for */
#include <stdio.h>
#include <stdlib.h>

#include "ldgram.tab.h"

int main(int argc, char **argv)
{
	static char text[1 << 14];
	int i, rc = 0;

	for (i = 1; i < argc; i++) {
		FILE *f = fopen(argv[i], "r");
		size_t n;

		if (f == NULL)
			return 2;
		n = fread(text, 1, sizeof text - 1, f);
		text[n] = '\0';
		fclose(f);
		printf("== %s\n", argv[i]);
		ldlex_begin(text);
		rc |= ldparse();
		printf("ldparse done, last token at %d.%d\n", ldlloc.first_line, ldlloc.first_column);
		link_free();
	}
	return rc;
}
