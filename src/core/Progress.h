#pragma once
// How far a long piece of work has come, for whoever waits for it: the window's progress bar, the
// command-line tool's progress line.
#include <cstdint>
#include <functional>

namespace ecr {

// Told now and then how much of the work is done: a load, the bytes of its file read and the
// file's size (0 for a file whose size the system does not tell; `done` passes `total` when the
// file grows meanwhile). Returns false to stop the work there: what it made so far is kept. An
// empty Progress lets the work run to its end.
using Progress = std::function<bool(std::int64_t done, std::int64_t total)>;

// Calls `progress` when there is one; true when the work is to go on.
inline bool GoOn(const Progress& progress, std::int64_t done, std::int64_t total) {
    return !progress || progress(done, total);
}

}  // namespace ecr
