// ecrreport stopped by a signal while it writes its -o file leaves the old file as it was and no
// temporary beside it or in the temporary folder, whatever the format and the filesystem. The
// signal comes as the tool flushes the file to disk: every byte written, nothing yet in place.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include "sample/Sample.h"
#include "support/OutputReaders.h"
#include "support/SignalAtCall.h"
#include "support/TempFolder.h"
#include "support/UnnamedFiles.h"

namespace ecr {
namespace {

TEST(EcrReportOutput, AnInterruptedExportLeavesTheOldFileAndNoTemporary) {
    test::TempFolder sample;
    sample::WriteSample(sample.Path(), sample::SampleOptions{});
    if (!test::MakesUnnamedFiles(sample.Path())) {
        GTEST_SKIP() << "the temporary folder's filesystem makes no unnamed files";
    }
    struct Signal {
        const char* name;
        int number;
        bool handled;  // a kill is not: only an unnamed file guards against it
    };
    const Signal signals[] = {
        {"Ctrl+C", SIGINT, true}, {"SIGTERM", SIGTERM, true}, {"SIGKILL", SIGKILL, false}};
    for (const bool unnamedFiles : {true, false}) {
        for (const char* format : {"text", "xlsx", "pdf"}) {
            for (const Signal& signal : signals) {
                if (!unnamedFiles && !signal.handled) {
                    continue;
                }
                SCOPED_TRACE(std::string(signal.name) + " during --format " + format +
                             (unnamedFiles ? ", unnamed files" : ", named files only"));
                test::TempFolder out;
                test::TempFolder temporary;  // the tool's $TMPDIR: the workbook's scratch folder
                const std::string output = out.Write("report.out", "the old export");
                const std::vector<std::string> argv{
                    ECRREPORT,  "tapescope", "-C", sample.Path().string(),
                    "--format", format,      "-o", output};
                std::vector<char*> args;
                for (const std::string& argument : argv) {
                    args.push_back(const_cast<char*>(argument.c_str()));
                }
                args.push_back(nullptr);
                const test::Interruption stopped =
                    test::SignalAtCall(out.Path(), SYS_fsync, signal.number, [&] {
                        if (!unnamedFiles) {
                            test::RefuseUnnamedFiles();
                        }
                        ::setenv("TMPDIR", temporary.Path().c_str(), 1);
                        const int quiet = ::open("/dev/null", O_WRONLY);
                        ::dup2(quiet, STDERR_FILENO);
                        ::execv(args[0], args.data());
                        ::_exit(127);
                    });
                ASSERT_TRUE(stopped.reached) << "the tool never flushed its output";
                EXPECT_TRUE(WIFSIGNALED(stopped.status) &&
                            WTERMSIG(stopped.status) == signal.number)
                    << "wait status " << stopped.status;
                EXPECT_EQ(test::FileBytes(output), "the old export");
                EXPECT_EQ(test::FileNamesIn(out.Path()), std::vector<std::string>{"report.out"});
                if (signal.handled) {
                    EXPECT_EQ(test::FileNamesIn(temporary.Path()), std::vector<std::string>{});
                }
            }
        }
    }
}

}  // namespace
}  // namespace ecr
