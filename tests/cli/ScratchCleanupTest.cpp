// ecrreport leaves nothing in the temporary folder however it ends: stopped by a signal while its
// scratch files are full (a batch's outputs of each folder, a workbook on its way to standard
// output; PDF pages go out with none), or writing to a pipe whose reader has gone, as `| head -c1`
// leaves it. The tool's standard output is a pipe of one page that the test does not read: once it
// is full, the tool waits in a write with its scratch files in place, and the signal or the closed
// pipe comes then.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "sample/Sample.h"
#include "support/OutputReaders.h"
#include "support/TempFolder.h"

namespace ecr {
namespace {

// The tool started with its standard output into a pipe of one page and its standard error into
// a file; `ignorePipeSignal`: started with SIGPIPE ignored, as some parents start their children.
class BlockedTool {
  public:
    BlockedTool(const std::vector<std::string>& arguments, const std::string& temporary,
                const std::string& errors, bool ignorePipeSignal) {
        int fds[2];
        if (::pipe(fds) != 0) {
            return;
        }
        ::fcntl(fds[1], F_SETPIPE_SZ, 4096);
        capacity_ = ::fcntl(fds[1], F_GETPIPE_SZ);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(ECRREPORT));
        for (const std::string& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        pid_ = ::fork();
        if (pid_ == 0) {
            ::setenv("TMPDIR", temporary.c_str(), 1);
            if (ignorePipeSignal) {
                std::signal(SIGPIPE, SIG_IGN);
            }
            ::dup2(fds[1], STDOUT_FILENO);
            const int errorFile = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(errorFile, STDERR_FILENO);
            ::close(fds[0]);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(fds[1]);
        read_ = fds[0];
    }
    ~BlockedTool() {
        if (read_ >= 0) {
            ::close(read_);
        }
        if (pid_ > 0 && !waited_) {
            ::kill(pid_, SIGKILL);
            Wait();
        }
    }
    BlockedTool(const BlockedTool&) = delete;
    BlockedTool& operator=(const BlockedTool&) = delete;

    // Whether the pipe filled up within half a minute: the tool then waits in its write.
    bool WaitUntilFull() const {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < end) {
            int pending = 0;
            if (::ioctl(read_, FIONREAD, &pending) == 0 && pending >= capacity_) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
    void Signal(int signal) const { ::kill(pid_, signal); }
    void CloseReader() {
        ::close(read_);
        read_ = -1;
    }
    // The wait status.
    int Wait() {
        int status = -1;
        ::waitpid(pid_, &status, 0);
        waited_ = true;
        return status;
    }

  private:
    pid_t pid_ = -1;
    int read_ = -1;
    int capacity_ = 0;
    bool waited_ = false;
};

struct ToolRun {
    const char* name;
    std::vector<std::string> arguments;  // after the program's name; "SAMPLE" is the folder
    bool scratch;                        // whether its files wait in a scratch folder
};

std::vector<ToolRun> Runs() {
    // Five folders, one at a time: the stream writes once it holds a block (1 MiB), so that the
    // fifth folder's output lies in the scratch folder as the tool waits.
    const std::vector<std::string> batch{"tapescope", "--format", "csv",    "-j",     "1",
                                         "SAMPLE",    "SAMPLE",   "SAMPLE", "SAMPLE", "SAMPLE"};
    return {
        {"a batch of folders", batch, true},
        {"a workbook to standard output",
         {"hourgrid", "-C", "SAMPLE", "--format", "xlsx", "-o", "-"},
         true},
        // Pages go out as they are made, with no scratch file.
        {"PDF pages to standard output",
         {"tapescope", "-C", "SAMPLE", "--format", "pdf", "-o", "-"},
         false},
    };
}

std::vector<std::string> WithSample(std::vector<std::string> arguments, const std::string& sample) {
    for (std::string& argument : arguments) {
        if (argument == "SAMPLE") {
            argument = sample;
        }
    }
    return arguments;
}

class ScratchCleanup : public ::testing::Test {
  protected:
    void SetUp() override { sample::WriteSample(sample_.Path(), sample::SampleOptions{}); }

    test::TempFolder sample_;
};

TEST_F(ScratchCleanup, ASignalLeavesTheTemporaryFolderEmpty) {
    for (const ToolRun& run : Runs()) {
        for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
            SCOPED_TRACE(std::string(run.name) + ", " + strsignal(signal));
            test::TempFolder temporary;
            test::TempFolder logs;
            BlockedTool tool(WithSample(run.arguments, sample_.Path().string()),
                             temporary.Path().string(), logs.File("errors"), false);
            ASSERT_TRUE(tool.WaitUntilFull()) << test::FileBytes(logs.File("errors"));
            if (run.scratch) {
                ASSERT_NE(test::FileNamesIn(temporary.Path()), std::vector<std::string>{})
                    << "no scratch folder while the tool writes";
            }
            tool.Signal(signal);
            const int status = tool.Wait();
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal)
                << "wait status " << status;
            EXPECT_EQ(test::FileNamesIn(temporary.Path()), std::vector<std::string>{});
        }
    }
}

// A closed pipe ends the tool as it ends `cat`: by SIGPIPE, and where SIGPIPE is ignored with the
// status a shell shows for it, 141, without a word either way.
TEST_F(ScratchCleanup, AClosedPipeEndsQuietlyAndLeavesTheTemporaryFolderEmpty) {
    for (const ToolRun& run : Runs()) {
        for (const bool ignored : {false, true}) {
            SCOPED_TRACE(std::string(run.name) + (ignored ? ", SIGPIPE ignored" : ""));
            test::TempFolder temporary;
            test::TempFolder logs;
            BlockedTool tool(WithSample(run.arguments, sample_.Path().string()),
                             temporary.Path().string(), logs.File("errors"), ignored);
            ASSERT_TRUE(tool.WaitUntilFull()) << test::FileBytes(logs.File("errors"));
            tool.CloseReader();
            const int status = tool.Wait();
            if (ignored) {
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 141)
                    << "wait status " << status;
            } else {
                EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGPIPE)
                    << "wait status " << status;
            }
            EXPECT_EQ(test::FileBytes(logs.File("errors")), "");
            EXPECT_EQ(test::FileNamesIn(temporary.Path()), std::vector<std::string>{});
        }
    }
}

}  // namespace
}  // namespace ecr
