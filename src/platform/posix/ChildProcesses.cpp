#include "platform/ChildProcesses.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <memory>
#include <vector>

#include "platform/InterruptCleanup.h"
#include "platform/System.h"
#include "platform/WorkStatus.h"

namespace ecr {
namespace {

constexpr std::array<int, 4> kStopSignals = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};
// What a child's output pipe holds, and the most taken from a pipe at once.
constexpr std::size_t kPipeBytes = std::size_t{1} << 20;

// What the handler leaves for the waiting: the first stop signal, and a byte in the pipe that
// wakes the poll.
volatile std::sig_atomic_t stopSignal = 0;
int wakeWriter = -1;
// Set while the parent writes its own output: a write into a pipe that nobody reads blocks for
// good, and the waiting would never come to see the stop.
volatile std::sig_atomic_t writingOutput = 0;

void EndChildrenAndStop(int signal) noexcept;

extern "C" void NoteStop(int signal) {
    if (stopSignal == 0) {
        stopSignal = signal;
    }
    if (writingOutput != 0) {
        EndChildrenAndStop(signal);
        return;
    }
    const int saved = errno;
    if (::write(wakeWriter, "", 1) < 0) {
        // the pipe is full: the poll wakes already
    }
    errno = saved;
}

sigset_t StopSignalSet() {
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : kStopSignals) {
        sigaddset(&set, signal);
    }
    return set;
}

void CloseIfOpen(int& fd) {
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
}

pid_t WaitForExit(pid_t pid, int& status) {
    pid_t ended = 0;
    do {
        ended = ::waitpid(pid, &status, 0);
    } while (ended < 0 && errno == EINTR);
    return ended;
}

}  // namespace

struct ChildProcesses::State {
    struct Child {
        pid_t pid = -1;
        int output = -1;  // the pipes' ends the parent reads
        int errors = -1;
        int file = -1;  // where its output is kept
        int lost = 0;   // the errno of the failure that lost its output
        std::string errorText;
    };

    std::vector<Child> children;
    // Where the pipes are read: one block for every child, made at its first use and never
    // cleared, so that a child's copy of the parent shares its pages untouched.
    std::unique_ptr<char[]> block;
    // Whether the output files take what a pipe holds moved in by the system (splice), the bytes
    // never entering the parent; where they do not, the pipe is read and the file written.
    bool movesOutput = true;
    std::array<int, 2> wake = {-1, -1};
    std::array<struct sigaction, kStopSignals.size()> before{};
    std::array<bool, kStopSignals.size()> caught{};
    bool watchOutput = false;

    // What the child does before `work`: the handlers and descriptors of the parent undone, its
    // streams into the pipes.
    [[noreturn]] void RunChild(const std::function<int()>& work, pid_t parent, const sigset_t& mask,
                               int output, int errors) {
        ForgetListedPaths();
        for (std::size_t i = 0; i < kStopSignals.size(); ++i) {
            if (caught[i]) {
                ::sigaction(kStopSignals[i], &before[i], nullptr);
            }
        }
        for (Child& child : children) {
            CloseIfOpen(child.output);
            CloseIfOpen(child.errors);
            CloseIfOpen(child.file);
        }
        CloseIfOpen(wake[0]);
        CloseIfOpen(wake[1]);
        ::dup2(output, STDOUT_FILENO);
        ::dup2(errors, STDERR_FILENO);
        ::close(output);
        ::close(errors);
        std::clearerr(stdout);
        std::clearerr(stderr);
#ifdef __linux__
        // Ended with the parent, however it ends: a child left behind would go on and replace
        // an output of --output-dir after the run has been stopped. SIGTERM lets it remove its
        // own files first, unless it takes no notice of SIGTERM.
        struct sigaction terminate {};
        ::sigaction(SIGTERM, nullptr, &terminate);
        const int death = (terminate.sa_flags & SA_SIGINFO) == 0 && terminate.sa_handler == SIG_IGN
                              ? SIGKILL
                              : SIGTERM;
        ::prctl(PR_SET_PDEATHSIG, death);
        if (::getppid() != parent) {
            ::raise(death);
        }
#else
        static_cast<void>(parent);
#endif
        ::sigprocmask(SIG_SETMASK, &mask, nullptr);
        const int status = StatusOfWork(work, "");
        // Standard output is a pipe the parent reads to its end: a write fails only once the
        // parent has stopped reading, when it ends the child anyway.
        std::fflush(nullptr);
        ::_exit(status);
    }

    // Moves what is there in the output pipe of `child` into its file; false when the files take
    // no such move and the pipe is to be read instead. The pipe is closed at its end.
    bool Move(Child& child) {
#ifdef __linux__
        const ssize_t n = ::splice(child.output, nullptr, child.file, nullptr, kPipeBytes,
                                   SPLICE_F_MOVE | SPLICE_F_NONBLOCK);
        if (n == 0) {
            CloseIfOpen(child.output);
        } else if (n < 0 && errno == EINVAL) {
            movesOutput = false;
            return false;
        } else if (n < 0 && errno != EINTR && errno != EAGAIN) {
            Lose(child, errno);  // the pipe is read from now on, and what it holds dropped
        }
        return true;
#else
        static_cast<void>(child);
        movesOutput = false;
        return false;
#endif
    }

    // Takes what is there from one of the pipes of `child`; the pipe is closed at its end.
    void Read(Child& child, int& pipe) {
        if (&pipe == &child.output && child.lost == 0 && movesOutput && Move(child)) {
            return;
        }
        if (!block) {
            block = std::make_unique_for_overwrite<char[]>(kPipeBytes);
        }
        const ssize_t n = ::read(pipe, block.get(), kPipeBytes);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) {
            return;
        }
        if (n <= 0) {
            if (n < 0 && &pipe == &child.output) {
                Lose(child, errno);
            }
            CloseIfOpen(pipe);
            return;
        }
        const std::string_view bytes(block.get(), static_cast<std::size_t>(n));
        if (&pipe == &child.errors) {
            child.errorText.append(bytes);
        } else if (child.lost == 0 && !WriteWhole(child.file, bytes)) {
            Lose(child, errno);
        }
    }

    // The child's output cannot be kept: the child is ended, what it writes from now on read and
    // dropped, and what was kept gives its room back at once.
    static void Lose(Child& child, int error) {
        if (child.lost == 0) {
            child.lost = error;
            ::kill(child.pid, SIGKILL);
            if (::ftruncate(child.file, 0) != 0) {
                // the room comes back when the file is removed
            }
        }
    }

    ChildEnd Reap(std::size_t index) {
        Child& child = children[index];
        int status = 0;
        WaitForExit(child.pid, status);
        if (::close(child.file) != 0 && child.lost == 0) {
            child.lost = errno;
        }
        ChildEnd end;
        end.id = child.pid;
        end.errors = std::move(child.errorText);
        if (child.lost != 0) {
            end.ending = ChildEnding::OutputLost;
            end.code = child.lost;
        } else if (WIFSIGNALED(status)) {
            end.ending = ChildEnding::Killed;
            end.code = WTERMSIG(status);
        } else {
            end.code = WIFEXITED(status) ? WEXITSTATUS(status) : 1;
        }
        children.erase(children.begin() + static_cast<std::ptrdiff_t>(index));
        return end;
    }
};

namespace {

// The one object's state, for the handler.
ChildProcesses::State* handledState = nullptr;

// Ends every child: SIGTERM, with SIGCONT, for a stopped child takes its SIGTERM once it goes on;
// a child started with SIGTERM ignored is killed once two seconds have gone by. Only calls a
// signal handler may make.
void EndChildren(const std::vector<ChildProcesses::State::Child>& children) noexcept {
    for (const ChildProcesses::State::Child& child : children) {
        ::kill(child.pid, SIGTERM);
        ::kill(child.pid, SIGCONT);
    }
    constexpr int kPausesBeforeKill = 400;  // of 5 ms
    const timespec pause{0, 5'000'000};
    int paused = 0;
    for (const ChildProcesses::State::Child& child : children) {
        int status = 0;
        for (pid_t ended; (ended = ::waitpid(child.pid, &status, WNOHANG)) == 0 ||
                          (ended < 0 && errno == EINTR);) {
            if (paused == kPausesBeforeKill) {
                ::kill(child.pid, SIGKILL);
                WaitForExit(child.pid, status);
                break;
            }
            ::nanosleep(&pause, nullptr);
            ++paused;
        }
    }
}

// Ends every child, then the program by `signal` through the handler it had before (which
// removes the scratch files).
void EndChildrenAndStop(int signal) noexcept {
    ChildProcesses::State& state = *handledState;
    EndChildren(state.children);
    for (std::size_t i = 0; i < kStopSignals.size(); ++i) {
        if (kStopSignals[i] == signal && state.caught[i]) {
            ::sigaction(signal, &state.before[i], nullptr);
        }
    }
    ::raise(signal);
}

}  // namespace

ChildProcesses::ChildProcesses(bool watchStandardOutput) : state_(std::make_unique<State>()) {
    State& state = *state_;
    if (::pipe2(state.wake.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
        state.wake = {-1, -1};
    }
    wakeWriter = state.wake[1];
    stopSignal = 0;
    handledState = &state;
    struct stat output {};
    state.watchOutput =
        watchStandardOutput && ::fstat(STDOUT_FILENO, &output) == 0 && S_ISFIFO(output.st_mode);
    struct sigaction action {};
    action.sa_handler = NoteStop;
    action.sa_mask = StopSignalSet();
    for (std::size_t i = 0; i < kStopSignals.size(); ++i) {
        struct sigaction& before = state.before[i];
        if (state.wake[1] < 0 || ::sigaction(kStopSignals[i], nullptr, &before) != 0 ||
            ((before.sa_flags & SA_SIGINFO) == 0 && before.sa_handler == SIG_IGN)) {
            continue;
        }
        state.caught[i] = ::sigaction(kStopSignals[i], &action, nullptr) == 0;
    }
}

ChildProcesses::~ChildProcesses() {
    EndAll();
    State& state = *state_;
    for (std::size_t i = 0; i < kStopSignals.size(); ++i) {
        if (state.caught[i]) {
            ::sigaction(kStopSignals[i], &state.before[i], nullptr);
        }
    }
    wakeWriter = -1;
    handledState = nullptr;
    CloseIfOpen(state.wake[0]);
    CloseIfOpen(state.wake[1]);
}

long ChildProcesses::Start(const std::function<int()>& work, const std::string& output) {
    State& state = *state_;
    const int file = ::open(output.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (file < 0) {
        return -1;
    }
    std::array<int, 2> out = {-1, -1};
    std::array<int, 2> err = {-1, -1};
    if (::pipe2(out.data(), O_CLOEXEC) != 0 || ::pipe2(err.data(), O_CLOEXEC) != 0) {
        const int error = errno;
        for (int fd : {file, out[0], out[1], err[0], err[1]}) {
            CloseIfOpen(fd);
        }
        errno = error;
        return -1;
    }
    std::fflush(nullptr);
    // A stop signal waits until the child has put back the handlers the parent had.
    const sigset_t set = StopSignalSet();
    sigset_t mask;
    ::sigprocmask(SIG_BLOCK, &set, &mask);
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(file);
        ::close(out[0]);
        ::close(err[0]);
        state.RunChild(work, parent, mask, out[1], err[1]);
    }
    const int error = errno;
    ::sigprocmask(SIG_SETMASK, &mask, nullptr);
    ::close(out[1]);
    ::close(err[1]);
    if (pid < 0) {
        for (int fd : {file, out[0], err[0]}) {
            ::close(fd);
        }
        errno = error;
        return -1;
    }
    ::fcntl(out[0], F_SETFL, O_NONBLOCK);
#ifdef F_SETPIPE_SZ
    // A block of the child's output at a time rather than the system's 64 KiB: a sixteenth of the
    // switches between the two (a system that refuses keeps its size).
    ::fcntl(out[0], F_SETPIPE_SZ, static_cast<int>(kPipeBytes));
#endif
    ::fcntl(err[0], F_SETFL, O_NONBLOCK);
    state.children.push_back({pid, out[0], err[0], file, 0, {}});
    return pid;
}

ChildEnd ChildProcesses::WaitForOne() {
    State& state = *state_;
    std::vector<pollfd> polled;
    for (;;) {
        if (stopSignal != 0) {
            return {};
        }
        for (std::size_t i = 0; i < state.children.size(); ++i) {
            if (state.children[i].output < 0 && state.children[i].errors < 0) {
                return state.Reap(i);
            }
        }
        if (state.children.empty()) {
            return {};
        }
        polled.clear();
        polled.push_back({state.wake[0], POLLIN, 0});
        // A pipe whose reader has gone shows an error to its writer, without a write.
        polled.push_back({state.watchOutput ? STDOUT_FILENO : -1, 0, 0});
        for (const State::Child& child : state.children) {
            polled.push_back({child.output, POLLIN, 0});
            polled.push_back({child.errors, POLLIN, 0});
        }
        if (::poll(polled.data(), polled.size(), -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            return {};
        }
        if (polled[0].revents != 0) {
            char drained[16];
            while (::read(state.wake[0], drained, sizeof drained) > 0) {
            }
        }
        if ((polled[1].revents & POLLERR) != 0) {
            stopSignal = SIGPIPE;
            continue;
        }
        for (std::size_t i = 0; i < state.children.size(); ++i) {
            State::Child& child = state.children[i];
            if (polled[2 + 2 * i].revents != 0) {
                state.Read(child, child.output);
            }
            if (polled[3 + 2 * i].revents != 0) {
                state.Read(child, child.errors);
            }
        }
    }
}

void ChildProcesses::EndAll() {
    State& state = *state_;
    for (State::Child& child : state.children) {
        CloseIfOpen(child.output);
        CloseIfOpen(child.errors);
    }
    EndChildren(state.children);
    for (State::Child& child : state.children) {
        CloseIfOpen(child.file);
    }
    state.children.clear();
}

ChildProcesses::OutputWrite::OutputWrite() {
    writingOutput = 1;
    if (stopSignal != 0 && handledState != nullptr) {
        EndChildrenAndStop(stopSignal);  // a stop that came just before
    }
}

ChildProcesses::OutputWrite::~OutputWrite() {
    writingOutput = 0;
}

int ChildProcesses::StopSignal() const {
    return stopSignal;
}

void EndBySignal(int signal) {
    ::raise(signal);
}

}  // namespace ecr
