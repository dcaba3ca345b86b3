// read_errors_test.cpp: a read error in the middle of the grammar or of a temporary file is a
// fatal error naming the file, never a shorter text taken for the whole.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/types.h>

#include "output/user_text.h"
#include "reader/read_grammar.h"
#include "run/options.h"
#include "run/run.h"
#include "test_support.h"

namespace grelk {
namespace {

using test::MemStream;

// A stream that yields `text` and then fails with EIO, as a disk or a terminal can.
struct Failing {
    std::string text;
    std::size_t at = 0;
};

ssize_t failing_read(void* cookie, char* buf, std::size_t size) {
    auto* f = static_cast<Failing*>(cookie);
    if (f->at == f->text.size()) {
        errno = EIO;
        return -1;
    }
    const std::size_t n = std::min(size, f->text.size() - f->at);
    std::memcpy(buf, f->text.data() + f->at, n);
    f->at += n;
    return static_cast<ssize_t>(n);
}

int failing_seek(void* cookie, off64_t* offset, int whence) {
    auto* f = static_cast<Failing*>(cookie);
    if (whence != SEEK_SET || *offset != 0) return -1;
    f->at = 0;
    return 0;
}

std::FILE* failing_stream(Failing& f) {
    cookie_io_functions_t io{};
    io.read = failing_read;
    io.seek = failing_seek;
    return fopencookie(&f, "r", io);
}

TEST(ReadErrors, AGrammarCutShortIsFatal) {
    // What comes before the error is a whole grammar by itself.
    const std::vector<std::string> args = {"grelk", "g.y"};
    for (const char* cut : {"", "%token A\n%%\ns : A ;\n"}) {
        SCOPED_TRACE(cut);
        Failing f{cut};
        MemStream err;
        grelk::Run run;
        run.diag.err = err.fp();
        Options options = getargs(run.diag, args);
        run.input_file = failing_stream(f);
        run.action_file.fp = std::tmpfile();
        run.text_file.fp = std::tmpfile();
        int status = 0;
        try {
            read_grammar(run, options);
        } catch (const RunEnd& end) {
            status = end.status;
        }
        EXPECT_EQ(status, 2);
        EXPECT_EQ(err.text(), "grelk: f - cannot read \"g.y\"\n");
        std::fclose(run.input_file);
        std::fclose(run.action_file.fp);
        std::fclose(run.text_file.fp);
    }
}

TEST(ReadErrors, ATemporaryCutShortIsFatal) {
    Failing f{"case 1:\n"};
    MemStream err, code;
    grelk::Run run;
    run.diag.myname = "grelk";
    run.diag.err = err.fp();
    run.action_file.name = "/tmp/yacc.aXXXXXX";
    run.action_file.fp = failing_stream(f);
    Writer to;
    to.fp = code.fp();
    int status = 0;
    try {
        copy_temp(run, run.action_file, to);
    } catch (const RunEnd& end) {
        status = end.status;
    }
    EXPECT_EQ(status, 2);
    EXPECT_EQ(err.text(), "grelk: f - cannot read \"/tmp/yacc.aXXXXXX\"\n");
    std::fclose(run.action_file.fp);
}

}  // namespace
}  // namespace grelk
