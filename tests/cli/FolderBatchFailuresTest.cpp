// How a run over many register folders fails: a folder whose process was killed, or whose rows
// could not all be kept in the temporary folder, adds none of its rows to the table and says why
// after its name, on one line; a run that is stopped ends every folder's process and leaves
// nothing in the temporary folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/ShownName.h"
#include "sample/Sample.h"
#include "support/BackgroundTool.h"
#include "support/OutputReaders.h"
#include "support/RunProgram.h"
#include "support/TempFolder.h"

namespace ecr {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Polls `done` for a few seconds at most.
bool Eventually(const std::function<bool()>& done) {
    for (int tries = 0; tries < 2000; ++tries) {
        if (done()) {
            return true;
        }
        std::this_thread::sleep_for(5ms);
    }
    return false;
}

std::string ProcFile(pid_t pid, const std::string& name) {
    return "/proc/" + std::to_string(pid) + "/" + name;
}

// Whether the process is gone, or a zombie that only waits to be reaped.
bool HasEnded(pid_t pid) {
    std::ifstream stat(ProcFile(pid, "stat"));
    std::string line;
    if (!std::getline(stat, line)) {
        return true;
    }
    const std::size_t state = line.rfind(") ");
    return state == std::string::npos || line[state + 2] == 'Z' || line[state + 2] == 'X';
}

// ecrreport with `arguments`, in the background.
std::vector<std::string> Ecrreport(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), ECRREPORT);
    return arguments;
}

// The child process of `tool` that works in `folder`, once there is one; -1 when none comes.
pid_t ChildIn(const test::BackgroundTool& tool, const fs::path& folder) {
    const fs::path wanted = fs::canonical(folder);
    pid_t found = -1;
    Eventually([&] {
        std::ifstream children(
            ProcFile(tool.Pid(), "task/" + std::to_string(tool.Pid()) + "/children"));
        for (pid_t child; children >> child;) {
            std::error_code error;
            if (fs::read_symlink(ProcFile(child, "cwd"), error) == wanted) {
                found = child;
                return true;
            }
        }
        return false;
    });
    return found;
}

// The process of `tool` that starts its folders' processes: its child that works where it does.
pid_t StarterOf(const test::BackgroundTool& tool) {
    std::error_code error;
    return ChildIn(tool, fs::read_symlink(ProcFile(tool.Pid(), "cwd"), error));
}

class FolderBatchFailures : public ::testing::Test {
  protected:
    void SetUp() override {
        for (std::uint32_t seed : {1u, 2u}) {
            fs::create_directory(Shop(seed));
            sample::WriteSample(Shop(seed), sample::SampleOptions{seed, 1});
        }
        // A journal whose rows take megabytes, and one its process reads for minutes: its
        // register's journal followed by 64 GiB of zeros, a sparse file.
        const std::string journal = test::FileBytes(Shop(1) + "/ej_0001.rep");
        fs::create_directory(Large());
        std::ofstream large(Large() + "/ej_0001.rep", std::ios::binary);
        for (int i = 0; i < 20; ++i) {
            large << journal;
        }
        large.close();
        fs::create_directory(Endless());
        const std::string endless = root_.Write("endless/ej_0001.rep", journal);
        EXPECT_EQ(::truncate(endless.c_str(), std::int64_t{64} << 30), 0);
    }

    std::string Shop(std::uint32_t seed) const { return root_.File("shop" + std::to_string(seed)); }
    std::string Large() const { return root_.File("large"); }
    std::string Endless() const { return root_.File("endless"); }

    // The table of the two shops, as a run that reads them alone writes it.
    std::string ShopsTable() const {
        return test::RunProgram({ECRREPORT, "tapescope", "--format", "csv", Shop(1), Shop(2)})
            .output;
    }

    test::TempFolder root_;
    test::TempFolder temporary_;
    const std::string errors_ = root_.File("errors.txt");
};

// The folder's process dies while its rows are on the way: the part of them that reached the
// run is left out.
TEST_F(FolderBatchFailures, AKilledFolderAddsNoRowsAndSaysItWasKilled) {
    test::BackgroundTool tool(
        Ecrreport({"tapescope", "--format", "csv", "-j", "3", Shop(1), Large(), Shop(2)}),
        temporary_.Path().string(), errors_);
    const pid_t child = ChildIn(tool, Large());
    ASSERT_GT(child, 0);
    // The run held still, its child fills the pipe between them and waits in a write of its
    // standard output; then it is killed.
    ::kill(tool.Pid(), SIGSTOP);
    ASSERT_TRUE(Eventually([&] {
        std::ifstream call(ProcFile(child, "syscall"));
        std::string number;
        std::string fd;
        return call >> number >> fd && number == std::to_string(SYS_write) && fd == "0x1";
    }));
    ::kill(child, SIGKILL);
    ::kill(tool.Pid(), SIGCONT);
    const std::string output = tool.ReadOutput();
    const int status = tool.Wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    EXPECT_EQ(output, ShopsTable());
    EXPECT_EQ(test::FileBytes(errors_), "ecrreport: " + Large() + ": killed by signal 9\n");
    EXPECT_EQ(test::FileNamesIn(temporary_.Path()), std::vector<std::string>{});
}

// The rows of a folder wait in the temporary folder until the folders before it are out; a
// folder whose rows do not all fit there adds none of them, and the room is named.
TEST_F(FolderBatchFailures, AFolderWhoseRowsCannotBeKeptAddsNone) {
    test::BackgroundTool tool(
        Ecrreport({"tapescope", "--format", "csv", "-j", "1", Shop(1), Large(), Shop(2)}),
        temporary_.Path().string(), errors_, [] {
            std::signal(SIGXFSZ,
                        SIG_IGN);  // a write beyond the limit fails with EFBIG
            const rlimit limit{1 << 20, 1 << 20};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
    const std::string output = tool.ReadOutput();
    const int status = tool.Wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    EXPECT_EQ(output, ShopsTable());
    const std::string errors = test::FileBytes(errors_);
    const std::string said = "ecrreport: " + Large() + ": cannot keep its output in " +
                             temporary_.Path().string() + "/ecrreport-";
    EXPECT_EQ(errors.rfind(said, 0), 0u) << errors;
    EXPECT_TRUE(errors.ends_with(": File too large\n")) << errors;
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    EXPECT_EQ(test::FileNamesIn(temporary_.Path()), std::vector<std::string>{});
}

// The same with a temporary folder that is full: a small filesystem of its own, which only the
// system's administrator may mount.
TEST_F(FolderBatchFailures, AFullTemporaryFolderIsNamedWithItsReason) {
    if (::mount("tmpfs", temporary_.Path().c_str(), "tmpfs", 0, "size=512k") != 0) {
        GTEST_SKIP() << "cannot mount a small filesystem here: " << std::strerror(errno);
    }
    const test::ProgramResult run =
        test::RunProgram({"/usr/bin/env", "TMPDIR=" + temporary_.Path().string(), ECRREPORT,
                          "tapescope", "--format", "csv", "-j", "1", Shop(1), Large(), Shop(2)});
    const std::vector<std::string> left = test::FileNamesIn(temporary_.Path());
    ::umount(temporary_.Path().c_str());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output, ShopsTable());
    EXPECT_EQ(run.errors.rfind("ecrreport: " + Large() + ": cannot keep its output in " +
                                   temporary_.Path().string() + "/ecrreport-",
                               0),
              0u)
        << run.errors;
    EXPECT_NE(run.errors.find(": No space left on device\n"), std::string::npos) << run.errors;
    EXPECT_EQ(left, std::vector<std::string>{});
}

// Stopped while folders are read, the run ends their processes, removes what they left in the
// temporary folder and ends as the signal would; a pipe whose reader has gone stops it as well.
TEST_F(FolderBatchFailures, AStoppedRunEndsItsFoldersAndLeavesNothing) {
    struct Case {
        const char* name;
        int signal;  // sent to the run; 0: its standard output's reader goes
        int endedBy;
    };
    const Case cases[] = {{"Ctrl+C", SIGINT, SIGINT},
                          {"SIGTERM", SIGTERM, SIGTERM},
                          {"the terminal hangs up", SIGHUP, SIGHUP},
                          {"the reader goes", 0, SIGPIPE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::BackgroundTool tool(Ecrreport({"tapescope", "--format", "csv", "-j", "3", Shop(1),
                                             Endless(), Endless() + "/", Shop(2)}),
                                  temporary_.Path().string(), errors_);
        const pid_t child = ChildIn(tool, Endless());
        ASSERT_GT(child, 0);
        ASSERT_TRUE(Eventually([&] { return test::FileNamesIn(temporary_.Path()).size() == 1; }));
        if (c.signal != 0) {
            ::kill(tool.Pid(), c.signal);
        } else {
            tool.CloseOutput();
        }
        const int status = tool.Wait();
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.endedBy) << status;
        EXPECT_TRUE(HasEnded(child));
        EXPECT_EQ(test::FileNamesIn(temporary_.Path()), std::vector<std::string>{});
        EXPECT_EQ(test::FileBytes(errors_), "");
    }
}

// A run killed outright cannot clean up, but its processes do not outlive it: none goes on to
// replace a file of --output-dir afterwards, even where the run was started with SIGTERM ignored.
TEST_F(FolderBatchFailures, AKilledRunTakesItsFoldersWithIt) {
    for (const bool sigtermIgnored : {false, true}) {
        SCOPED_TRACE(sigtermIgnored ? "SIGTERM ignored" : "SIGTERM as it comes");
        const std::string out = root_.File(sigtermIgnored ? "out-ignoring" : "out");
        test::BackgroundTool tool(
            Ecrreport({"tapescope", "--format", "text", "--output-dir", out, Endless(), Shop(1)}),
            temporary_.Path().string(), errors_, [sigtermIgnored] {
                if (sigtermIgnored) {
                    std::signal(SIGTERM, SIG_IGN);
                }
            });
        const pid_t child = ChildIn(tool, Endless());
        ASSERT_GT(child, 0);
        const pid_t starter = StarterOf(tool);
        ASSERT_GT(starter, 0);
        ::kill(tool.Pid(), SIGKILL);
        tool.Wait();
        EXPECT_TRUE(Eventually([&] { return HasEnded(child); }));
        EXPECT_TRUE(Eventually([&] { return HasEnded(starter); }));
        EXPECT_FALSE(fs::exists(out + "/endless.txt"));
    }
}

// The process that starts the folders' processes dies: the run stops at the next folder with a
// message, its output not written and nothing left in the temporary folder.
TEST_F(FolderBatchFailures, ARunWhoseStarterDiesStopsAndLeavesNothing) {
    const std::string out = root_.File("out.csv");
    test::BackgroundTool tool(Ecrreport({"tapescope", "--format", "csv", "-j", "1", "-o", out,
                                         Endless(), Shop(1), Shop(2)}),
                              temporary_.Path().string(), errors_);
    const pid_t child = ChildIn(tool, Endless());
    ASSERT_GT(child, 0);
    const pid_t starter = StarterOf(tool);
    ASSERT_GT(starter, 0);
    ::kill(starter, SIGKILL);
    ::kill(child, SIGKILL);
    const int status = tool.Wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    EXPECT_EQ(test::FileBytes(errors_),
              "ecrreport: " + Endless() +
                  ": killed by signal 9\n"
                  "ecrreport: the process that starts the folders' processes has ended: the run "
                  "stops\n");
    EXPECT_FALSE(fs::exists(out));
    EXPECT_EQ(test::FileNamesIn(temporary_.Path()), std::vector<std::string>{});
}

// A folder's name is shown with its control characters written out, so that each message of a
// folder stays one line and none drives the terminal.
TEST_F(FolderBatchFailures, AFolderNameWithControlCharactersStaysOnOneLine) {
    const std::string strange = root_.File("shop\n\x1b[31mred\x7f");
    fs::create_directory(strange);
    const test::ProgramResult run =
        test::RunProgram({ECRREPORT, "tapescope", "--format", "csv", Shop(1), strange});
    EXPECT_EQ(run.status, 1);
    const std::string shown = ShownName(strange);
    EXPECT_EQ(shown, root_.File("shop\\n\\x1b[31mred\\x7f"));
    EXPECT_EQ(run.errors.rfind("ecrreport: " + shown + ": ", 0), 0u) << run.errors;
    EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
    EXPECT_EQ(run.errors.find_first_of("\x1b\x7f"), std::string::npos) << run.errors;
    // The progress line on a terminal as well.
    const test::ProgramResult terminal = test::RunProgram(
        {ECRREPORT, "tapescope", "--format", "csv", "-j", "1", Shop(1), strange, Shop(2)},
        {.errorsToTerminal = true});
    EXPECT_NE(terminal.errors.find("folders done, now " + shown), std::string::npos)
        << terminal.errors;
    EXPECT_EQ(terminal.errors.find_first_of("\x1b\x7f"), std::string::npos) << terminal.errors;
}

}  // namespace
}  // namespace ecr
