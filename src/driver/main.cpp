// main.cpp: one run of the generator, phase by phase.

#include <new>

#include "driver/diagnostics.h"
#include "driver/options.h"
#include "driver/run.h"
#include "reader/reader.h"

using namespace grelk;

namespace {

int run_phases(Run& run, int argc, char** argv) {
    try {
        try {
            set_signals();
            Options options = getargs(run.diag, argc, argv);
            open_files(run, options);
            Grammar grammar = reader(run, options);
            write_temporary_output(run, options);
        } catch (const std::bad_alloc&) {
            no_space(run.diag);
        }
    } catch (const RunEnd& end) {
        return end.status;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Run run;
    return done(run, run_phases(run, argc, argv));
}
