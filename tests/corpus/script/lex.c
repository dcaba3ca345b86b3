/*
** lex.c -- the scanner of the scripting language
*/
#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "gram.tab.h"

/* Cuts the text given to lex_begin into tokens, one for each call of yylex, with the token's value
   left in yylval. The position and line number are static, so one text is scanned at a time and
   lex_begin must come first. yyerror reports the line the scanner has reached. */
static const char *src;
static int line;

void lex_begin(const char *text)
{
	src = text;
	line = 1;
}

void yyerror(const char *msg)
{
	printf("script:%d: %s\n", line, msg);
}

static const struct {
	const char *name;
	int token;
} reserved[] = {
	{"if", IF}, {"else", ELSE}, {"while", WHILE}, {"for", FOR},
	{"function", FUNCTION}, {"return", RETURN}, {"break", BREAK},
	{"continue", CONTINUE}, {"local", LOCAL}, {"print", PRINT}, {"nil", NIL},
	{"true", TRUE}, {"false", FALSE},
};

static const struct {
	const char *text;
	int token;
} operators[] = {
	{"==", EQ}, {"!=", NE}, {"<=", LE}, {">=", GE}, {"&&", AND}, {"||", OR},
	{"..", CONCAT}, {"++", INC}, {"--", DEC}, {"+=", ADD_ASSIGN}, {"-=", SUB_ASSIGN},
};

int yylex(void)
{
	size_t i, n;

	for (;;) {
		/* Counted before the newline is skipped as a blank; the comment loop stops in front of it
		   for this reason. */
		if (*src == '\n')
			line++;
		if (isspace((unsigned char) *src))
			src++;
		else if (src[0] == '/' && src[1] == '/')
			while (*src && *src != '\n')
				src++;
		else
			break;
	}
	if (*src == '\0')
		return YYEOF;
	if (isdigit((unsigned char) *src)) {
		char *end;
		yylval.num = strtod(src, &end);
		src = end;
		return NUMBER;
	}
	if (isalpha((unsigned char) *src) || *src == '_') {
		const char *start = src;
		while (isalnum((unsigned char) *src) || *src == '_')
			src++;
		n = (size_t) (src - start);
		/* Length and bytes must both agree, so "iffy" is a name and not the word if. */
		for (i = 0; i < sizeof reserved / sizeof reserved[0]; i++)
			if (strlen(reserved[i].name) == n && memcmp(reserved[i].name, start, n) == 0)
				return reserved[i].token;
		yylval.str = (char *) malloc(n + 1);
		memcpy(yylval.str, start, n);
		yylval.str[n] = '\0';
		return NAME;
	}
	if (*src == '"') {
		/* The rest of the text is an upper bound, as escapes only shrink: backslash and n become
		   one character. */
		char *s = (char *) malloc(strlen(src) + 1);
		n = 0;
		for (src++; *src && *src != '"'; src++) {
			if (*src == '\\' && src[1]) {
				src++;
				s[n++] = *src == 'n' ? '\n' : *src == 't' ? '\t' : *src;
			} else {
				if (*src == '\n')
					line++;
				s[n++] = *src;
			}
		}
		s[n] = '\0';
		if (*src == '"')
			src++;
		yylval.str = s;
		return STRING;
	}
	for (i = 0; i < sizeof operators / sizeof operators[0]; i++)
		if (src[0] == operators[i].text[0] && src[1] == operators[i].text[1]) {
			src += 2;
			return operators[i].token;
		}
	/* Other characters are their own token; the cast keeps the code from being negative. */
	return (unsigned char) *src++;
}
