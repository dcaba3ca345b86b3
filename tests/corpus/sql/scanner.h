/* scanner.h - the tokenizer of statement text, for the statement parser. */
#ifndef SCANNER_H
#define SCANNER_H

#include "sql.tab.h"

yyscan_t sql_scanner_new(const char *text);
void sql_scanner_free(yyscan_t scanner);

#endif
