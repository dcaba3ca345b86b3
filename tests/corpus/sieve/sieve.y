/* sieve.y -- grammar of the mail filter scripts of the delivery agent.
 *
 * A script is a list of commands; tests nest with anyof/allof/not.  The
 * parser is reentrant and keeps every string list it has not handed to the
 * script on its stack, so that a script that does not parse frees them all.
 */

%define api.pure full
%define api.prefix {sieve_}
%define parse.error verbose
%define parse.trace
%locations
%param {struct sieve_parser *sp}

%code requires {
#include "script.h"

struct sieve_parser;
}

%code provides {
int sieve_lex(SIEVE_STYPE *lvalp, SIEVE_LTYPE *llocp, struct sieve_parser *sp);
void sieve_error(SIEVE_LTYPE *llocp, struct sieve_parser *sp, const char *msg);
void sieve_discarded(struct sieve_parser *sp, const char *what, const SIEVE_LTYPE *where);
void script_set(struct sieve_parser *sp, struct command *script);
int script_require(struct sieve_parser *sp, struct strlist *exts, const SIEVE_LTYPE *where);
}

%union {
	char *str;
	unsigned long number;
	struct strlist *list;
	struct test *test;
	struct command *cmd;
	int tag;
}

%token <str> STRING "string" IDENT "identifier"
%token <number> NUMBER "number"
%token <tag> TAG "tag"
%token REQUIRE "require" IF "if" ELSIF "elsif" ELSE "else" STOP "stop" KEEP "keep"
%token DISCARD "discard" FILEINTO "fileinto" REDIRECT "redirect" REJECT "reject"
%token ANYOF "anyof" ALLOF "allof" NOT "not" TRUE_ "true" FALSE_ "false"
%token HEADER "header" ADDRESS "address" SIZE "size" EXISTS "exists"

%type <list> strings string_list
%type <test> test tests test_list
%type <cmd> commands command block else_part action
%type <tag> tags

%destructor { sieve_discarded(sp, "string", &@$); free($$); } <str>
%destructor { sieve_discarded(sp, "list", &@$); strlist_free($$); } <list>
%destructor { sieve_discarded(sp, "test", &@$); test_free($$); } <test>
%destructor { sieve_discarded(sp, "command", &@$); command_free($$); } <cmd>

%printer { fprintf(yyo, "\"%s\"", $$); } <str>
%printer { fprintf(yyo, "%lu", $$); } <number>
%printer { fprintf(yyo, ":%s", tag_name($$)); } TAG

%%

script:
	requires commands		{ script_set(sp, $2); }
	;

requires:
	%empty
	| requires "require" strings ';'
		{
			if (!script_require(sp, $3, &@3)) {
				strlist_free($3);
				YYERROR;
			}
			strlist_free($3);
		}
	;

commands:
	%empty				{ $$ = NULL; }
	| commands command		{ $$ = command_append($1, $2); }
	;

command:
	action ';'
	| "if" test block else_part	{ $$ = command_if($test, $block, $else_part); }
	| "stop" ';'			{ $$ = command_new(C_STOP, NULL, NULL); }
	| error ';'			{ $$ = NULL; yyerrok; }
	;

action:
	"keep"				{ $$ = command_new(C_KEEP, NULL, NULL); }
	| "discard"			{ $$ = command_new(C_DISCARD, NULL, NULL); }
	| "fileinto" STRING[folder]	{ $$ = command_new(C_FILEINTO, $folder, NULL); }
	| "redirect" STRING[to]		{ $$ = command_new(C_REDIRECT, $to, NULL); }
	| "reject" STRING[reason]	{ $$ = command_new(C_REJECT, $reason, NULL); }
	;

block:
	'{' commands '}'		{ $$ = command_block($2); }
	;

else_part:
	%empty				{ $$ = NULL; }
	| "elsif" test block else_part	{ $$ = command_if($test, $block, $4); }
	| "else" block			{ $$ = $2; }
	;

test:
	"anyof" test_list		{ $$ = test_new(T_ANYOF, 0, NULL, NULL); $$->kids = $2; }
	| "allof" test_list		{ $$ = test_new(T_ALLOF, 0, NULL, NULL); $$->kids = $2; }
	| "not" test			{ $$ = test_new(T_NOT, 0, NULL, NULL); $$->kids = $2; }
	| "true"			{ $$ = test_new(T_TRUE, 0, NULL, NULL); }
	| "false"			{ $$ = test_new(T_FALSE, 0, NULL, NULL); }
	| "header" tags strings[headers] strings[keys]
		{
			if ($tags & ~TAG_MATCH_TYPES) {
				sieve_error(&@tags, sp, "header takes a match type only");
				strlist_free($headers);
				strlist_free($keys);
				YYERROR;
			}
			$$ = test_new(T_HEADER, $tags, $headers, $keys);
		}
	| "address" tags strings[headers] strings[keys]
		{ $$ = test_new(T_ADDRESS, $tags, $headers, $keys); }
	| "exists" strings		{ $$ = test_new(T_EXISTS, 0, $2, NULL); }
	| "size" TAG NUMBER
		{
			if ($TAG != TAG_OVER && $TAG != TAG_UNDER) {
				sieve_error(&@TAG, sp, "size needs :over or :under");
				YYERROR;
			}
			$$ = test_new(T_SIZE, $TAG, NULL, NULL);
			$$->number = $NUMBER;
		}
	;

test_list:
	'(' tests ')'			{ $$ = $2; }
	;

tests:
	test
	| tests ',' test		{ $$ = test_append($1, $3); }
	;

/* a match type and an address part, in either order, each at most once */
tags:
	%empty				{ $$ = 0; }
	| tags TAG
		{
			int group = $2 & TAG_MATCH_TYPES ? TAG_MATCH_TYPES : TAG_ADDRESS_PARTS;
			if ($1 & group) {
				sieve_error(&@2, sp, "a second tag of one kind");
				YYERROR;
			}
			$$ = $1 | $2;
		}
	;

strings:
	STRING				{ $$ = strlist_add(NULL, $1); }
	| '[' string_list ']'		{ $$ = $2; }
	;

string_list:
	STRING				{ $$ = strlist_add(NULL, $1); }
	| string_list ',' STRING	{ $$ = strlist_add($1, $3); }
	;

%%
