/*
 * confd.c -- reads a name server configuration and prints what it sets.
 *
 *	confd -k | FILE...
 *
 * The files are read in turn, each one's settings usable in the next.  -k prints
 * the keywords of the configuration language instead.
 */
#include <stdlib.h>
#include <string.h>

#include "confparse.h"

int main(int argc, char **argv)
{
	int i, rc = 0;

	if (argc == 2 && strcmp(argv[1], "-k") == 0) {
		conf_keywords(stdout);
		return 0;
	}
	for (i = 1; i < argc && rc == 0; i++) {
		conf_file = argv[i];
		conf_in = fopen(conf_file, "r");
		if (conf_in == NULL)
			return 2;
		rc = yyparse();
		printf("%s: parse %d, %d error%s\n", conf_file, rc, conf_errors,
		       conf_errors == 1 ? "" : "s");
		fclose(conf_in);
	}
	conf_free();
	return rc;
}
