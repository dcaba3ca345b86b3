/*
 * scanner.c -- the tokens of rulesets
 */
#include <ctype.h>
#include <stdlib.h>
#include <string.h>

#include "rules.tab.h"

/* Cuts ruleset text into tokens for a reentrant parser, keeping the whole state in a scanner
   struct passed to each yylex call. It points into the caller's text and file name without
   copying, so both must outlive it. yylex skips blanks, comments and continued line ends, notes
   where the token starts, then finds its kind and length n and moves on by n. Line ends are tokens
   themselves. */
struct scanner {
	const char *file, *p;
	int line, col;
};

static const struct {
	const char *word;
	int token;
} keywords[] = {
	{"table", TABLE}, {"chain", CHAIN}, {"add", ADD}, {"delete", DELETE}, {"rule", RULE},
	{"define", DEFINE}, {"type", TYPE}, {"hook", HOOK}, {"priority", PRIORITY},
	{"policy", POLICY}, {"ip", IP}, {"ip6", IP6}, {"inet", INET}, {"tcp", TCP}, {"udp", UDP},
	{"icmp", ICMP}, {"meta", META}, {"ct", CT}, {"saddr", SADDR}, {"daddr", DADDR},
	{"sport", SPORT}, {"dport", DPORT}, {"iif", IIF}, {"oif", OIF}, {"state", STATE},
	{"l4proto", L4PROTO}, {"limit", LIMIT}, {"rate", RATE}, {"counter", COUNTER},
	{"log", LOG}, {"prefix", PREFIX}, {"accept", ACCEPT}, {"drop", DROP},
	{"reject", REJECT}, {"jump", JUMP}, {"return", RETURN}, {"second", SECOND},
	{"minute", MINUTE},
};

void *scanner_new(const char *file, const char *text)
{
	struct scanner *s = (struct scanner *) calloc(1, sizeof *s);
	s->file = file;
	s->p = text;
	s->line = 1;
	s->col = 1;
	return s;
}

void scanner_free(void *scanner)
{
	free(scanner);
}

static char *copy(const char *from, size_t n)
{
	char *t = (char *) malloc(n + 1);
	memcpy(t, from, n);
	t[n] = '\0';
	return t;
}

int yylex(YYSTYPE *lvalp, YYLTYPE *llocp, void *scanner)
{
	struct scanner *s = (struct scanner *) scanner;
	size_t n = 0, i;
	int token;

	for (;;) {
		if (*s->p == ' ' || *s->p == '\t') {
			s->p++;
			s->col++;
		} else if (*s->p == '#') {
			/* Stops before the newline, which is still returned as a token and resets col; that is
			   why col is not advanced here. */
			while (*s->p && *s->p != '\n')
				s->p++;
		} else if (s->p[0] == '\\' && s->p[1] == '\n') {
			s->p += 2;
			s->line++;
			s->col = 1;
		} else {
			break;
		}
	}
	llocp->file = s->file;
	llocp->line = llocp->last_line = s->line;
	llocp->first_col = s->col;
	/* The position does not move at the end of the text, so further calls return YYEOF again. */
	if (*s->p == '\0') {
		llocp->last_col = s->col;
		return YYEOF;
	}
	if (*s->p == '\n') {
		n = 1;
		token = NEWLINE;
	} else if (*s->p == '"') {
		/* The copy leaves out the quotes: for "ssh" n stops at 4, three characters are copied, and
		   the closing quote makes n 5. A string without one ends before the newline or at the end
		   of the text. */
		for (n = 1; s->p[n] && s->p[n] != '"' && s->p[n] != '\n'; n++)
			;
		lvalp->string = copy(s->p + 1, n - 1);
		n += s->p[n] == '"';
		token = STRING;
	} else if (*s->p == '$' && isalpha((unsigned char) s->p[1])) {
		for (n = 1; isalnum((unsigned char) s->p[n]) || s->p[n] == '_'; n++)
			;
		lvalp->string = copy(s->p + 1, n - 1);
		token = VARIABLE;
	} else if (isdigit((unsigned char) *s->p)) {
		int dots = 0;
		for (n = 0; isdigit((unsigned char) s->p[n]) || s->p[n] == '.'; n++)
			dots += s->p[n] == '.';
		if (dots && s->p[n] == '/')	/* a prefix length */
			for (n++; isdigit((unsigned char) s->p[n]); n++)
				;
		if (dots) {
			lvalp->string = copy(s->p, n);
			token = ADDRESS;
		} else {
			lvalp->val = strtoul(s->p, NULL, 10);
			token = NUM;
		}
	} else if (isalpha((unsigned char) *s->p) || *s->p == '_') {
		for (n = 0; isalnum((unsigned char) s->p[n]) || s->p[n] == '_'; n++)
			;
		token = IDENT;
		/* The lengths must be equal too, or ip would match the start of ip6. Keywords carry no
		   string; a plain IDENT gets a heap copy. */
		for (i = 0; i < sizeof keywords / sizeof keywords[0]; i++)
			if (strlen(keywords[i].word) == n && strncmp(keywords[i].word, s->p, n) == 0)
				token = keywords[i].token;
		if (token == IDENT)
			lvalp->string = copy(s->p, n);
	} else {
		n = 1;
		token = (unsigned char) *s->p;
	}
	s->p += n;
	s->col += (int) n;
	/* The last column is inclusive: a word of 5 characters at column 1 ends at 5. It is taken
	   before a newline resets col. */
	llocp->last_col = s->col - 1;
	if (token == NEWLINE) {
		s->line++;
		s->col = 1;
	}
	return token;
}
