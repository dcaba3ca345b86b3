/*
 * conflex.c -- the tokenizer of the configuration file.
 */
#include <ctype.h>
#include <stdlib.h>
#include <string.h>

#include "confparse.h"

/* Turns the characters of conf_in into tokens, one for each yylex call, so conf_in must be open
   before the first. Reading goes through next and back, which keep conf_lineno in step with the
   stream. yylex skips white space and comments, then chooses the kind of token from its first
   character. Text is gathered in one shared buffer and leaves it as a heap copy in yylval.str. */
FILE *conf_in;
int conf_lineno = 1;
const char *conf_file = "-";

static const struct {
	const char *word;
	int token;
} words[] = {
	{"options", OPTIONS}, {"zone", ZONE}, {"acl", ACL}, {"logging", LOGGING},
	{"key", KEY}, {"server", SERVER}, {"include", INCLUDE}, {"channel", CHANNEL},
	{"category", CATEGORY}, {"directory", DIRECTORY}, {"pid-file", PID_FILE},
	{"listen-on", LISTEN_ON}, {"port", PORT}, {"recursion", RECURSION},
	{"forwarders", FORWARDERS}, {"allow-query", ALLOW_QUERY},
	{"allow-update", ALLOW_UPDATE}, {"version", VERSION},
	{"max-cache-size", MAX_CACHE_SIZE}, {"notify", NOTIFY}, {"explicit", EXPLICIT},
	{"type", TYPE}, {"file", FILE_}, {"masters", MASTERS}, {"master", MASTER},
	{"slave", SLAVE}, {"hint", HINT}, {"forward", FORWARD}, {"stub", STUB},
	{"IN", IN}, {"CH", CHAOS}, {"HS", HESIOD}, {"any", ANY}, {"none", NONE},
	{"localhost", LOCALHOST}, {"syslog", SYSLOG}, {"severity", SEVERITY},
	{"print-time", PRINT_TIME}, {"versions", VERSIONS}, {"size", SIZE}, {"null", NULL_},
	{"critical", CRITICAL}, {"error", ERROR_}, {"warning", WARNING}, {"notice", NOTICE},
	{"info", INFO}, {"debug", DEBUG_}, {"dynamic", DYNAMIC}, {"algorithm", ALGORITHM},
	{"secret", SECRET}, {"transfers", TRANSFERS}, {"bogus", BOGUS}, {"yes", YES},
	{"no", NO}, {"unlimited", UNLIMITED}, {"default", DEFAULT}, {"if", IF}, {"else", ELSE},
};

static char text[1024];

static int next(void)
{
	int c = getc(conf_in);
	if (c == '\n')
		conf_lineno++;
	return c;
}

static void back(int c)
{
	/* Undoes the count made by next, or a newline read twice would count as two lines. */
	if (c == '\n')
		conf_lineno--;
	ungetc(c, conf_in);
}

/* Copies the first n bytes of text, which need not be terminated yet; n is 0 for an empty string.
   The copy is never freed here. */
static char *saved(size_t n)
{
	char *s = (char *) malloc(n + 1);
	if (s == NULL)
		abort();
	memcpy(s, text, n);
	s[n] = '\0';
	return s;
}

int yylex(void)
{
	static const struct { char a, b; int token; } pairs[] = {
		{'|', '|', OR}, {'&', '&', AND}, {'=', '=', EQ}, {'!', '=', NE}, {'<', '=', LE},
		{'>', '=', GE}, {'<', '<', SHL}, {'>', '>', SHR}, {'*', '*', POW},
	};
	size_t n = 0, i;
	int c, d;

	for (;;) {
		c = next();
		/* Telling a comment from a plain slash takes a second character, kept in d for the
		   branches below. */
		if (c == '#' || (c == '/' && (d = next()) == '/')) {
			while ((c = next()) != EOF && c != '\n')
				;
		} else if (c == '/' && d == '*') {
			int prev = 0;
			while ((c = next()) != EOF && !(prev == '*' && c == '/'))
				prev = c;
		} else if (c == '/') {
			back(d);
			return '/';
		} else if (!isspace(c)) {
			break;
		}
	}
	if (c == EOF)
		return 0;
	if (c == '"') {
		while ((c = next()) != EOF && c != '"' && n < sizeof text - 1)
			text[n++] = (char) c;
		yylval.str = saved(n);
		return STRING;
	}
	if (isdigit(c)) {
		int dotted = 0;
		do {
			text[n++] = (char) c;
			c = next();
			if (c == '.' || c == ':')
				dotted = 1;
		} while ((isdigit(c) || c == '.' || c == ':') && n < sizeof text - 1);
		if (dotted) {
			back(c);
			yylval.str = saved(n);
			return ADDRESS;
		}
		text[n] = '\0';
		yylval.num.value = strtoll(text, NULL, 10);
		yylval.num.unit = 0;
		/* A letter right after the digits is the unit: 10m gives value 10 and unit m. strchr also
		   finds the terminating zero, hence the second test. */
		if (strchr("smhkMG", c) != NULL && c != '\0')
			yylval.num.unit = c;
		else
			back(c);
		return NUMBER;
	}
	if (isalpha(c) || c == '_') {
		do {
			text[n++] = (char) c;
			c = next();
		} while ((isalnum(c) || c == '_' || c == '-' || c == '.') && n < sizeof text - 1);
		back(c);
		text[n] = '\0';
		/* The comparison is exact, so IN is a keyword and in is a NAME. */
		for (i = 0; i < sizeof words / sizeof words[0]; i++)
			if (strcmp(words[i].word, text) == 0)
				return words[i].token;
		yylval.str = saved(n);
		return NAME;
	}
	d = next();
	for (i = 0; i < sizeof pairs / sizeof pairs[0]; i++)
		if (c == pairs[i].a && d == pairs[i].b)
			return pairs[i].token;
	back(d);
	return c;
}
