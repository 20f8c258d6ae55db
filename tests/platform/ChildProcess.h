#pragma once
// Runs a piece of a test in a forked child, for what must not touch the test process itself
// (resource limits, another user id, a system call filter) or must happen in another process
// (file locks, signals).
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace ecr::test {

// The child's wait status, -1 when it could not be run.
template <typename Body>
int WaitStatusOfChild(Body body) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(body());
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) {
        return -1;
    }
    return status;
}

// The child's exit status: what `body` returned, or -1 when the child did not end normally.
template <typename Body>
int RunInChild(Body body) {
    const int status = WaitStatusOfChild(body);
    return status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace ecr::test
