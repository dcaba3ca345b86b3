// reader_fixture.h: runs the reading phase in-process on a grammar text and hands back the
// packed grammar, the messages and everything written to the run's files.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "base/defs.h"
#include "reader/read_grammar.h"
#include "report/listing.h"
#include "run/options.h"
#include "run/run.h"
#include "test_support.h"

namespace grelk::test {

struct ReadResult {
    int status = 0;  // 0, or the status the run ended with
    Grammar g;
    Options options;
    std::string err;         // the messages
    std::string actions;     // the action temporary
    std::string text;        // the text temporary (code blocks, union)
    std::string union_text;  // the union as the header holds it
    std::string verbose;     // the grammar listing of the report (-v)
};

inline std::string contents(std::FILE* fp) {
    std::string s;
    if (fp == nullptr) return s;
    std::fflush(fp);
    std::rewind(fp);
    char block[4096];
    for (std::size_t n; (n = std::fread(block, 1, sizeof block, fp)) > 0;) s.append(block, n);
    std::fclose(fp);
    return s;
}

// Reads `grammar` as the file `file` with the given options (before the file name), or as the
// standard input when the last option is "-".
inline ReadResult read_text(std::string_view grammar, const std::vector<std::string>& args = {},
                            const std::string& file = "g.y") {
    ReadResult res;
    MemStream err;
    Run run;
    run.diag.err = err.fp();
    std::vector<std::string> argv = {"yacc"};
    argv.insert(argv.end(), args.begin(), args.end());
    if (args.empty() || args.back() != "-") argv.push_back(file);
    res.options = getargs(run.diag, argv);

    run.input_file = std::tmpfile();
    std::fwrite(grammar.data(), 1, grammar.size(), run.input_file);
    std::rewind(run.input_file);
    run.action_file.fp = std::tmpfile();
    run.text_file.fp = std::tmpfile();
    if (res.options.vflag) {
        Writer& v = run.writers.emplace_back();
        v.fp = std::tmpfile();
        run.verbose = &v;
    }

    try {
        res.g = read_grammar(run, res.options);
        if (run.verbose != nullptr) print_grammar(*run.verbose, res.g);
    } catch (const RunEnd& end) {
        res.status = end.status;
    }
    std::fclose(run.input_file);
    res.err = err.text();
    res.actions = contents(run.action_file.fp);
    res.text = contents(run.text_file.fp);
    res.union_text = res.g.union_text;
    if (run.verbose != nullptr) res.verbose = contents(run.verbose->fp);
    return res;
}

// A grammar that must be read without any message.
inline ReadResult read_clean(std::string_view grammar, const std::vector<std::string>& args = {}) {
    ReadResult res = read_text(grammar, args);
    EXPECT_EQ(res.status, 0);
    EXPECT_EQ(res.err, "");
    return res;
}

// The number of the symbol named `name` in the packed grammar, or -1.
inline int symbol(const Grammar& g, std::string_view name) {
    for (std::size_t i = 0; i < g.symbol_name.size(); ++i)
        if (g.symbol_name[i] == name) return static_cast<int>(i);
    return -1;
}

}  // namespace grelk::test
