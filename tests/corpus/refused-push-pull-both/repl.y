/* repl.y -- the read-eval-print loop of the shell: pulled from a file for scripts,
   pushed a line at a time from the line editor. */

%define api.pure full
%define parse.error verbose
%define api.push-pull both

%{
#include <stdio.h>
#include "shell.h"
%}

%union { char *word; struct cmd *cmd; struct pipeline *pipe; }

%token <word> WORD ASSIGNMENT
%token AND_IF "&&" OR_IF "||" DSEMI ";;" NEWLINE
%token IF THEN ELSE FI WHILE DO DONE
%type <cmd> command simple_command compound
%type <pipe> pipeline and_or

%%

program:
	%empty
	| program line
	;

line:
	NEWLINE
	| and_or NEWLINE	{ shell_run($1); }
	| error NEWLINE		{ yyerrok; }
	;

and_or:
	pipeline
	| and_or "&&" pipeline	{ $$ = pipe_and($1, $3); }
	| and_or "||" pipeline	{ $$ = pipe_or($1, $3); }
	;

pipeline:
	command			{ $$ = pipe_new($1); }
	| pipeline '|' command	{ $$ = pipe_add($1, $3); }
	;

command:
	simple_command
	| compound
	;

simple_command:
	WORD			{ $$ = cmd_new($1); }
	| ASSIGNMENT		{ $$ = cmd_assign($1); }
	| simple_command WORD	{ $$ = cmd_arg($1, $2); }
	;

compound:
	IF and_or THEN and_or FI	{ $$ = cmd_if($2, $4, NULL); }
	| IF and_or THEN and_or ELSE and_or FI	{ $$ = cmd_if($2, $4, $6); }
	| WHILE and_or DO and_or DONE	{ $$ = cmd_while($2, $4); }
	;

%%
