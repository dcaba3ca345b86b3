/*
 * lexer.c - the tokenizer of statement text.
 *
 * A scanner is a cursor over one string; the parser asks it for one token at a
 * time and gets the token's value and place through the pointers it passes.
 */
#include <ctype.h>
#include <stdlib.h>
#include <string.h>

#include "scanner.h"

/* Turns statement text into tokens for a parser that calls sql_lex once per token, passing the
   scanner back in each time. State lives in the scanner and not in static variables, so several
   can be in use side by side. advance is the one way forward through the text, which keeps the
   line and column pairs in step with p. The text is borrowed and must stay in place until scanning
   is done, while strings handed out in lvalp are fresh copies. */
struct scanner {
	const char *p;
	int line, column;           /* of *p */
	int last_line, last_column; /* of the character before it */
};

/* The words must be in capitals, because keyword raises only the letters of the input. */
static const struct keyword {
	const char *word;
	int token;
} keywords[] = {
	{"ALL", ALL}, {"AND", AND}, {"AS", AS}, {"ASC", ASC}, {"BEGIN", BEGIN_},
	{"BETWEEN", BETWEEN}, {"BY", BY}, {"CASE", CASE}, {"CAST", CAST}, {"COMMIT", COMMIT},
	{"CREATE", CREATE}, {"CROSS", CROSS}, {"DEFAULT", DEFAULT}, {"DELETE", DELETE},
	{"DESC", DESC}, {"DISTINCT", DISTINCT}, {"DROP", DROP}, {"ELSE", ELSE}, {"END", END},
	{"EXCEPT", EXCEPT}, {"EXISTS", EXISTS}, {"EXPLAIN", EXPLAIN}, {"FROM", FROM},
	{"GROUP", GROUP}, {"HAVING", HAVING}, {"IF", IF}, {"IN", IN}, {"INDEX", INDEX},
	{"INNER", INNER}, {"INSERT", INSERT}, {"INTEGER", INTEGER}, {"INTERSECT", INTERSECT},
	{"INTO", INTO}, {"IS", IS}, {"JOIN", JOIN}, {"KEY", KEY}, {"LEFT", LEFT}, {"LIKE", LIKE},
	{"LIMIT", LIMIT}, {"NOT", NOT}, {"NULL", NULL_}, {"OFFSET", OFFSET}, {"ON", ON},
	{"OR", OR}, {"ORDER", ORDER}, {"OUTER", OUTER}, {"PRIMARY", PRIMARY}, {"REAL", REAL},
	{"REFERENCES", REFERENCES}, {"ROLLBACK", ROLLBACK}, {"SELECT", SELECT}, {"SET", SET},
	{"TABLE", TABLE}, {"TEXT", TEXT}, {"THEN", THEN}, {"TRANSACTION", TRANSACTION},
	{"UNION", UNION}, {"UNIQUE", UNIQUE}, {"UPDATE", UPDATE}, {"USING", USING},
	{"VALUES", VALUES}, {"VARCHAR", VARCHAR}, {"WHEN", WHEN}, {"WHERE", WHERE},
};

yyscan_t sql_scanner_new(const char *text)
{
	struct scanner *s = (struct scanner *) malloc(sizeof *s);
	if (s == NULL)
		abort();
	s->p = text;
	s->line = s->last_line = 1;
	s->column = s->last_column = 1;
	return s;
}

void sql_scanner_free(yyscan_t scanner)
{
	free(scanner);
}

static void advance(struct scanner *s)
{
	/* Saved before moving, so that after a token these hold the place of its last character. */
	s->last_line = s->line;
	s->last_column = s->column;
	if (*s->p == '\n') {
		s->line++;
		s->column = 1;
	} else {
		s->column++;
	}
	s->p++;
}

static char *copy(const char *from, size_t n)
{
	char *t = (char *) malloc(n + 1);
	if (t == NULL)
		abort();
	memcpy(t, from, n);
	t[n] = '\0';
	return t;
}

/* Case is ignored. Gives 0 if no word fits. */
static int keyword(const char *word, size_t n)
{
	size_t i, k;

	for (i = 0; i < sizeof keywords / sizeof keywords[0]; i++) {
		const char *w = keywords[i].word;
		for (k = 0; k < n && w[k] && toupper((unsigned char) word[k]) == w[k]; k++)
			;
		/* Both must end together: IN is no match for INTO, nor INTO for IN. */
		if (k == n && w[k] == '\0')
			return keywords[i].token;
	}
	return 0;
}

static void skip_blanks(struct scanner *s)
{
	for (;;) {
		if (isspace((unsigned char) *s->p)) {
			advance(s);
		} else if (s->p[0] == '-' && s->p[1] == '-') {
			while (*s->p && *s->p != '\n')
				advance(s);
		} else if (s->p[0] == '/' && s->p[1] == '*') {
			/* The opening pair is stepped over first, so that its star cannot also serve to close
			   the comment. */
			advance(s);
			advance(s);
			while (*s->p && !(s->p[0] == '*' && s->p[1] == '/'))
				advance(s);
			/* An unclosed comment runs to the end of the text, where there is nothing more to step
			   over. */
			if (*s->p) {
				advance(s);
				advance(s);
			}
		} else {
			return;
		}
	}
}

int sql_lex(SQL_STYPE *lvalp, SQL_LTYPE *llocp, yyscan_t scanner)
{
	struct scanner *s = (struct scanner *) scanner;
	const char *start;
	int token;

	skip_blanks(s);
	/* Taken after the blanks, so the place is that of the token itself. */
	llocp->first_line = s->line;
	llocp->first_column = s->column;
	start = s->p;
	if (*s->p == '\0') {
		token = SQL_EOF;
	} else if (isalpha((unsigned char) *s->p) || *s->p == '_') {
		while (isalnum((unsigned char) *s->p) || *s->p == '_')
			advance(s);
		token = keyword(start, (size_t) (s->p - start));
		if (token == 0) {
			lvalp->str = copy(start, (size_t) (s->p - start));
			token = IDENT;
		}
	} else if (isdigit((unsigned char) *s->p)) {
		token = INTNUM;
		while (isdigit((unsigned char) *s->p))
			advance(s);
		/* A point belongs to the number only with a digit behind it: 1.5 is one REALNUM, but in
		   1.x the 1 is an INTNUM and the point a token of its own. */
		if (*s->p == '.' && isdigit((unsigned char) s->p[1])) {
			token = REALNUM;
			advance(s);
			while (isdigit((unsigned char) *s->p))
				advance(s);
		}
		/* Numbers are passed on as text, not converted. */
		lvalp->str = copy(start, (size_t) (s->p - start));
	} else if (*s->p == '\'') {
		/* '' inside a string is a quote */
		char *t = (char *) malloc(strlen(s->p) + 1);
		size_t n = 0;
		if (t == NULL)
			abort();
		advance(s);
		/* Stops at a quote not followed by another. Of a doubled quote the first is skipped and
		   the second stored, so 'it''s' gives it's. */
		while (*s->p && !(s->p[0] == '\'' && s->p[1] != '\'')) {
			if (*s->p == '\'')
				advance(s);
			t[n++] = *s->p;
			advance(s);
		}
		t[n] = '\0';
		if (*s->p == '\0') {
			/* SQL_UNDEF carries no string, so the buffer has to be released here. */
			free(t);
			token = SQL_UNDEF;   /* an unterminated string */
		} else {
			advance(s);
			lvalp->str = t;
			token = STRING;
		}
	} else if (*s->p == '"') {
		/* A quoted name is not looked up among the keywords, so "select" in quotes is an IDENT. */
		advance(s);
		start = s->p;
		while (*s->p && *s->p != '"')
			advance(s);
		lvalp->str = copy(start, (size_t) (s->p - start));
		if (*s->p)
			advance(s);
		token = IDENT;
	} else if (*s->p == '?' || (*s->p == ':' && isalpha((unsigned char) s->p[1]))) {
		advance(s);
		while (isalnum((unsigned char) *s->p) || *s->p == '_')
			advance(s);
		/* The copy includes the leading mark, as in :id or ?1. */
		lvalp->str = copy(start, (size_t) (s->p - start));
		token = PARAM;
	} else {
		static const struct { char a, b; int token; } pairs[] = {
			{'<', '=', LE}, {'>', '=', GE}, {'<', '>', NE}, {'!', '=', NE}, {'|', '|', CONCAT},
		};
		size_t i;
		token = (unsigned char) *s->p;
		for (i = 0; i < sizeof pairs / sizeof pairs[0]; i++)
			if (s->p[0] == pairs[i].a && s->p[1] == pairs[i].b) {
				/* Passes the first character of a pair; the advance after the loop passes the
				   second, or the only one. */
				advance(s);
				token = pairs[i].token;
				break;
			}
		advance(s);
	}
	/* the place of the last character; the end of the text is a place of its own */
	if (token == SQL_EOF) {
		llocp->last_line = s->line;
		llocp->last_column = s->column;
	} else {
		llocp->last_line = s->last_line;
		llocp->last_column = s->last_column;
	}
	return token;
}
