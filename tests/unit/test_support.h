// test_support.h: helpers shared by the unit tests.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/diagnostics.h"

namespace grelk::test {

// A stream whose text can be taken back, for messages and generated text.
class MemStream {
public:
    MemStream() : fp_(open_memstream(&buf_, &size_)) {}
    ~MemStream() {
        if (fp_ != nullptr) std::fclose(fp_);
        std::free(buf_);
    }
    MemStream(const MemStream&) = delete;
    MemStream& operator=(const MemStream&) = delete;

    std::FILE* fp() { return fp_; }
    std::string text() {
        std::fflush(fp_);
        return std::string(buf_, size_);
    }

private:
    char* buf_ = nullptr;
    std::size_t size_ = 0;
    std::FILE* fp_;
};

// What a shell command writes on its standard output.
inline std::string command_output(const std::string& command) {
    std::string out;
    if (std::FILE* p = popen(command.c_str(), "r")) {
        char block[4096];
        while (std::size_t n = std::fread(block, 1, sizeof block, p)) out.append(block, n);
        pclose(p);
    }
    return out;
}

// The result of something that ended the run.
struct Failure {
    int status = 0;
    std::string err;
};

}  // namespace grelk::test
