/*
 * Runs the command line tool inside the calling process and hands back its exit status and what it
 * wrote. RunTool puts files behind the two standard streams through Redirected, calls the tool,
 * and reads the files once the redirections are over. The streams and the current folder belong to
 * the whole process, so two runs cannot overlap.
 */
#include "ToolRun.h"

#include <stdio_ext.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>

#include "cli/Commands.h"
#include "support/InFolder.h"

namespace ecr::test {
namespace {

// A standard stream pointed at another file while it lives.
class Redirected {
  public:
    Redirected(std::FILE* stream, int fd) : stream_(stream), fd_(fileno(stream)) {
        // Text already buffered belongs to the old target; flushed after dup2 it would end up in
        // the capture.
        std::fflush(stream_);
        saved_ = ::dup(fd_);
        if (saved_ < 0 || ::dup2(fd, fd_) < 0) {
            throw std::runtime_error("cannot redirect a standard stream");
        }
    }
    ~Redirected() {
        // What a failed write left in the buffer must not reach the real stream.
        std::fflush(stream_);
        __fpurge(stream_);
        std::clearerr(stream_);
        ::dup2(saved_, fd_);
        ::close(saved_);
    }
    Redirected(const Redirected&) = delete;
    Redirected& operator=(const Redirected&) = delete;

  private:
    std::FILE* stream_;
    int fd_;
    int saved_ = -1;
};

std::string ReadAll(std::FILE* file) {
    std::string text;
    std::rewind(file);
    char block[65536];
    for (std::size_t n; (n = std::fread(block, 1, sizeof block, file)) > 0;) {
        text.append(block, n);
    }
    return text;
}

}  // namespace

ToolResult RunTool(const std::vector<std::string>& arguments, const char* outputPath) {
    std::vector<const char*> argv{"ecrreport"};
    for (const std::string& argument : arguments) {
        argv.push_back(argument.c_str());
    }
    argv.push_back(nullptr);

    std::FILE* output = outputPath == nullptr ? std::tmpfile() : std::fopen(outputPath, "w");
    std::FILE* errors = std::tmpfile();
    if (output == nullptr || errors == nullptr) {
        throw std::runtime_error("cannot capture the tool's output");
    }
    ToolResult result;
    {
        // The inner block ends before the files are read: its destructors flush the last buffered
        // output into them and then restore streams and folder.
        const InFolder folder(".");  // -C changes it
        const Redirected out(stdout, fileno(output));
        const Redirected err(stderr, fileno(errors));
        // The closing null pointer is in argv but not in the count.
        result.status = cli::RunCommandLineTool(static_cast<int>(argv.size()) - 1, argv.data());
    }
    if (outputPath == nullptr) {
        result.output = ReadAll(output);
    }
    result.errors = ReadAll(errors);
    std::fclose(output);
    std::fclose(errors);
    return result;
}

}  // namespace ecr::test
