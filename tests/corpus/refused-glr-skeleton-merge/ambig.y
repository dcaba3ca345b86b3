/* ambig.y -- the sentence grammar of the tagger.
 *
 * The grammar is ambiguous on purpose: every parse of a sentence is kept and
 * the readings are merged into one forest node by merge_readings.
 */

%require "3.0"
%skeleton "glr.c"
%define parse.error verbose

%{
#include "forest.h"
static YYSTYPE merge_readings(YYSTYPE a, YYSTYPE b);
%}

%union { struct forest *f; char *word; }

%token <word> NOUN VERB DET PREP ADJ
%type <f> sentence np vp pp nominal

%%

sentence:
	np vp			{ $$ = forest_node("S", $1, $2); forest_print($$); }
	;

np:
	DET nominal		%merge <merge_readings> { $$ = forest_node("NP", forest_leaf($1), $2); }
	| np pp			%merge <merge_readings> { $$ = forest_node("NP", $1, $2); }
	| NOUN			{ $$ = forest_leaf($1); }
	;

nominal:
	NOUN			{ $$ = forest_leaf($1); }
	| ADJ nominal		{ $$ = forest_node("N'", forest_leaf($1), $2); }
	;

vp:
	VERB np			%merge <merge_readings> { $$ = forest_node("VP", forest_leaf($1), $2); }
	| vp pp			%merge <merge_readings> { $$ = forest_node("VP", $1, $2); }
	;

pp:
	PREP np			{ $$ = forest_node("PP", forest_leaf($1), $2); }
	;

%%

static YYSTYPE merge_readings(YYSTYPE a, YYSTYPE b)
{
	YYSTYPE r;
	r.f = forest_ambiguous(a.f, b.f);
	return r;
}
