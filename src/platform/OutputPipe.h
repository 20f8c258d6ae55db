#pragma once
// Standard output into a pipe: a pipe holds 64 KiB unless it is told otherwise, and a writer of
// whole blocks then waits for its reader many times a block, each wait a switch of the processor
// between the two. Widened to hold a block, the pipe takes each block at once.
#include <cstddef>

namespace ecr {

// Widens a pipe on standard output that holds what the system's pipes hold as they are made to
// hold `bytes`, as far as the system lets a process; leaves a file, a terminal, a pipe that holds
// as much already and one its maker sized as they are.
void WidenStandardOutputPipe(std::size_t bytes);

}  // namespace ecr
