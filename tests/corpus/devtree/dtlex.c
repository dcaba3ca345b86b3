/* dtlex.c - the tokens of device tree sources
 *
 * What a word is depends on where it stands: between < and > and after
 * /memreserve/ and /bits/ digits make numbers, between [ and ] pairs of hex
 * digits make bytes, and elsewhere they are part of node and property names.
 */
#include <ctype.h>
#include <stdlib.h>
#include <string.h>

#include "dtparse.tab.h"

/* Scans a device tree source held in memory and gives the parser one token per yylex call, with
   its place in yylloc. dtlex_begin must set the text first. yylex skips white space and comments
   and records where the token starts, next_token recognizes it, and advance moves the position
   while counting lines and columns. The bracket and number state left by earlier tokens decides
   how next_token reads the following ones. */
static const char *src;
static int line, column;
/* numbers_wanted counts the operands still due after a directive, and parens the open parentheses;
   either one lets digits be read as a number outside angle brackets. */
static int in_cells, in_bytes, parens, numbers_wanted;
const char *dt_file;

void dtlex_begin(const char *file, const char *text)
{
	/* The text is not copied, so it must stay in place until scanning ends. */
	src = text;
	dt_file = file;
	line = column = 1;
	in_cells = in_bytes = parens = numbers_wanted = 0;
}

void dt_error_at(const YYLTYPE *loc, const char *msg)
{
	the_dts.errors++;
	printf("%s:%d.%d-%d.%d: %s\n", loc->file, loc->first_line, loc->first_column,
	       loc->last_line, loc->last_column, msg);
}

/* Reports at yylloc, the token scanned last, where dt_error_at takes a place from its caller. */
void yyerror(char const *msg)
{
	the_dts.errors++;
	printf("%s:%d.%d-%d.%d: %s\n", yylloc.file, yylloc.first_line, yylloc.first_column,
	       yylloc.last_line, yylloc.last_column, msg);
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

static int name_char(int c)
{
	return isalnum(c) || strchr(",._+*#?@-", c) != NULL;
}

static char *copy(const char *s, size_t n)
{
	char *t = (char *) malloc(n + 1);
	memcpy(t, s, n);
	t[n] = '\0';
	return t;
}

static const struct {
	const char *text;
	int token;
} directives[] = {
	{"/dts-v1/", T_V1}, {"/plugin/", T_PLUGIN}, {"/memreserve/", T_MEMRESERVE},
	{"/delete-property/", T_DEL_PROP}, {"/delete-node/", T_DEL_NODE}, {"/bits/", T_BITS},
}, operators[] = {
	{"<<", T_LSHIFT}, {">>", T_RSHIFT}, {"<=", T_LE}, {">=", T_GE}, {"==", T_EQ},
	{"!=", T_NE}, {"&&", T_AND}, {"||", T_OR},
};

static int next_token(void)
{
	size_t n = 0, i;

	if (*src == '\0')
		return 0;
	/* Directives are tried first, since otherwise their leading slash would come back as a token
	   of its own. */
	for (i = 0; i < sizeof directives / sizeof directives[0]; i++)
		if (strncmp(src, directives[i].text, strlen(directives[i].text)) == 0) {
			advance(strlen(directives[i].text));
			if (directives[i].token == T_MEMRESERVE)
				numbers_wanted = 2;
			if (directives[i].token == T_BITS)
				numbers_wanted = 1;
			return directives[i].token;
		}
	/* Bytes need no space between them: 01ab gives 0x01, then 0xab. */
	if (in_bytes && isxdigit((unsigned char) src[0]) && isxdigit((unsigned char) src[1])) {
		char hex[3] = {src[0], src[1], 0};
		yylval.integer = strtoul(hex, NULL, 16);
		advance(2);
		return T_BYTE;
	}
	if ((in_cells || numbers_wanted || parens) && isdigit((unsigned char) *src)) {
		char *end;
		yylval.integer = strtoull(src, &end, 0);
		advance((size_t) (end - src));
		/* Numbers inside parentheses don't count, as the whole expression is one operand. After
		   /memreserve/, 0x1000 (2 + 3) takes the count from 2 to 1 at 0x1000 and to 0 at the
		   closing parenthesis. */
		if (numbers_wanted && parens == 0)
			numbers_wanted--;
		return T_NUMBER;
	}
	if (*src == '\'' && src[1] && src[2] == '\'') {
		yylval.integer = (unsigned char) src[1];
		advance(3);
		return T_CHAR;
	}
	if (*src == '"') {
		/* Steps over the character after a backslash, so an escaped quote doesn't end the string.
		   The escapes stay undecoded in the copy. */
		for (n = 1; src[n] && src[n] != '"'; n++)
			if (src[n] == '\\' && src[n + 1])
				n++;
		yylval.text = copy(src + 1, n - 1);
		advance(src[n] ? n + 1 : n);
		return T_STRING;
	}
	if (*src == '&') {
		if (src[1] == '{') {
			for (n = 2; src[n] && src[n] != '}'; n++)
				;
			yylval.name = copy(src + 2, n - 2);
			advance(src[n] ? n + 1 : n);
			return T_REF;
		}
		if (name_char((unsigned char) src[1]) && src[1] != '&') {
			for (n = 1; name_char((unsigned char) src[n]); n++)
				;
			yylval.name = copy(src + 1, n - 1);
			advance(n);
			return T_REF;
		}
	}
	if (!in_cells && !in_bytes && parens == 0 && name_char((unsigned char) *src) && *src != ',') {
		while (name_char((unsigned char) src[n]))
			n++;
		if (src[n] == ':') {
			yylval.name = copy(src, n);
			advance(n + 1);
			return T_LABEL;
		}
		yylval.name = copy(src, n);
		advance(n);
		return T_NAME;
	}
	if ((in_cells || in_bytes) && isalpha((unsigned char) *src)) {
		for (n = 0; name_char((unsigned char) src[n]); n++)
			;
		if (src[n] == ':') {
			yylval.name = copy(src, n);
			advance(n + 1);
			return T_LABEL;
		}
	}
	/* Two-character operators exist only inside parentheses; elsewhere >> is two closing brackets. */
	for (i = 0; parens > 0 && i < sizeof operators / sizeof operators[0]; i++)
		if (strncmp(src, operators[i].text, 2) == 0) {
			advance(2);
			return operators[i].token;
		}
	switch (*src) {
	case '<':
		if (!in_cells)
			in_cells = 1;
		break;
	case '>':
		/* Inside parentheses > is a comparison and leaves the cell list open. */
		if (in_cells && parens == 0)
			in_cells = 0;
		break;
	case '[': in_bytes = 1; break;
	case ']': in_bytes = 0; break;
	case '(': parens++; break;
	case ')':
		if (parens > 0 && --parens == 0 && numbers_wanted)
			numbers_wanted--;
		break;
	}
	advance(1);
	return (unsigned char) src[-1];
}

int yylex(void)
{
	int token;

	for (;;) {
		if (isspace((unsigned char) *src)) {
			advance(1);
		} else if (src[0] == '/' && src[1] == '/') {
			while (*src && *src != '\n')
				advance(1);
		} else if (src[0] == '/' && src[1] == '*') {
			advance(2);
			while (*src && !(src[0] == '*' && src[1] == '/'))
				advance(1);
			/* A comment cut off by the end of the text has no closing pair to step over. */
			advance(*src ? 2 : 0);
		} else {
			break;
		}
	}
	yylloc.file = dt_file;
	yylloc.first_line = line;
	yylloc.first_column = column;
	token = next_token();
	yylloc.last_line = line;
	/* column is already past the token, so the last column is one less: three characters from
	   column 5 end at 7. */
	yylloc.last_column = token == 0 ? column : column - 1;	/* the end is a place of its own */
	return token;
}
