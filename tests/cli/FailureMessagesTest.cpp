// Every failure of ecrreport says why, once, on one line: the system's reason after the name it
// is about, a name's control characters escaped, and nothing of the workbook library's own.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "sample/Sample.h"
#include "support/OutputReaders.h"
#include "support/RunProgram.h"
#include "support/TempFolder.h"

namespace ecr {
namespace {

struct Outcome {
    int status = -1;  // the exit status, -1 when the tool did not exit by itself
    std::string errors;
};

// The tool run with `arguments`, its standard output into `output`, as the user `uid` (-1: as
// the test) and with files no larger than `fileLimit` bytes (0: as large as the test's), a write
// past it failing with EFBIG rather than ending the tool.
Outcome RunTool(const std::vector<std::string>& arguments, const std::string& output,
                const std::string& temporary, int uid = -1, rlim_t fileLimit = 0) {
    const test::TempFolder logs;
    const std::string errors = logs.File("errors");
    std::vector<char*> argv{const_cast<char*>(ECRREPORT)};
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::setenv("TMPDIR", temporary.c_str(), 1);
        ::dup2(::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDOUT_FILENO);
        ::dup2(::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDERR_FILENO);
        if (fileLimit != 0) {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{fileLimit, fileLimit};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        if (uid >= 0 && ::setuid(static_cast<uid_t>(uid)) != 0) {
            ::_exit(126);
        }
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, test::FileBytes(errors)};
}

// A folder that cannot be entered, whatever the cause: the cause is named.
TEST(FailureMessages, AFolderThatCannotBeEnteredNamesTheCause) {
    const test::TempFolder folder;
    const std::filesystem::path base = folder.Path();
    std::filesystem::create_symlink("loop", base / "loop");
    ASSERT_EQ(::mkfifo((base / "fifo").c_str(), 0600), 0);
    std::filesystem::create_directory(base / "closed");
    std::filesystem::permissions(base / "closed", std::filesystem::perms::none);
    std::string longPath = base.string();
    while (longPath.size() < 5038) {
        longPath += "/" + std::string(200, 'x');
    }
    struct Case {
        std::string folder;
        std::string shown;  // the name as the message shows it
        const char* reason;
    };
    const std::string nameWithControls = base.string() + "/till\n2\x1b[31m";
    const std::vector<Case> cases = {
        {(base / "loop").string(), (base / "loop").string(), "Too many levels of symbolic links"},
        {(base / "fifo").string(), (base / "fifo").string(), "Not a directory"},
        {(base / "closed").string(), (base / "closed").string(), "Permission denied"},
        {(base / "missing").string(), (base / "missing").string(), "No such file or directory"},
        {longPath, longPath, "File name too long"},
        {nameWithControls, base.string() + "/till\\n2\\x1b[31m", "No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown.substr(0, 100));
        // A folder closed to its owner is still open to root: the tool runs as nobody for it.
        const bool asNobody = c.reason == std::string("Permission denied") && ::geteuid() == 0;
        const Outcome outcome = RunTool({"hourgrid", "-C", c.folder}, "/dev/null", base.string(),
                                        asNobody ? 65534 : -1);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_EQ(outcome.errors,
                  "ecrreport: cannot enter the folder " + c.shown + ": " + c.reason + "\n");
    }
}

class FailureMessagesOnSample : public ::testing::Test {
  protected:
    void SetUp() override { sample::WriteSample(sample_.Path(), sample::SampleOptions{}); }

    test::TempFolder sample_;
    test::TempFolder out_;
};

// A workbook that cannot be made (here a file size limit that its scratch file passes) gives one
// line of the tool's own, with the real target and the system's reason, none of the library's.
TEST_F(FailureMessagesOnSample, AWorkbookThatCannotBeMadeSaysWhyOnce) {
    const std::string target = out_.File("hours.xlsx");
    struct Case {
        std::string output;  // -o
        std::string named;   // as the message names it
    };
    for (const Case& c : {Case{target, target}, Case{"-", "standard output"}}) {
        SCOPED_TRACE(c.output);
        const test::TempFolder temporary;
        const Outcome outcome =
            RunTool({"hourgrid", "-C", sample_.Path().string(), "--format", "xlsx", "-o", c.output},
                    out_.File("stdout"), temporary.Path().string(), -1, 4096);
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.errors,
                  "ecrreport: cannot make the workbook for " + c.named + ": File too large\n");
        EXPECT_FALSE(std::filesystem::exists(target));
        EXPECT_EQ(test::FileNamesIn(temporary.Path()), std::vector<std::string>{});
    }
}

// An output that cannot be written to a name with a line feed and an escape: one line, the name
// escaped.
TEST_F(FailureMessagesOnSample, AnOutputNameWithControlCharactersTakesOneLine) {
    const std::string output = out_.File("no\nsuch\x1b[2J") + "/hours";
    for (const char* format : {"text", "xlsx", "csv"}) {
        SCOPED_TRACE(format);
        const test::ProgramResult result =
            test::RunProgram({ECRREPORT, "hourgrid", "-C", sample_.Path().string(), "--format",
                              format, "-o", output + "." + format});
        EXPECT_EQ(result.status, 1);
        ASSERT_FALSE(result.errors.empty());
        EXPECT_EQ(result.errors.find('\n'), result.errors.size() - 1) << result.errors;
        EXPECT_EQ(result.errors.find('\x1b'), std::string::npos) << result.errors;
        EXPECT_NE(result.errors.find(out_.File("no\\nsuch\\x1b[2J/")), std::string::npos)
            << result.errors;
    }
}

// A program file that cannot be opened is asked for once per period: the message comes once.
TEST_F(FailureMessagesOnSample, AMissingProgramFileIsNamedOnce) {
    for (const char* format : {"lines", "csv", "jsonl", "xlsx", "pdf"}) {
        SCOPED_TRACE(format);
        const test::ProgramResult result = test::RunProgram(
            {ECRREPORT, "hourgrid", "-C", sample_.Path().string(), "--groups", "nogroup.pgm",
             "--format", format, "-o", out_.File(std::string("hours.") + format)});
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.errors, "FILE OPEN ERROR : nogroup.pgm\n");
    }
}

}  // namespace
}  // namespace ecr
