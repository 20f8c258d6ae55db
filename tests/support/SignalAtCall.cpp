/*
 * Forks a child that runs the body under ptrace and stops it at each system call until one enters
 * the wanted call on a file below the folder. The signal is then sent, the child is released, and
 * its final wait status is collected. A child that ends earlier leaves reached false, with its own
 * status.
 */
#include "support/SignalAtCall.h"

#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <system_error>

namespace ecr::test {
namespace {

// Whether the stopped child is entering `call` on a file whose path begins with `prefix`.
bool EntersCallOnFileIn(pid_t child, long call, const std::string& prefix) {
    __ptrace_syscall_info info{};
    if (::ptrace(PTRACE_GET_SYSCALL_INFO, child, reinterpret_cast<void*>(sizeof info), &info) <=
            0 ||
        info.op != PTRACE_SYSCALL_INFO_ENTRY || info.entry.nr != static_cast<unsigned long>(call)) {
        return false;
    }
    // The call's first argument is taken as a descriptor, and its link in /proc names the open
    // file.
    std::error_code ec;
    const std::filesystem::path file = std::filesystem::read_symlink(
        "/proc/" + std::to_string(child) + "/fd/" + std::to_string(info.entry.args[0]), ec);
    return !ec && file.string().rfind(prefix, 0) == 0;
}

}  // namespace

Interruption SignalAtCall(const std::filesystem::path& folder, long call, int signal,
                          const std::function<void()>& body) {
    // Those links hold resolved paths, hence canonical. The final slash keeps "/tmp/a" from
    // matching "/tmp/ab/file".
    const std::string prefix = std::filesystem::canonical(folder).string() + "/";
    Interruption result;
    const pid_t child = ::fork();
    if (child == 0) {
        ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        ::raise(SIGSTOP);
        body();
        ::_exit(0);
    }
    if (child < 0 || ::waitpid(child, &result.status, 0) != child || !WIFSTOPPED(result.status)) {
        return result;
    }
    ::ptrace(PTRACE_SETOPTIONS, child, nullptr,
             PTRACE_O_TRACESYSGOOD | PTRACE_O_TRACEEXEC | PTRACE_O_EXITKILL);
    int passedOn = 0;  // a signal that reached the child, handed on to it
    while (::ptrace(PTRACE_SYSCALL, child, nullptr, passedOn) == 0 &&
           ::waitpid(child, &result.status, 0) == child && WIFSTOPPED(result.status)) {
        const int stop = WSTOPSIG(result.status);
        passedOn = 0;
        // PTRACE_O_TRACESYSGOOD sets bit 0x80 on system call stops, which tells them from a real
        // SIGTRAP.
        if (stop == (SIGTRAP | 0x80)) {
            if (EntersCallOnFileIn(child, call, prefix)) {
                ::kill(child, signal);
                ::ptrace(PTRACE_DETACH, child, nullptr, 0);
                result.reached = ::waitpid(child, &result.status, 0) == child;
                return result;
            }
        } else if ((result.status >> 16) == 0) {  // not an event such as the exec
            // Without this, tracing would swallow the child's own signals.
            passedOn = stop;
        }
    }
    // Still stopped here means tracing broke off, so the child is killed and reaped.
    if (WIFSTOPPED(result.status)) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &result.status, 0);
    }
    return result;
}

}  // namespace ecr::test
