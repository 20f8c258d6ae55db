#include "platform/InterruptCleanup.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "support/TempFolder.h"

namespace ecr {
namespace {

// Interrupted, the program removes the files listed at that moment, not those whose listing has
// ended, and ends by the signal.
TEST(InterruptCleanup, RemovesTheFilesListedAndEndsByTheSignal) {
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(strsignal(signal));
        test::TempFolder folder;
        const std::string listed = folder.Write(".ecrListed01", "half");
        const std::string ended = folder.Write("export.txt", "whole");
        const int status = test::WaitStatusOfChild([&] {
            InstallInterruptCleanup();
            const RemovedOnInterrupt stillListed(listed);
            std::optional<RemovedOnInterrupt> listedBefore(std::in_place, ended);
            listedBefore.reset();
            std::raise(signal);
            return 0;
        });
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << "wait status " << status;
        EXPECT_EQ(test::FileNamesIn(folder.Path()), std::vector<std::string>{"export.txt"});
    }
}

// A scratch folder goes with all it holds, down to the files of a folder two levels below it,
// whichever of the signals ends the program: a batch's outputs, a workbook's parts.
TEST(InterruptCleanup, RemovesAListedFolderWholeOnEverySignal) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) {
        SCOPED_TRACE(strsignal(signal));
        test::TempFolder folder;
        const std::filesystem::path scratch = folder.Path() / "ecrreport-x1Y2z3";
        std::filesystem::create_directories(scratch / "parts" / "inner");
        for (const char* file :
             {"0.out", "0.err", "17.out", "parts/sheet1.xml", "parts/inner/drawing1.xml"}) {
            folder.Write(std::string("ecrreport-x1Y2z3/") + file, "bytes");
        }
        std::filesystem::create_symlink(folder.Path(), scratch / "link");
        const int status = test::WaitStatusOfChild([&] {
            InstallInterruptCleanup();
            const RemovedOnInterrupt listed(scratch.string(), Removal::Folder);
            std::raise(signal);
            return 0;
        });
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << "wait status " << status;
        EXPECT_EQ(test::FileNamesIn(folder.Path()), std::vector<std::string>{});
    }
}

// What a parent listed is the parent's: its child, ended by a signal, leaves it alone.
TEST(InterruptCleanup, AChildLeavesItsParentsFolder) {
    test::TempFolder folder;
    const std::string scratch = folder.File("ecrreport-batch");
    ASSERT_TRUE(std::filesystem::create_directory(scratch));
    folder.Write("ecrreport-batch/0.out", "rows");
    const int status = test::WaitStatusOfChild([&] {
        InstallInterruptCleanup();
        const RemovedOnInterrupt listed(scratch, Removal::Folder);
        const int child = test::WaitStatusOfChild([] {
            std::raise(SIGTERM);
            return 0;
        });
        return WIFSIGNALED(child) && WTERMSIG(child) == SIGTERM ? 0 : 1;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(test::FileNamesIn(scratch), std::vector<std::string>{"0.out"});
}

// A program started with the signals ignored, as a job in the background is, goes on through
// them.
TEST(InterruptCleanup, ASignalIgnoredFromTheStartStaysIgnored) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) {
        SCOPED_TRACE(strsignal(signal));
        EXPECT_EQ(test::RunInChild([&] {
                      std::signal(signal, SIG_IGN);
                      InstallInterruptCleanup();
                      std::raise(signal);
                      return 0;
                  }),
                  0);
    }
}

}  // namespace
}  // namespace ecr
