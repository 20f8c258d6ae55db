#pragma once
// Runs a piece of a test in a forked child, for what must not touch the test process itself
// (resource limits, another user id) or must happen in another process (file locks).
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace ecr::test {

// The child's exit status: what `body` returned, or -1 when the child did not end normally.
template <typename Body>
int RunInChild(Body body) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(body());
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

}  // namespace ecr::test
