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

// A program started with the signals ignored, as a job in the background is, goes on through
// them.
TEST(InterruptCleanup, ASignalIgnoredFromTheStartStaysIgnored) {
    for (const int signal : {SIGINT, SIGTERM}) {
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
