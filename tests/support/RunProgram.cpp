#include "support/RunProgram.h"

#include <poll.h>
#include <pty.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

extern char** environ;

namespace ecr::test {
namespace {

// The two ends of what the program writes its standard error to.
struct ErrorChannel {
    int read = -1;
    int write = -1;
};

bool OpenErrorChannel(bool terminal, ErrorChannel& channel) {
    int fds[2];
    if (terminal) {
        if (::openpty(&fds[0], &fds[1], nullptr, nullptr, nullptr) != 0) {
            return false;
        }
    } else if (::pipe(fds) != 0) {
        return false;
    }
    channel = {fds[0], fds[1]};
    return true;
}

// Reads both streams until the program has closed them, so that neither can fill up and stop
// it. A pseudo-terminal's end reports an error rather than its end once the program is gone.
void Collect(int output, int errors, const ProgramOptions& options, ProgramResult& result) {
    pollfd fds[2] = {{output, POLLIN, 0}, {errors, POLLIN, 0}};
    char buffer[65536];
    while (fds[0].fd >= 0 || fds[1].fd >= 0) {
        if (::poll(fds, 2, -1) < 0) {
            return;
        }
        for (pollfd& fd : fds) {
            if (fd.fd < 0 || fd.revents == 0) {
                continue;
            }
            const ssize_t n = ::read(fd.fd, buffer, sizeof buffer);
            if (n <= 0) {
                fd.fd = -1;
                continue;
            }
            const auto length = static_cast<std::size_t>(n);
            if (&fd == &fds[1]) {
                result.errors.append(buffer, length);
                continue;
            }
            result.outputBytes += length;
            result.outputLines += static_cast<std::size_t>(std::count(buffer, buffer + n, '\n'));
            if (options.keepOutput) {
                result.output.append(buffer, length);
            }
        }
    }
}

}  // namespace

ProgramResult RunProgram(const std::vector<std::string>& argv, const ProgramOptions& options) {
    ProgramResult result;
    int pipeFds[2];
    ErrorChannel errors;
    if (argv.empty() || ::pipe(pipeFds) != 0) {
        return result;
    }
    if (!OpenErrorChannel(options.errorsToTerminal, errors)) {
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errors.write, STDERR_FILENO);
    for (const int fd : {pipeFds[0], pipeFds[1], errors.read, errors.write}) {
        posix_spawn_file_actions_addclose(&actions, fd);
    }

    std::vector<char*> args;
    for (const std::string& a : argv) {
        args.push_back(const_cast<char*>(a.c_str()));
    }
    args.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    ::close(errors.write);
    if (spawned == 0) {
        Collect(pipeFds[0], errors.read, options, result);
        int status = 0;
        rusage usage{};
        if (::wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status)) {
            result.status = WEXITSTATUS(status);
        }
        result.peakKilobytes = usage.ru_maxrss;
    }
    ::close(pipeFds[0]);
    ::close(errors.read);
    return result;
}

}  // namespace ecr::test
