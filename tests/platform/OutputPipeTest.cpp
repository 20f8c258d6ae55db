// A pipe on standard output widened to take a block at once; never narrowed, and one its maker
// sized left as it is.
#include "platform/OutputPipe.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace ecr {
namespace {

// How much the pipe on standard output, made to hold `made` bytes (0: as the system makes it),
// holds after WidenStandardOutputPipe(bytes).
int HoldsAfterWidening(std::size_t bytes, int made = 0) {
    int ends[2];
    if (::pipe(ends) != 0) {
        return -1;
    }
    if (made != 0) {
        ::fcntl(ends[1], F_SETPIPE_SZ, made);
    }
    std::fflush(stdout);
    const int saved = ::dup(STDOUT_FILENO);
    ::dup2(ends[1], STDOUT_FILENO);
    WidenStandardOutputPipe(bytes);
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);
    const int holds = ::fcntl(ends[0], F_GETPIPE_SZ);
    ::close(ends[0]);
    ::close(ends[1]);
    return holds;
}

TEST(OutputPipe, IsWidenedToTheBlockAndNeverNarrowed) {
    int most = 1 << 20;
    std::ifstream("/proc/sys/fs/pipe-max-size") >> most;
    const int block = 1 << 20;
    EXPECT_GE(HoldsAfterWidening(block), std::min(block, most));
    // A pipe holds 64 KiB as it is made: a request for less leaves it so.
    EXPECT_EQ(HoldsAfterWidening(4096), 65536);
    // A test's pipe of one page, that makes the tool wait as soon as it writes.
    EXPECT_EQ(HoldsAfterWidening(block, 4096), 4096);
}

}  // namespace
}  // namespace ecr
