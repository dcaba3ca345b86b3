/*
 * proto.y - the message grammar of the event-driven protocol handler.
 *
 * Bytes arrive in pieces from the event loop; each token is pushed into the
 * parser as the scanner finds it, and the parser keeps its state between
 * pieces.
 */

%require "3.0"
%define api.pure full
%locations
%define parse.error verbose
%define api.prefix {msg_}
%define api.push-pull push
%parse-param {struct conn *conn}

%code requires {
struct conn;
}

%union {
	long num;
	char *str;
}

%token <num> NUMBER
%token <str> ATOM QUOTED
%token CRLF NIL
%type <str> astring

%destructor { free($$); } <str>

%%

stream:
	%empty
	| stream message CRLF	{ conn_flush(conn); }
	| stream error CRLF	{ yyerrok; conn_reply(conn, "BAD", "syntax"); }
	;

message:
	ATOM ATOM args		{ conn_command(conn, $1, $2); }
	;

args:
	%empty
	| args ' ' astring	{ conn_arg(conn, $3); }
	| args ' ' NUMBER	{ conn_number(conn, $3); }
	| args ' ' NIL		{ conn_arg(conn, NULL); }
	| args ' ' '(' list ')'
	;

list:
	%empty
	| list astring		{ conn_arg(conn, $2); }
	;

astring:
	ATOM
	| QUOTED
	;

%%
