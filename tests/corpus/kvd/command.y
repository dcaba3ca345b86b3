/*
 * command.y -- the inline command protocol of the key-value daemon.
 *
 * A client sends one command per line.  The parser is reentrant, so that each
 * connection has its own: the session (the store and the reply stream) and
 * the reader (the bytes received so far) are its parameters.  A line that
 * does not parse gets an error reply and the session goes on with the next.
 */

%require "3.0"
%define api.pure full
%define parse.error verbose
%locations
%param {struct session *sess}
%param {struct reader *rd}

%code requires {
struct session;
struct reader;

enum op {
	OP_SET, OP_GET, OP_DEL, OP_INCRBY, OP_EXPIRE, OP_TTL, OP_KEYS, OP_PING, OP_ECHO,
	OP_QUIT, OP_AUTH, OP_MULTI, OP_EXEC, OP_DISCARD, OP_CONFIG_GET, OP_CONFIG_SET,
	OP_MGET, OP_MSET, OP_APPEND, OP_EXISTS, OP_FLUSHALL, OP_EVAL
};

/* A command: its operation, its words, its options. */
struct cmd {
	enum op op;
	int nargs;
	char **args;
	long long number;	/* INCRBY, EXPIRE */
	long long ttl;		/* SET ... EX/PX, -1 for none */
	int only_if;		/* SET ... NX: 1, XX: 2 */
	int line, column;
};
}

%code provides {
int yylex(YYSTYPE *lvalp, YYLTYPE *llocp, struct session *sess, struct reader *rd);
void yyerror(YYLTYPE *llocp, struct session *sess, struct reader *rd, const char *msg);

struct cmd *cmd_new(enum op op);
struct cmd *cmd_arg(struct cmd *c, char *word);
void cmd_free(struct cmd *c);
void session_run(struct session *sess, struct cmd *c, const YYLTYPE *where);
}

%code {
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
}

%union {
	char *word;
	long long number;
	struct cmd *cmd;
}

%token END_OF_INPUT 0 "end of input"
%token <word> WORD "word" QUOTED "quoted string"
%token <number> INT "integer"
%token SET GET DEL INCR INCRBY DECR EXPIRE TTL KEYS PING ECHO_ QUIT AUTH MULTI EXEC DISCARD
%token CONFIG MGET MSET APPEND EXISTS FLUSHALL EVAL
%token <word> EX PX NX XX

%type <word> key value option_word
%type <cmd> command set_opts keys pairs

%destructor { free($$); } <word>
%destructor { cmd_free($$); } <cmd>

%%

session:
	%empty
	| session line
	;

line:
	command[c] '\n'
		{
			int quit = $c->op == OP_QUIT;
			session_run(sess, $c, &@c);
			if (quit)
				YYACCEPT;
		}
	| '\n'
	| error '\n'		{ yyerrok; }
	;

command:
	SET key[k] value[v] set_opts[opts]
		{ $$ = cmd_arg(cmd_arg($opts, $k), $v); }
	| GET key		{ $$ = cmd_arg(cmd_new(OP_GET), $key); }
	| DEL keys		{ $$ = $keys; $$->op = OP_DEL; }
	| INCR key		{ $$ = cmd_arg(cmd_new(OP_INCRBY), $key); $$->number = 1; }
	| DECR key		{ $$ = cmd_arg(cmd_new(OP_INCRBY), $key); $$->number = -1; }
	| INCRBY key INT	{ $$ = cmd_arg(cmd_new(OP_INCRBY), $key); $$->number = $INT; }
	| EXPIRE key INT[seconds]
		{
			if ($seconds < 0) {
				yyerror(&@seconds, sess, rd, "invalid expire time");
				free($key);
				YYERROR;
			}
			$$ = cmd_arg(cmd_new(OP_EXPIRE), $key);
			$$->number = $seconds;
		}
	| TTL key		{ $$ = cmd_arg(cmd_new(OP_TTL), $key); }
	| KEYS value[pattern]	{ $$ = cmd_arg(cmd_new(OP_KEYS), $pattern); }
	| PING			{ $$ = cmd_new(OP_PING); }
	| PING value		{ $$ = cmd_arg(cmd_new(OP_PING), $value); }
	| ECHO_ value		{ $$ = cmd_arg(cmd_new(OP_ECHO), $value); }
	| QUIT			{ $$ = cmd_new(OP_QUIT); }
	| AUTH value[user] value[password]
		{ $$ = cmd_arg(cmd_arg(cmd_new(OP_AUTH), $user), $password); }
	| MULTI			{ $$ = cmd_new(OP_MULTI); }
	| EXEC			{ $$ = cmd_new(OP_EXEC); }
	| DISCARD		{ $$ = cmd_new(OP_DISCARD); }
	| CONFIG GET key	{ $$ = cmd_arg(cmd_new(OP_CONFIG_GET), $key); }
	| CONFIG SET key value	{ $$ = cmd_arg(cmd_arg(cmd_new(OP_CONFIG_SET), $key), $value); }
	| MGET keys		{ $$ = $keys; $$->op = OP_MGET; }
	| MSET pairs		{ $$ = $pairs; }
	| APPEND key value	{ $$ = cmd_arg(cmd_arg(cmd_new(OP_APPEND), $key), $value); }
	| EXISTS keys		{ $$ = $keys; $$->op = OP_EXISTS; }
	| FLUSHALL		{ $$ = cmd_new(OP_FLUSHALL); }
	| EVAL value[script]	{ $$ = cmd_arg(cmd_new(OP_EVAL), $script); }
	;

set_opts:
	%empty			{ $$ = cmd_new(OP_SET); }
	| set_opts EX INT	{ $$ = $1; $$->ttl = $3; free($2); }
	| set_opts PX INT	{ $$ = $1; $$->ttl = ($3 + 999) / 1000; free($2); }
	| set_opts NX		{ $$ = $1; $$->only_if = 1; free($2); }
	| set_opts XX		{ $$ = $1; $$->only_if = 2; free($2); }
	;

keys:
	key			{ $$ = cmd_arg(cmd_new(OP_DEL), $key); }
	| keys[list] key	{ $$ = cmd_arg($list, $key); }
	;

pairs:
	key value		{ $$ = cmd_arg(cmd_arg(cmd_new(OP_MSET), $key), $value); }
	| pairs[list] key value	{ $$ = cmd_arg(cmd_arg($list, $key), $value); }
	;

key:
	WORD
	| QUOTED
	| option_word
	;

value:
	WORD
	| QUOTED
	| option_word
	| INT
		{
			char buf[32];
			snprintf(buf, sizeof buf, "%lld", $INT);
			$$ = (char *) malloc(strlen(buf) + 1);
			strcpy($$, buf);
		}
	;

/* the option words are keys and values too */
option_word:
	EX | PX | NX | XX
	;

%%
