/*
 * lexer.c -- splits the client's lines into words
 *
 * Command names are words only at the start of a line (and GET and SET after
 * CONFIG), so that a key may be called "get"; the option words of SET are
 * tokens of their own everywhere, and the grammar takes them as words too.
 */
#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "daemon.h"

/* Turns the text held by a struct reader into parser tokens, one for each call of yylex. yylex
   stores what next_token returned in prev, and the next call uses it to decide whether a word may
   be a command or a subcommand of CONFIG. The position moves through step alone, so line and
   column stay in agreement with pos. A word is tried as a keyword, then as an integer, and is
   otherwise a WORD. reader_init must run before the first yylex on a reader. */
#define MAX_LINE 64

static const struct {
	const char *name;
	int token;
} commands[] = {
	{"SET", SET}, {"GET", GET}, {"DEL", DEL}, {"INCR", INCR}, {"INCRBY", INCRBY},
	{"DECR", DECR}, {"EXPIRE", EXPIRE}, {"TTL", TTL}, {"KEYS", KEYS}, {"PING", PING},
	{"ECHO", ECHO_}, {"QUIT", QUIT}, {"AUTH", AUTH}, {"MULTI", MULTI}, {"EXEC", EXEC},
	{"DISCARD", DISCARD}, {"CONFIG", CONFIG}, {"MGET", MGET}, {"MSET", MSET},
	{"APPEND", APPEND}, {"EXISTS", EXISTS}, {"FLUSHALL", FLUSHALL}, {"EVAL", EVAL},
}, options[] = {
	{"EX", EX}, {"PX", PX}, {"NX", NX}, {"XX", XX},
};

void reader_init(struct reader *rd, const char *text, int depth)
{
	rd->text = text;
	rd->pos = 0;
	rd->line = 1;
	rd->column = 1;
	/* As if a newline had just been read, so the first word can be a command and the first line
	   has its length checked. */
	rd->prev = '\n';
	rd->depth = depth;
}

static int peek(const struct reader *rd)
{
	/* The cast keeps bytes above 0x7f positive; as negative values they would fail the "> ' '"
	   test for word characters. */
	return (unsigned char) rd->text[rd->pos];
}

static void step(struct reader *rd)
{
	if (rd->text[rd->pos] == '\n') {
		rd->line++;
		rd->column = 1;
	} else {
		rd->column++;
	}
	rd->pos++;
}

static int lookup(const char *word, size_t n, int at_start, int after_config)
{
	size_t i, k;
	char upper[16];

	/* No keyword is this long, and the test leaves room in upper for the final NUL. */
	if (n >= sizeof upper)
		return 0;
	for (k = 0; k < n; k++)
		upper[k] = (char) toupper((unsigned char) word[k]);
	upper[n] = '\0';
	/* The word after CONFIG is not at the start of a line, so without this test GET would come
	   back as 0, a plain word. */
	if (after_config && (strcmp(upper, "GET") == 0 || strcmp(upper, "SET") == 0))
		return upper[0] == 'G' ? GET : SET;
	if (at_start) {
		for (i = 0; i < sizeof commands / sizeof commands[0]; i++)
			if (strcmp(commands[i].name, upper) == 0)
				return commands[i].token;
		return 0;
	}
	for (i = 0; i < sizeof options / sizeof options[0]; i++)
		if (strcmp(options[i].name, upper) == 0)
			return options[i].token;
	return 0;
}

/* The rest of the line is thrown away after an error the lexer reports itself. */
static int lexer_error(YYLTYPE *llocp, struct reader *rd, const char *msg)
{
	printf("%*s-ERR %d:%d lexer: %s\n", 2 * rd->depth, "", llocp->first_line,
	       llocp->first_column, msg);
	/* Stopping in front of the newline lets the next call return it, which makes the following
	   line start afresh. */
	while (peek(rd) != '\0' && peek(rd) != '\n')
		step(rd);
	llocp->last_line = rd->line;
	llocp->last_column = rd->column - 1;
	return YYerror;
}

static int next_token(YYSTYPE *lvalp, YYLTYPE *llocp, struct reader *rd)
{
	size_t start, n;
	int c, token;

	while (peek(rd) == ' ' || peek(rd) == '\t' || peek(rd) == '\r')
		step(rd);
	llocp->first_line = llocp->last_line = rd->line;
	llocp->first_column = llocp->last_column = rd->column;
	c = peek(rd);
	if (c == '\0')
		return YYEOF;
	if (rd->prev == '\n') {
		n = strcspn(rd->text + rd->pos, "\n");
		/* The length counts from the first character that is not blank: 64 pass, 65 do not. */
		if (n > MAX_LINE)
			return lexer_error(llocp, rd, "line too long");
	}
	if (c == '\n') {
		step(rd);
		return '\n';
	}
	if (c < ' ' || c == 0x7f) {
		step(rd);
		return YYUNDEF;
	}
	if (c == '"') {
		char *s = (char *) malloc(strlen(rd->text + rd->pos) + 1);
		n = 0;
		step(rd);
		while (peek(rd) != '"') {
			if (peek(rd) == '\0' || peek(rd) == '\n') {
				free(s);
				return lexer_error(llocp, rd, "unterminated string");
			}
			if (peek(rd) == '\\') {
				step(rd);
				s[n++] = peek(rd) == 'n' ? '\n' : (char) peek(rd);
			} else {
				s[n++] = (char) peek(rd);
			}
			step(rd);
		}
		step(rd);
		s[n] = '\0';
		lvalp->word = s;
		llocp->last_column = rd->column - 1;
		return QUOTED;
	}
	start = rd->pos;
	while (peek(rd) > ' ' && peek(rd) != 0x7f && peek(rd) != '"')
		step(rd);
	n = rd->pos - start;
	/* Columns are inclusive: "ttl" at column 1 leaves the reader at column 4, so the token ends at
	   3. */
	llocp->last_column = rd->column - 1;
	token = lookup(rd->text + start, n, rd->prev == '\n', rd->prev == CONFIG);
	/* Option words go on to the copy below, because the grammar may take them as words and then
	   needs their text. */
	if (token != 0 && token != EX && token != PX && token != NX && token != XX)
		return token;
	if (token == 0) {
		char *end;
		long long v = strtoll(rd->text + start, &end, 10);
		/* The number must use up the whole word: "-5" is an INT, but for "12a" strtoll stops at
		   the 'a' and it becomes a WORD. */
		if (n > 0 && end == rd->text + rd->pos && (isdigit((unsigned char) rd->text[start])
		                                            || n > 1)) {
			lvalp->number = v;
			return INT;
		}
		token = WORD;
	}
	lvalp->word = (char *) malloc(n + 1);
	memcpy(lvalp->word, rd->text + start, n);
	lvalp->word[n] = '\0';
	return token;
}

int yylex(YYSTYPE *lvalp, YYLTYPE *llocp, struct session *sess, struct reader *rd)
{
	(void) sess;
	return rd->prev = next_token(lvalp, llocp, rd);
}
