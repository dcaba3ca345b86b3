/* json.y - the JSON reader of the configuration library
 *
 * Reentrant, with the place of every value kept for the messages of the
 * schema checks.  The values on the parser's stack are document trees.
 */

%define api.pure
%locations
%define api.value.type {struct json *}
%define parse.error verbose
%file-prefix "json"
%defines

%code requires {
#include "json.h"
}

%code {
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

struct scan {
	const char *p;
	int line, column;
	int errors;
	struct json *result;
};

/* one scan at a time per thread; the parser itself keeps no state */
static struct scan *current_scan;

int yylex(YYSTYPE *lvalp, YYLTYPE *llocp);
void yyerror(const char *msg);

/* j, placed where l begins */
static struct json *at(struct json *j, YYLTYPE l)
{
	j->line = l.first_line;
	j->column = l.first_column;
	return j;
}
#define AT(j, l) at((j), (l))
}

%token STRING "string" NUMBER "number" TRUE "true" FALSE "false" NULL_ "null"
%token END 0 "end of text"

/* every value has the same type: the untagged ones */
%destructor { json_free($$); } <>

%initial-action {
	$$ = NULL;
	@$.first_line = @$.last_line = 1;
	@$.first_column = @$.last_column = 0;
}

%%

document:
	value			{ current_scan->result = $value; $$ = NULL; }
	;

value:
	object
	| array
	| STRING
	| NUMBER
	| TRUE
	| FALSE
	| NULL_
	;

object:
	'{' '}'			{ $$ = AT(json_new(JSON_OBJECT), @1); }
	| '{' members '}'	{ $$ = AT($members, @1); }
	| '{' members ',' '}'
		{
			yyerror("trailing comma in an object");
			$$ = AT($members, @1);
		}
	| '{' error '}'		{ $$ = AT(json_new(JSON_OBJECT), @1); }
	;

members:
	member			{ $$ = json_append(json_new(JSON_OBJECT), $member); }
	| members[list] ',' member	{ $$ = json_append($list, $member); }
	;

member:
	STRING[name] ':' value
		{
			$$ = $value;
			$$->name = $name->string;
			$name->string = NULL;
			json_free($name);
		}
	;

array:
	'[' ']'			{ $$ = AT(json_new(JSON_ARRAY), @1); }
	| '[' elements ']'	{ $$ = AT($elements, @1); }
	| '[' error ']'		{ $$ = AT(json_new(JSON_ARRAY), @1); }
	;

elements:
	value			{ $$ = json_append(json_new(JSON_ARRAY), $value); }
	| elements[list] ',' value	{ $$ = json_append($list, $value); }
	;

%%

void yyerror(const char *msg)
{
	current_scan->errors++;
	printf("error %d:%d: %s\n", current_scan->line, current_scan->column, msg);
}

static int word(struct scan *s, const char *w, int token)
{
	size_t n = strlen(w);

	if (strncmp(s->p, w, n) != 0)
		return 0;
	s->p += n;
	s->column += (int) n;
	return token;
}

int yylex(YYSTYPE *lvalp, YYLTYPE *llocp)
{
	struct scan *s = current_scan;
	int token;

	*lvalp = NULL;
	for (;; s->p++) {
		if (*s->p == '\n') {
			s->line++;
			s->column = 0;
		} else if (*s->p == ' ' || *s->p == '\t' || *s->p == '\r') {
			s->column++;
		} else {
			break;
		}
	}
	llocp->first_line = s->line;
	llocp->first_column = s->column + 1;
	switch (*s->p) {
	case '\0':
		token = END;
		break;
	case '"': {
		char *t = (char *) malloc(strlen(s->p) + 1);
		size_t n = 0;
		for (s->p++, s->column++; *s->p && *s->p != '"' && *s->p != '\n'; s->p++, s->column++) {
			if (*s->p == '\\' && s->p[1]) {
				s->p++;
				s->column++;
				t[n++] = *s->p == 'n' ? '\n' : *s->p == 't' ? '\t' : *s->p;
			} else {
				t[n++] = *s->p;
			}
		}
		t[n] = '\0';
		if (*s->p != '"') {
			free(t);
			token = YYUNDEF;
			break;
		}
		s->p++;
		s->column++;
		*lvalp = json_new(JSON_STRING);
		(*lvalp)->string = t;
		token = STRING;
		break;
	}
	case 't': token = word(s, "true", TRUE); break;
	case 'f': token = word(s, "false", FALSE); break;
	case 'n': token = word(s, "null", NULL_); break;
	default:
		if (*s->p == '-' || (*s->p >= '0' && *s->p <= '9')) {
			char *end;
			double v = strtod(s->p, &end);
			s->column += (int) (end - s->p);
			s->p = end;
			*lvalp = json_new(JSON_NUMBER);
			(*lvalp)->number = v;
			token = NUMBER;
		} else {
			token = (unsigned char) *s->p++;
			s->column++;
		}
		break;
	}
	if (token == 0 && *s->p != '\0') {	/* a word that is no literal */
		s->p++;
		s->column++;
		token = YYUNDEF;
	}
	if (*lvalp == NULL && (token == TRUE || token == FALSE || token == NULL_))
		*lvalp = json_new(token == TRUE ? JSON_TRUE : token == FALSE ? JSON_FALSE : JSON_NULL);
	if (*lvalp != NULL) {
		(*lvalp)->line = llocp->first_line;
		(*lvalp)->column = llocp->first_column;
	}
	llocp->last_line = s->line;
	llocp->last_column = s->column;
	return token;
}

struct json *json_parse(const char *text, int *errors)
{
	struct scan s;
	struct scan *outer = current_scan;

	s.p = text;
	s.line = 1;
	s.column = 0;
	s.errors = 0;
	s.result = NULL;
	current_scan = &s;
	if (yyparse() != 0 && s.errors == 0)
		s.errors = 1;
	current_scan = outer;
	*errors = s.errors;
	return s.result;
}
