// ecrreport leaves nothing in the temporary folder however it ends: stopped by a signal while its
// scratch files are full (a batch's outputs of each folder, a workbook on its way to standard
// output; PDF pages go out with none), or writing to a pipe whose reader has gone, as `| head -c1`
// leaves it. The tool's standard output is a pipe of one page that the test does not read: once it
// is full, the tool waits in a write with its scratch files in place, and the signal or the closed
// pipe comes then.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "sample/Sample.h"
#include "support/BackgroundTool.h"
#include "support/OutputReaders.h"
#include "support/TempFolder.h"

namespace ecr {
namespace {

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

// ecrreport with `arguments`, the sample folder in place of "SAMPLE".
std::vector<std::string> WithSample(std::vector<std::string> arguments, const std::string& sample) {
    for (std::string& argument : arguments) {
        if (argument == "SAMPLE") {
            argument = sample;
        }
    }
    arguments.insert(arguments.begin(), ECRREPORT);
    return arguments;
}

// The tool's standard output is a pipe of one page; `ignorePipeSignal`: started with SIGPIPE
// ignored, as some parents start their children.
constexpr int kOnePage = 4096;

std::function<void()> PipeSignal(bool ignorePipeSignal) {
    return [ignorePipeSignal] {
        if (ignorePipeSignal) {
            std::signal(SIGPIPE, SIG_IGN);
        }
    };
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
            test::BackgroundTool tool(WithSample(run.arguments, sample_.Path().string()),
                                      temporary.Path().string(), logs.File("errors"), {}, kOnePage);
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
            test::BackgroundTool tool(WithSample(run.arguments, sample_.Path().string()),
                                      temporary.Path().string(), logs.File("errors"),
                                      PipeSignal(ignored), kOnePage);
            ASSERT_TRUE(tool.WaitUntilFull()) << test::FileBytes(logs.File("errors"));
            tool.CloseOutput();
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
