#pragma once
// Stops a child process by a signal at a known point of its work, whatever the timing: the child
// is traced, and the signal is sent when it enters a given system call on a file of a folder.
#include <filesystem>
#include <functional>

namespace ecr::test {

struct Interruption {
    bool reached = false;  // whether the child made that call at all
    int status = -1;       // its wait status
};

// Runs `body` in a child process and sends it `signal` as it first enters the system call `call`
// (SYS_fsync, SYS_close: one that takes a descriptor first) on a file in `folder`. The call itself
// is made before the signal is handled; a kill ends the child at once.
Interruption SignalAtCall(const std::filesystem::path& folder, long call, int signal,
                          const std::function<void()>& body);

}  // namespace ecr::test
