/*
 * Spawns a program found through PATH, with its standard output on a pipe and its standard error
 * in a temporary file. The parent drains the pipe to its end, then waits for the child, and reads
 * the error file last. If any step before the spawn fails, the result keeps its status of -1.
 */
#include "support/RunProgram.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

extern char** environ;

namespace ecr::test {

ProgramResult RunProgram(const std::vector<std::string>& argv) {
    ProgramResult result;
    int pipeFds[2];
    if (argv.empty() || ::pipe(pipeFds) != 0) {
        return result;
    }
    // Standard error goes to a file, read at the end, so that neither stream can block the other.
    std::FILE* errors = std::tmpfile();
    if (errors == nullptr) {
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Both duplications come before the closes, which drop the originals the child no longer
    // needs.
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fileno(errors), STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, fileno(errors));
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);

    std::vector<char*> args;
    for (const std::string& a : argv) {
        args.push_back(const_cast<char*>(a.c_str()));
    }
    args.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    // The parent's write end is closed by now; while it stayed open, the read loop would never see
    // the end of the output.
    if (spawned == 0) {
        char buffer[4096];
        ssize_t n = 0;
        while ((n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0) {
            result.output.append(buffer, static_cast<std::size_t>(n));
        }
        int status = 0;
        // A child ended by a signal has no exit status and keeps -1.
        if (::waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
            result.status = WEXITSTATUS(status);
        }
        // The child wrote through a shared file offset, which now stands after its last byte.
        std::rewind(errors);
        for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, errors)) > 0;) {
            result.errors.append(buffer, got);
        }
    }
    ::close(pipeFds[0]);
    std::fclose(errors);
    return result;
}

}  // namespace ecr::test
