#pragma once
// Standard output into a pipe: a pipe holds 64 KiB unless it is told otherwise, and a writer of
// whole blocks then waits for its reader many times a block, each wait a switch of the processor
// between the two. Widened to hold a block, the pipe takes each block at once.
#include <cstddef>

namespace ecr {

// Widens a pipe on standard output to hold at least `bytes`, as far as the system lets a process;
// leaves a file, a terminal and a pipe that holds as much already as they are.
void WidenStandardOutputPipe(std::size_t bytes);

}  // namespace ecr
