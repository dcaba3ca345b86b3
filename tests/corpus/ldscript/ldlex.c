/* ldlex.c -- the tokens of linker scripts */
#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "ldgram.tab.h"

/* Cuts the text given to ldlex_begin into tokens, leaving values in ldlval and positions in
   ldlloc. The text is not copied, so it must stay in place until parsing ends. After blanks and
   comments, ldlex settles the token and its length n by looking ahead from src, and moves past it
   with a single advance at the end, which also keeps line and column right. */
static const char *src;
static int line, column;

static const struct {
	const char *word;
	int token;
} keywords[] = {
	{"ENTRY", ENTRY}, {"MEMORY", MEMORY}, {"SECTIONS", SECTIONS}, {"ORIGIN", ORIGIN},
	{"org", ORIGIN}, {"o", ORIGIN}, {"LENGTH", LENGTH}, {"len", LENGTH}, {"l", LENGTH},
	{"PROVIDE", PROVIDE}, {"KEEP", KEEP}, {"ALIGN", ALIGN}, {"DEFINED", DEFINED},
	{"SIZEOF", SIZEOF}, {"ADDR", ADDR}, {"LOADADDR", LOADADDR}, {"MAX", MAX_K},
	{"MIN", MIN_K}, {"ABSOLUTE", ABSOLUTE}, {"ASSERT", ASSERT_K},
	{"OUTPUT_FORMAT", OUTPUT_FORMAT}, {"OUTPUT_ARCH", OUTPUT_ARCH}, {"INCLUDE", INCLUDE},
	{"AT", AT}, {"/DISCARD/", DISCARD}, {"SORT", SORT}, {"FILL", FILL},
	{"(NOLOAD)", NOLOAD},
};

/* The first match wins, so "<<=" has to stand before "<<". */
static const struct {
	const char *text;
	int token;
} operators[] = {
	{"<<=", LSHIFTEQ}, {">>=", RSHIFTEQ}, {"+=", PLUSEQ}, {"-=", MINUSEQ}, {"*=", MULTEQ},
	{"/=", DIVEQ}, {"&=", ANDEQ}, {"|=", OREQ}, {"&&", ANDAND}, {"||", OROR}, {"==", EQ},
	{"!=", NE}, {"<=", LE}, {">=", GE}, {"<<", LSHIFT}, {">>", RSHIFT},
};

void ldlex_begin(const char *text)
{
	src = text;
	line = 1;
	column = 1;
}

void lderror(const char *msg)
{
	printf("line %d: %s\n", line, msg);
}

static void advance(size_t n)
{
	while (n-- > 0) {
		if (*src == '\n') {
			line++;
			column = 1;
		} else {
			column++;
		}
		src++;
	}
}

/* the characters of a name; it begins with none of its last three */
static int name_char(int c)
{
	/* As '-' belongs to names, "a-b" is one name; a subtraction needs a blank after the a. */
	return isalnum(c) || c == '_' || c == '.' || c == '$' || c == '-' || c == '?';
}

static int name_start(int c)
{
	return name_char(c) && !isdigit(c) && c != '-' && c != '?';
}

int ldlex(void)
{
	size_t i, n;
	int token;

	for (;;) {
		if (isspace((unsigned char) *src))
			advance(1);
		else if (src[0] == '/' && src[1] == '*') {
			advance(2);
			while (*src && !(src[0] == '*' && src[1] == '/'))
				advance(1);
			/* A comment left open ends at the NUL, which must not be stepped over. */
			advance(*src ? 2 : 0);
		} else
			break;
	}
	ldlloc.first_line = line;
	ldlloc.first_column = column;
	if (*src == '\0') {
		token = 0;
		/* With no length src stays on the NUL, and further calls report the end again. */
		n = 0;
	} else if (strncmp(src, "(NOLOAD)", 8) == 0 || strncmp(src, "/DISCARD/", 9) == 0) {
		/* Tested first because '(' and '/' cannot start a name, so the keyword search below would
		   not see these two words. */
		n = *src == '(' ? 8 : 9;
		token = *src == '(' ? NOLOAD : DISCARD;
	} else if (isdigit((unsigned char) *src)) {
		char *end;
		/* Base 0 takes 0x for hexadecimal and a leading 0 for octal. */
		ldlval.integer = strtoll(src, &end, 0);
		n = (size_t) (end - src);
		if (*end == 'K' || *end == 'M') {
			/* The suffix is part of the token: "64K" gives 65536 and n is 3. */
			ldlval.integer *= *end == 'K' ? 1024 : 1024 * 1024;
			n++;
		}
		token = INT;
	} else if (name_start((unsigned char) *src) || *src == '*') {
		int wild = 0;
		for (n = 0; name_char((unsigned char) src[n]) || src[n] == '*' || src[n] == '?'; n++)
			wild |= src[n] == '*' || src[n] == '?';
		/* A star on its own stays a plain character, while "*.o" is a WILDCARD. */
		if (n == 1 && *src == '*') {
			token = '*';
		} else {
			token = wild ? WILDCARD : NAME;
			/* Lengths must agree too, so "ORIGINAL" is not taken for ORIGIN. Patterns are not
			   looked up. */
			for (i = 0; !wild && i < sizeof keywords / sizeof keywords[0]; i++)
				if (strlen(keywords[i].word) == n && strncmp(keywords[i].word, src, n) == 0)
					token = keywords[i].token;
			if (token == NAME || token == WILDCARD) {
				/* The copy is handed on through ldlval; the lexer keeps no pointer to it. */
				ldlval.name = (char *) malloc(n + 1);
				memcpy(ldlval.name, src, n);
				ldlval.name[n] = '\0';
			}
		}
	} else {
		token = (unsigned char) *src;
		n = 1;
		for (i = 0; i < sizeof operators / sizeof operators[0]; i++)
			if (strncmp(src, operators[i].text, strlen(operators[i].text)) == 0) {
				token = operators[i].token;
				n = strlen(operators[i].text);
				break;
			}
	}
	advance(n);
	ldlloc.last_line = line;
	ldlloc.last_column = column - 1;
	return token;
}
