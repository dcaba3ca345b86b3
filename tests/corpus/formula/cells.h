/* cells.h -- the values and cells of the sheet calculator */
#ifndef CELLS_H
#define CELLS_H

#include <stdio.h>

enum value_kind { V_NUMBER, V_BOOL, V_TEXT, V_ERROR };

struct cell_value {
	enum value_kind kind;
	double num;
	char *text;		/* V_TEXT, and the code of V_ERROR */
};

struct arg_list {
	int count;
	struct cell_value values[32];
};

/* a cell is its column times 1000 plus its row: B3 is 2003 */
struct cell_value cell_get(int cell);
void cell_set(int cell, struct cell_value v);
const char *column_name(int cell);
void cells_free(void);

struct cell_value value_copy(const struct cell_value *v);
void value_free(struct cell_value *v);
void value_print(FILE *out, const struct cell_value *v);

struct arg_list *args_add(struct arg_list *list, struct cell_value v);
struct arg_list *args_range(struct arg_list *list, int from, int to);
void args_free(struct arg_list *list);

#endif
