/* sievec.c -- compiles filter scripts and runs them on a message
 *
 *	sievec [-t] MESSAGE SCRIPT...
 *
 * The message is its header lines; its size is the size of the file.
 */
#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "sieve.tab.h"

/* Reads a message once, then parses each script and runs it on that message, printing the actions
   instead of carrying them out. sieve_lex moves through the text by way of step, which keeps line
   and column right, and the parser hands the finished commands to script_set. run walks those
   commands and asks eval about each condition, which looks headers up in the static message text.
   The parser state is set up anew for each script, so nothing carries over but the message. */
struct sieve_parser {
	const char *name, *p;
	int line, col;
	struct command *script;
	int discarded;
};

static char message[4096];
static unsigned long message_size;

static const struct {
	const char *word;
	int token;
} words[] = {
	{"require", REQUIRE}, {"if", IF}, {"elsif", ELSIF}, {"else", ELSE}, {"stop", STOP},
	{"keep", KEEP}, {"discard", DISCARD}, {"fileinto", FILEINTO}, {"redirect", REDIRECT},
	{"reject", REJECT}, {"anyof", ANYOF}, {"allof", ALLOF}, {"not", NOT}, {"true", TRUE_},
	{"false", FALSE_}, {"header", HEADER}, {"address", ADDRESS}, {"size", SIZE},
	{"exists", EXISTS},
};

static const struct {
	const char *word;
	int tag;
} tags[] = {
	{"is", TAG_IS}, {"contains", TAG_CONTAINS}, {"matches", TAG_MATCHES},
	{"localpart", TAG_LOCALPART}, {"domain", TAG_DOMAIN}, {"all", TAG_ALL},
	{"over", TAG_OVER}, {"under", TAG_UNDER},
};

void sieve_error(SIEVE_LTYPE *llocp, struct sieve_parser *sp, const char *msg)
{
	printf("%s:%d.%d-%d.%d: %s\n", sp->name, llocp->first_line, llocp->first_column,
	       llocp->last_line, llocp->last_column, msg);
}

void sieve_discarded(struct sieve_parser *sp, const char *what, const SIEVE_LTYPE *where)
{
	sp->discarded++;
	printf("  discarded %s at %d.%d-%d.%d\n", what, where->first_line, where->first_column,
	       where->last_line, where->last_column);
}

void script_set(struct sieve_parser *sp, struct command *script)
{
	sp->script = script;
}

/* Accepts fileinto and reject. The first other name is reported and gives 0; an empty list gives
   1. */
int script_require(struct sieve_parser *sp, struct strlist *exts, const SIEVE_LTYPE *where)
{
	for (; exts != NULL; exts = exts->next)
		if (strcmp(exts->s, "fileinto") != 0 && strcmp(exts->s, "reject") != 0) {
			printf("%s:%d.%d: unsupported extension \"%s\"\n", sp->name, where->first_line,
			       where->first_column, exts->s);
			return 0;
		}
	return 1;
}

/* Has to see each character passed over, since a newline within a string also moves the line. */
static void step(struct sieve_parser *sp, size_t n)
{
	while (n-- > 0) {
		if (*sp->p == '\n') {
			sp->line++;
			sp->col = 1;
		} else {
			sp->col++;
		}
		sp->p++;
	}
}

int sieve_lex(SIEVE_STYPE *lvalp, SIEVE_LTYPE *llocp, struct sieve_parser *sp)
{
	size_t n = 0, i;
	int token;

	for (;;) {
		if (isspace((unsigned char) *sp->p))
			step(sp, 1);
		else if (*sp->p == '#')
			while (*sp->p && *sp->p != '\n')
				step(sp, 1);
		else
			break;
	}
	llocp->first_line = sp->line;
	llocp->first_column = sp->col;
	if (*sp->p == '\0') {
		token = SIEVE_EOF;
	} else if (*sp->p == '"') {
		/* n ends on the closing quote: for "ab" it is 3, room for two characters and the zero.
		   Counting the quote then makes it 4, the length to step over. */
		for (n = 1; sp->p[n] && sp->p[n] != '"'; n++)
			;
		lvalp->str = (char *) malloc(n);
		memcpy(lvalp->str, sp->p + 1, n - 1);
		lvalp->str[n - 1] = '\0';
		/* Adds the closing quote only if there is one, so the step cannot pass the end of the
		   text. */
		n += sp->p[n] == '"';
		token = STRING;
	} else if (isdigit((unsigned char) *sp->p)) {
		char *end;
		lvalp->number = strtoul(sp->p, &end, 10);
		n = (size_t) (end - sp->p);
		/* A suffix scales the number, so 2K is 2048, and counts as part of the token. */
		if (*end == 'K' || *end == 'M') {
			lvalp->number *= *end == 'K' ? 1024 : 1024 * 1024;
			n++;
		}
		token = NUMBER;
	} else if (*sp->p == ':' && isalpha((unsigned char) sp->p[1])) {
		for (n = 1; isalpha((unsigned char) sp->p[n]); n++)
			;
		/* A tag that is not in the table stays SIEVE_UNDEF. n includes the colon, hence n - 1
		   below. */
		token = SIEVE_UNDEF;
		for (i = 0; i < sizeof tags / sizeof tags[0]; i++)
			if (strlen(tags[i].word) == n - 1 && strncmp(tags[i].word, sp->p + 1, n - 1) == 0) {
				lvalp->tag = tags[i].tag;
				token = TAG;
			}
	} else if (isalpha((unsigned char) *sp->p)) {
		for (n = 0; isalnum((unsigned char) sp->p[n]) || sp->p[n] == '_'; n++)
			;
		token = IDENT;
		for (i = 0; i < sizeof words / sizeof words[0]; i++)
			if (strlen(words[i].word) == n && strncmp(words[i].word, sp->p, n) == 0)
				token = words[i].token;
		/* Reserved words carry no string, so nothing is allocated for them. */
		if (token == IDENT) {
			lvalp->str = (char *) malloc(n + 1);
			memcpy(lvalp->str, sp->p, n);
			lvalp->str[n] = '\0';
		}
	} else {
		n = 1;
		token = (unsigned char) *sp->p;
	}
	step(sp, n);
	llocp->last_line = sp->line;
	/* The last column is inclusive: three characters from column 5 leave col at 8 and end at 7.
	   The end of the text has no width and keeps its own column. */
	llocp->last_column = token == SIEVE_EOF ? sp->col : sp->col - 1;
	return token;
}

/* The value of header `name` in the message, or NULL. */
static const char *header(const char *name, char *buf, size_t size)
{
	const char *p = message;
	size_t n = strlen(name);

	while (*p) {
		const char *end = strchr(p, '\n');
		if (end == NULL)
			end = p + strlen(p);
		/* The length test keeps p[n] within the line. Case counts, and the first line that fits
		   wins. */
		if ((size_t) (end - p) > n && strncmp(p, name, n) == 0 && p[n] == ':') {
			const char *v = p + n + 1;
			while (*v == ' ')
				v++;
			snprintf(buf, size, "%.*s", (int) (end - v), v);
			return buf;
		}
		p = *end ? end + 1 : end;
	}
	return NULL;
}

/* A star matches a run of characters, even an empty one: either it is dropped, or it stays and
   takes one character of s. So a*c fits abbc, with the star taking both b's. */
static int glob(const char *pattern, const char *s)
{
	if (*pattern == '\0')
		return *s == '\0';
	if (*pattern == '*')
		return glob(pattern + 1, s) || (*s && glob(pattern, s + 1));
	/* *pattern is not zero here, so a match means s has a character left and s + 1 is within the
	   string. */
	return (*pattern == '?' ? *s != '\0' : *pattern == *s) && glob(pattern + 1, s + 1);
}

static int compare(int tags, const char *value, const char *key)
{
	if (tags & TAG_CONTAINS)
		return strstr(value, key) != NULL;
	if (tags & TAG_MATCHES)
		return glob(key, value);
	/* TAG_IS and no match tag both end here, as an exact comparison. */
	return strcmp(value, key) == 0;
}

static const char *address_part(int tags, const char *value, char *buf, size_t size)
{
	char address[256];
	const char *open = strchr(value, '<'), *at;

	/* "Name <address>" is the address */
	snprintf(address, sizeof address, "%.*s", open ? (int) strcspn(open + 1, ">") : 255,
	         open ? open + 1 : value);
	at = strchr(address, '@');
	if (at == NULL || (tags & TAG_DOMAIN) == 0)
		snprintf(buf, size, "%.*s", at && (tags & TAG_LOCALPART) ? (int) (at - address) : 255,
		         address);
	else
		snprintf(buf, size, "%s", at + 1);
	return buf;
}

static int eval(const struct test *t)
{
	const struct strlist *h, *k;
	const struct test *c;
	char buf[256], part[256];

	switch (t->kind) {
	case T_TRUE: return 1;
	case T_FALSE: return 0;
	case T_NOT: return !eval(t->kids);
	/* Without nested tests anyof is false and allof is true. */
	case T_ANYOF:
		for (c = t->kids; c != NULL; c = c->next)
			if (eval(c))
				return 1;
		return 0;
	case T_ALLOF:
		for (c = t->kids; c != NULL; c = c->next)
			if (!eval(c))
				return 0;
		return 1;
	/* True only if each listed header is present. */
	case T_EXISTS:
		for (h = t->a; h != NULL; h = h->next)
			if (header(h->s, buf, sizeof buf) == NULL)
				return 0;
		return 1;
	case T_SIZE:
		return t->tags == TAG_OVER ? message_size > t->number : message_size < t->number;
	default:
		/* One header and one key that agree are enough; headers the message lacks are passed over. */
		for (h = t->a; h != NULL; h = h->next) {
			const char *v = header(h->s, buf, sizeof buf);
			if (v == NULL)
				continue;
			if (t->kind == T_ADDRESS)
				v = address_part(t->tags, v, part, sizeof part);
			for (k = t->b; k != NULL; k = k->next)
				if (compare(t->tags, v, k->s))
					return 1;
		}
		return 0;
	}
}

/* Runs the commands; zero when one stops the script. */
static int run(const struct command *c, int *acted)
{
	for (; c != NULL; c = c->next) {
		switch (c->kind) {
		/* The zero travels up through enclosing blocks and ifs, so the commands after them are
		   skipped too. Stopping does not set acted: a script of a lone stop still gets the
		   implicit keep. */
		case C_STOP: return 0;
		case C_IF:
			if (eval(c->test)) {
				if (!run(c->body, acted))
					return 0;
			} else if (c->orelse && !run(c->orelse, acted)) {
				return 0;
			}
			break;
		case C_BLOCK:
			if (!run(c->body, acted))
				return 0;
			break;
		default:
			printf("  %s%s%s\n", c->kind == C_KEEP ? "keep" : c->kind == C_DISCARD ? "discard"
			       : c->kind == C_FILEINTO ? "fileinto" : c->kind == C_REDIRECT ? "redirect"
			       : "reject", c->arg ? " " : "", c->arg ? c->arg : "");
			*acted = 1;
			break;
		}
	}
	return 1;
}

int main(int argc, char **argv)
{
	static char text[1 << 14];
	int i;
	FILE *f;

	if (argc > 1 && strcmp(argv[1], "-t") == 0) {
		sieve_debug = 1;
		argc--;
		argv++;
	}
	if (argc < 2 || (f = fopen(argv[1], "r")) == NULL)
		return 2;
	/* One byte is held back for the zero, so the size is at most 4095. */
	message_size = (unsigned long) fread(message, 1, sizeof message - 1, f);
	message[message_size] = '\0';
	fclose(f);
	for (i = 2; i < argc; i++) {
		struct sieve_parser sp;
		size_t n;
		int rc, acted = 0;

		if ((f = fopen(argv[i], "r")) == NULL)
			return 2;
		n = fread(text, 1, sizeof text - 1, f);
		text[n] = '\0';
		fclose(f);
		memset(&sp, 0, sizeof sp);
		sp.name = argv[i];
		sp.p = text;
		sp.line = sp.col = 1;
		printf("%s:\n", argv[i]);
		rc = sieve_parse(&sp);
		/* Commands run only after a successful parse, but what script_set stored is freed either
		   way. */
		if (rc == 0) {
			run(sp.script, &acted);
			if (!acted)
				printf("  keep (implicit)\n");
		}
		printf("  parse %d, %d discarded\n", rc, sp.discarded);
		command_free(sp.script);
	}
	return 0;
}
