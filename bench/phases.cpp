// phases.cpp: the time of each phase of a run, measured in-process with Google Benchmark on
// the grammars named on the command line.
//
//     grelk_phases [--benchmark_...] GRAMMAR...
//
// Every phase is timed alone on the results of the phases before it, which are built once
// per grammar outside the timed region. `pack` is the table packing; `output` is the output
// phase, which builds the parser model from the packed tables and writes the parser. The
// reading and output phases need a fresh run with open files for every iteration; that setup
// is excluded from their times.
// Output files go to a scratch directory and are discarded, as after a failed run.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>
#include <unistd.h>

#include "automaton/lalr.h"
#include "automaton/lr0.h"
#include "automaton/mkpar.h"
#include "output/c_parser.h"
#include "output/compact.h"
#include "output/model.h"
#include "reader/read_grammar.h"
#include "report/verbose.h"
#include "run/options.h"
#include "run/run.h"

using namespace grelk;

namespace {

std::FILE* devnull() {
    static std::FILE* fp = std::fopen("/dev/null", "w");
    return fp;
}

// One run of the generator on a grammar, opened and ready for the reading phase.
struct OpenRun {
    std::unique_ptr<Run> run = std::make_unique<Run>();
    Options options;

    OpenRun(const std::string& grammar, const std::vector<std::string>& flags) {
        run->diag.err = devnull();
        std::vector<std::string> args = {"grelk"};
        args.insert(args.end(), flags.begin(), flags.end());
        args.push_back(grammar);
        options = getargs(run->diag, args);
        open_files(*run, options);
    }
    OpenRun(const OpenRun&) = delete;
    OpenRun& operator=(const OpenRun&) = delete;
    ~OpenRun() { done(*run, 1); }  // status 1: the outputs are discarded
};

// The results of every phase on one grammar, built once and shared by the benchmarks.
struct Phases {
    Grammar grammar;
    Lr0 automaton;
    Lalr lookaheads;
    ParseActions actions;

    explicit Phases(const std::string& path) {
        OpenRun open(path, {});
        grammar = read_grammar(*open.run, open.options);
        automaton = lr0(grammar);
        lookaheads = lalr(grammar, automaton);
        actions = make_parser(open.run->diag, grammar, automaton, lookaheads);
    }
};

void read_phase(benchmark::State& state, const std::string& path) {
    for (auto _ : state) {
        state.PauseTiming();
        auto open = std::make_unique<OpenRun>(path, std::vector<std::string>{});
        state.ResumeTiming();
        Grammar grammar = read_grammar(*open->run, open->options);
        benchmark::DoNotOptimize(grammar.nrules);
        state.PauseTiming();
        open.reset();
        state.ResumeTiming();
    }
}

void lr0_phase(benchmark::State& state, const Phases& p) {
    for (auto _ : state) {
        Lr0 automaton = lr0(p.grammar);
        benchmark::DoNotOptimize(automaton.nstates);
    }
    state.counters["states"] = p.automaton.nstates;
}

void lalr_phase(benchmark::State& state, const Phases& p) {
    for (auto _ : state) {
        Lalr lookaheads = lalr(p.grammar, p.automaton);
        benchmark::DoNotOptimize(lookaheads.ngotos);
    }
    state.counters["gotos"] = p.lookaheads.ngotos;
}

void actions_phase(benchmark::State& state, const Phases& p) {
    Diagnostics quiet;
    quiet.err = devnull();
    for (auto _ : state) {
        ParseActions actions = make_parser(quiet, p.grammar, p.automaton, p.lookaheads);
        benchmark::DoNotOptimize(actions.final_state);
    }
}

void pack_phase(benchmark::State& state, const Phases& p) {
    Diagnostics quiet;
    quiet.err = devnull();
    for (auto _ : state) {
        Tables tables = compact(quiet, p.grammar, p.automaton.nstates, p.lookaheads, p.actions);
        benchmark::DoNotOptimize(tables.packed.high);
    }
}

// The writing of the parser text from the packed tables.
void output_phase(benchmark::State& state, const std::string& path, const Phases& p,
                  const std::vector<std::string>& flags) {
    Diagnostics quiet;
    quiet.err = devnull();
    const Tables tables = compact(quiet, p.grammar, p.automaton.nstates, p.lookaheads, p.actions);
    for (auto _ : state) {
        state.PauseTiming();
        auto open = std::make_unique<OpenRun>(path, flags);
        const Grammar grammar = read_grammar(*open->run, open->options);
        name_outputs(*open->run, open->options);
        state.ResumeTiming();
        const ParserModel model =
            parser_model(*open->run, open->options, grammar, p.lookaheads, p.actions, tables);
        write_c_parser(*open->run, open->options, grammar, model);
        state.PauseTiming();
        open.reset();
        state.ResumeTiming();
    }
}

void report_phase(benchmark::State& state, const std::string& path, const Phases& p) {
    for (auto _ : state) {
        state.PauseTiming();
        auto open = std::make_unique<OpenRun>(path, std::vector<std::string>{"-v"});
        state.ResumeTiming();
        verbose(*open->run->verbose, p.grammar, p.automaton, p.lookaheads, p.actions);
        state.PauseTiming();
        open.reset();
        state.ResumeTiming();
    }
}

// The whole run in-process, as main runs it, files included.
void whole_run(benchmark::State& state, const std::string& path) {
    for (auto _ : state) {
        OpenRun open(path, {});
        Run& run = *open.run;
        const Grammar grammar = read_grammar(run, open.options);
        name_outputs(run, open.options);
        const Lr0 automaton = lr0(grammar);
        const Lalr lookaheads = lalr(grammar, automaton);
        const ParseActions actions = make_parser(run.diag, grammar, automaton, lookaheads);
        const Tables tables = compact(run.diag, grammar, automaton.nstates, lookaheads, actions);
        const ParserModel model =
            parser_model(run, open.options, grammar, lookaheads, actions, tables);
        write_c_parser(run, open.options, grammar, model);
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    std::vector<std::string> grammars;
    for (int i = 1; i < argc; ++i) grammars.push_back(std::filesystem::absolute(argv[i]));
    if (grammars.empty()) {
        std::fprintf(stderr, "usage: grelk_phases [--benchmark_...] GRAMMAR...\n");
        return 2;
    }

    // The outputs of the timed runs go to a scratch directory of their own.
    std::string scratch = (std::filesystem::temp_directory_path() / "grelk-phases.XXXXXX");
    if (mkdtemp(scratch.data()) == nullptr || chdir(scratch.c_str()) != 0) {
        std::perror("grelk_phases: scratch directory");
        return 2;
    }

    std::vector<std::unique_ptr<Phases>> results;
    try {
        for (const std::string& path : grammars) {
            const std::string name = std::filesystem::path(path).stem();
            const Phases& p = *results.emplace_back(std::make_unique<Phases>(path));
            const auto ms = [](benchmark::internal::Benchmark* b) {
                b->Unit(benchmark::kMillisecond);
            };
            ms(benchmark::RegisterBenchmark((name + "/read").c_str(), read_phase, path));
            ms(benchmark::RegisterBenchmark((name + "/lr0").c_str(), lr0_phase, std::cref(p)));
            ms(benchmark::RegisterBenchmark((name + "/lalr").c_str(), lalr_phase, std::cref(p)));
            ms(benchmark::RegisterBenchmark((name + "/actions").c_str(), actions_phase,
                                            std::cref(p)));
            ms(benchmark::RegisterBenchmark((name + "/pack").c_str(), pack_phase, std::cref(p)));
            ms(benchmark::RegisterBenchmark((name + "/output").c_str(), output_phase, path,
                                            std::cref(p), std::vector<std::string>{}));
            ms(benchmark::RegisterBenchmark((name + "/output_java").c_str(), output_phase, path,
                                            std::cref(p), std::vector<std::string>{"-J"}));
            ms(benchmark::RegisterBenchmark((name + "/report").c_str(), report_phase, path,
                                            std::cref(p)));
            ms(benchmark::RegisterBenchmark((name + "/whole").c_str(), whole_run, path));
        }
    } catch (const RunEnd& end) {
        std::fprintf(stderr, "grelk_phases: a grammar failed with status %d\n", end.status);
        return 2;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(scratch);
    return 0;
}
