// main.cpp: the program's entry.

#include "program.h"

int main(int argc, char** argv) { return grelk::run_program(argc, argv); }
