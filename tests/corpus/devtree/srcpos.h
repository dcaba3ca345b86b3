/* srcpos.h - places in device tree sources */
#ifndef SRCPOS_H
#define SRCPOS_H

#include <stdio.h>

/* Gives the parser a location type that carries a file name besides lines and columns, and a way
   to span the symbols of a rule; an empty rule gets the end of the symbol before it. */
struct srcpos {
	int first_line, first_column;
	int last_line, last_column;
	const char *file;
};

/* Both macros must be seen before Bison's own definition of YYLTYPE, which they switch off. */
#define YYLTYPE struct srcpos
#define YYLTYPE_IS_DECLARED 1

/* as the parser's own, and the file of the first symbol */
#define YYLLOC_DEFAULT(Current, Rhs, N)						\
	do {									\
		if (N) {							\
			(Current).first_line = YYRHSLOC(Rhs, 1).first_line;	\
			(Current).first_column = YYRHSLOC(Rhs, 1).first_column;	\
			(Current).last_line = YYRHSLOC(Rhs, N).last_line;	\
			(Current).last_column = YYRHSLOC(Rhs, N).last_column;	\
			(Current).file = YYRHSLOC(Rhs, 1).file;			\
		} else {							\
			(Current).first_line = (Current).last_line =		\
				YYRHSLOC(Rhs, 0).last_line;			\
			(Current).first_column = (Current).last_column =	\
				YYRHSLOC(Rhs, 0).last_column;			\
			(Current).file = YYRHSLOC(Rhs, 0).file;			\
		}								\
	} while (0)

void srcpos_print(FILE *out, const struct srcpos *pos);

#endif
