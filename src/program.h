// program.h: one run of the generator, from the command line to the exit status.
#pragma once

namespace grelk {

// Runs every phase once, in order, and returns the exit status: 0 after a complete run, 1
// after an error in the grammar or the command line or an interrupt, 2 after a fatal error.
int run_program(int argc, char** argv);

}  // namespace grelk
