/* cells.c -- the cells of the sheet calculator */
#include <stdlib.h>
#include <string.h>

#include "y.tab.h"

/* Stores the calculator's cells in a fixed table searched from the front, and gathers argument
   lists from them. A value owns its text: cell_get and args_range work with deep copies, while
   cell_set and args_add take over the value passed in, so each text has one owner that must free
   it. */
#define MAX_CELLS 64

static struct {
	int cell;
	struct cell_value value;
} cells[MAX_CELLS];
static int ncells;

struct cell_value value_copy(const struct cell_value *v)
{
	struct cell_value c = *v;
	if (v->text != NULL) {
		c.text = (char *) malloc(strlen(v->text) + 1);
		strcpy(c.text, v->text);
	}
	return c;
}

void value_free(struct cell_value *v)
{
	free(v->text);
	v->text = NULL;
}

void value_print(FILE *out, const struct cell_value *v)
{
	switch (v->kind) {
	case V_NUMBER: fprintf(out, "%g", v->num); break;
	case V_BOOL: fputs(v->num != 0 ? "TRUE" : "FALSE", out); break;
	case V_TEXT: fprintf(out, "\"%s\"", v->text); break;
	case V_ERROR: fputs(v->text, out); break;
	}
}

/* The name lies in a static buffer, so the next call overwrites it. For cell 2003, column is 2 and
   the name is B. */
const char *column_name(int cell)
{
	static char name[3];
	int column = cell / 1000;

	if (column > 26) {
		name[0] = (char) ('A' + column / 26 - 1);
		name[1] = (char) ('A' + column % 26 - 1);
		name[2] = '\0';
	} else {
		name[0] = (char) ('A' + column - 1);
		name[1] = '\0';
	}
	return name;
}

struct cell_value cell_get(int cell)
{
	struct cell_value empty = {V_NUMBER, 0, NULL};
	int i;

	for (i = 0; i < ncells; i++)
		if (cells[i].cell == cell)
			return value_copy(&cells[i].value);
	/* A cell that is not in the table reads as the number 0. */
	return empty;
}

void cell_set(int cell, struct cell_value v)
{
	int i;

	for (i = 0; i < ncells; i++)
		if (cells[i].cell == cell) {
			/* The old text goes first, so v must not share it; a value from cell_get is a copy and
			   may be stored back. */
			value_free(&cells[i].value);
			cells[i].value = v;
			return;
		}
	/* A full table still has to free v, since the caller has given it up. */
	if (ncells == MAX_CELLS) {
		value_free(&v);
		return;
	}
	cells[ncells].cell = cell;
	cells[ncells++].value = v;
}

void cells_free(void)
{
	while (ncells > 0)
		value_free(&cells[--ncells].value);
}

struct arg_list *args_add(struct arg_list *list, struct cell_value v)
{
	if (list == NULL)
		list = (struct arg_list *) calloc(1, sizeof *list);
	if (list->count == 32) {
		value_free(&v);
		return list;
	}
	list->values[list->count++] = v;
	return list;
}

/* Goes down each column before moving right: 1001 to 2002 adds 1001, 1002, 2001, 2002. Copies past
   the 32nd are freed by args_add. */
struct arg_list *args_range(struct arg_list *list, int from, int to)
{
	int column, row;

	if (list == NULL)
		list = (struct arg_list *) calloc(1, sizeof *list);
	for (column = from / 1000; column <= to / 1000; column++)
		for (row = from % 1000; row <= to % 1000; row++)
			list = args_add(list, cell_get(column * 1000 + row));
	return list;
}

void args_free(struct arg_list *list)
{
	int i;

	if (list == NULL)
		return;
	for (i = 0; i < list->count; i++)
		value_free(&list->values[i]);
	free(list);
}
