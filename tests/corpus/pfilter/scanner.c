/*
 * scanner.c - the tokens of a filter expression
 */
#include <ctype.h>
#include <stdlib.h>
#include <string.h>

#include "grammar.tab.h"

/* Turns a filter expression into tokens and starts the parser on it. filter_compile keeps a struct
   scanner on its own stack and passes it to pcap_parse; pcap_lex receives it as yyscanner and
   moves p through the text. At a digit, address tries first and moves p only on success, so a
   plain number can be read from the same place. */
struct scanner {
	const char *p;
};

static const struct {
	const char *word;
	int token;
} words[] = {
	{"host", HOST}, {"net", NET}, {"port", PORT}, {"portrange", PORTRANGE},
	{"src", SRC}, {"dst", DST}, {"tcp", TCP}, {"udp", UDP}, {"icmp", ICMP}, {"ip", IP},
	{"ip6", IP6}, {"arp", ARP}, {"less", LESS}, {"greater", GREATER}, {"len", LEN},
	{"vlan", VLAN}, {"broadcast", BROADCAST}, {"tcpflags", TCPFLAGS}, {"mask", MASK},
	{"and", AND}, {"or", OR}, {"not", NOT}, {"&&", AND}, {"||", OR},
};

/* a.b.c.d, a.b.c.d/len, or a.b.c/len */
static int address(struct scanner *s, YYSTYPE *lvalp)
{
	unsigned long addr = 0;
	int parts = 0, len = -1;
	const char *p = s->p;

	while (parts < 4 && isdigit((unsigned char) *p)) {
		unsigned long part = strtoul(p, (char **) &p, 10);
		if (part > 255)
			return 0;
		addr = addr << 8 | part;
		parts++;
		if (*p != '.')
			break;
		p++;
	}
	/* One part alone, such as the 80 of "port 80", is a number and not an address. A trailing dot
	   is refused as well. */
	if (parts < 2 || p[-1] == '.')
		return 0;
	/* Missing parts become zero bytes: "10.1" is 0x0a01, shifted by 16 to 0x0a010000, and gets
	   length 16 below. */
	addr <<= 8 * (4 - parts);
	if (*p == '/' && isdigit((unsigned char) p[1])) {
		len = (int) strtol(p + 1, (char **) &p, 10);
		if (len > 32)
			return 0;
	}
	s->p = p;
	lvalp->net.addr = addr;
	lvalp->net.len = len < 0 ? 8 * parts : len;
	return 1;
}

int pcap_lex(YYSTYPE *lvalp, void *yyscanner)
{
	struct scanner *s = (struct scanner *) yyscanner;
	size_t i, n;

	while (isspace((unsigned char) *s->p))
		s->p++;
	if (*s->p == '\0')
		return YYEOF;
	if (isdigit((unsigned char) *s->p)) {
		if (address(s, lvalp))
			return ADDR;
		lvalp->number = strtoul(s->p, (char **) &s->p, 0);
		return NUM;
	}
	/* '&' and '|' join the run so that "&&" and "||" can be found in words. A single '&' matches
	   nothing there and is returned as a character at the end. */
	for (n = 0; isalnum((unsigned char) s->p[n]) || s->p[n] == '&' || s->p[n] == '|'; n++)
		;
	for (i = 0; n > 0 && i < sizeof words / sizeof words[0]; i++)
		if (strlen(words[i].word) == n && strncmp(words[i].word, s->p, n) == 0) {
			s->p += n;
			return words[i].token;
		}
	if (n > 0 && isalpha((unsigned char) *s->p)) {
		s->p += n;
		return YYUNDEF;		/* a name: the filter knows no host names */
	}
	/* Pairs come before single characters, or "!=" would be read as NOT. */
	if (s->p[0] == '!' && s->p[1] == '=')
		return s->p += 2, NEQ;
	if (s->p[0] == '<' && s->p[1] == '=')
		return s->p += 2, LEQ;
	if (s->p[0] == '>' && s->p[1] == '=')
		return s->p += 2, GEQ;
	if (s->p[0] == '<' && s->p[1] == '<')
		return s->p += 2, LSH;
	if (s->p[0] == '>' && s->p[1] == '>')
		return s->p += 2, RSH;
	if (s->p[0] == '!')
		return s->p += 1, NOT;
	return (unsigned char) *s->p++;
}

int filter_compile(const char *text, struct fstate *fs)
{
	struct scanner s;

	s.p = text;
	/* The caller reuses fs, so the last filter's code and message must go. */
	fs->ncode = 0;
	fs->errors = 0;
	fs->message[0] = '\0';
	return pcap_parse(&s, fs);
}
