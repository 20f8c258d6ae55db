#include "platform/ChildProcesses.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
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
// How often the pipes that keep the output of running children are looked at, so that one
// filling up goes to its file before its child waits on it for long.
constexpr std::chrono::milliseconds kFullPipeCheck{2};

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

// A copy of this process that is a child of this process's parent, as if the parent had forked
// it: the parent waits for it, and it ends with the parent.
pid_t ForkSibling() {
    return static_cast<pid_t>(::syscall(SYS_clone, CLONE_PARENT | SIGCHLD, 0, 0, 0, 0));
}

// A request to the starter: the index of a work, and the child's standard output and error.
struct Request {
    Request() {
        message.msg_iov = &part;
        message.msg_iovlen = 1;
        message.msg_control = control.data();
        message.msg_controllen = control.size();
    }
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;

    std::size_t index = 0;
    iovec part{&index, sizeof index};
    alignas(cmsghdr) std::array<char, CMSG_SPACE(2 * sizeof(int))> control{};
    msghdr message{};
};

bool SendRequest(int socket, std::size_t index, int output, int errors) {
    Request request;
    request.index = index;
    cmsghdr* header = CMSG_FIRSTHDR(&request.message);
    header->cmsg_level = SOL_SOCKET;
    header->cmsg_type = SCM_RIGHTS;
    header->cmsg_len = CMSG_LEN(2 * sizeof(int));
    const std::array<int, 2> fds = {output, errors};
    std::memcpy(CMSG_DATA(header), fds.data(), sizeof fds);
    ssize_t sent = 0;
    do {
        sent = ::sendmsg(socket, &request.message, MSG_NOSIGNAL);
    } while (sent < 0 && errno == EINTR);
    return sent == static_cast<ssize_t>(sizeof index);
}

// The starter's side of SendRequest: false once the parent has gone. `fds` are -1 where the
// request came without them.
bool ReceiveRequest(int socket, std::size_t& index, std::array<int, 2>& fds) {
    Request request;
    ssize_t received = 0;
    do {
        received = ::recvmsg(socket, &request.message, MSG_CMSG_CLOEXEC);
    } while (received < 0 && errno == EINTR);
    fds = {-1, -1};
    const cmsghdr* header = CMSG_FIRSTHDR(&request.message);
    if (received > 0 && header != nullptr && header->cmsg_type == SCM_RIGHTS &&
        header->cmsg_len == CMSG_LEN(2 * sizeof(int))) {
        std::memcpy(fds.data(), CMSG_DATA(header), sizeof fds);
    }
    index = request.index;
    return received == static_cast<ssize_t>(sizeof index);
}

}  // namespace

struct ChildProcesses::State {
    struct Child {
        long id = 0;
        pid_t pid = 0;      // 0 until the starter has answered
        int unstarted = 0;  // the errno of the starter's failure to fork it
        int output = -1;    // the pipes' ends the parent reads
        int errors = -1;
        // Whether its output stays in its pipe, read only once it has ended; else it goes into
        // its file, made when the pipe first fills.
        bool inPipe = true;
        int pipeSize = 0;  // known once the child has written: it sizes the pipe before
        std::string path;  // of its file
        int file = -1;
        int lost = 0;  // the errno of the failure that lost its output
        std::string errorText;
        int exit = -1;  // once both pipes are closed: readable when it has exited
    };

    std::vector<Child> children;
    std::function<int(std::size_t)> work;
    // The starter: a copy of the parent made before it grew, which forks each child for it, so
    // that the parent's own memory is never copied; the socket to it and its id.
    int starter = -1;
    pid_t starterId = -1;
    std::size_t unanswered = 0;  // requests the starter has not answered yet
    long lastId = 0;
    // Where the pipes are read: one block for every child, made at its first use and never
    // cleared, so that a child's copy of the parent shares its pages untouched.
    std::unique_ptr<char[]> block;
    // Whether the output files take what a pipe holds moved in by the system (splice), the bytes
    // never entering the parent; where they do not, the pipe is read and the file written.
    bool movesOutput = true;
    // When the pipes that keep outputs were last looked at for one filling up.
    std::chrono::steady_clock::time_point pipesChecked;
    std::array<int, 2> wake = {-1, -1};
    std::array<struct sigaction, kStopSignals.size()> before{};
    std::array<bool, kStopSignals.size()> caught{};
    bool watchOutput = false;

    // The starter, with the stop signals held back: a child of the parent for every request, until
    // the parent goes or closes the socket. Each request is answered with the child's id, or
    // with the errno of the failure negated.
    [[noreturn]] void RunStarter(int socket, pid_t parent, const sigset_t& mask) {
        ForgetListedPaths();
        CloseIfOpen(wake[0]);
        CloseIfOpen(wake[1]);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent) {
            ::_exit(0);
        }
        std::size_t index = 0;
        std::array<int, 2> fds{};
        while (ReceiveRequest(socket, index, fds)) {
            long answer = -EBADF;
            if (fds[0] >= 0) {
                const pid_t pid = ForkSibling();
                if (pid == 0) {
                    ::close(socket);
                    RunChild(index, parent, mask, fds[0], fds[1]);
                }
                answer = pid < 0 ? -errno : pid;
            }
            CloseIfOpen(fds[0]);
            CloseIfOpen(fds[1]);
            if (::send(socket, &answer, sizeof answer, MSG_NOSIGNAL) != sizeof answer) {
                break;
            }
        }
        ::_exit(0);
    }

    // Makes the starter; where it cannot be made, no child can be started.
    void MakeStarter() {
        std::array<int, 2> ends = {-1, -1};
        if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends.data()) != 0) {
            return;
        }
        std::fflush(nullptr);
        // The stop signals stay held back in the starter: the parent ends the children.
        const sigset_t set = StopSignalSet();
        sigset_t mask;
        ::sigprocmask(SIG_BLOCK, &set, &mask);
        const pid_t parent = ::getpid();
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(ends[0]);
            RunStarter(ends[1], parent, mask);
        }
        ::sigprocmask(SIG_SETMASK, &mask, nullptr);
        ::close(ends[1]);
        if (pid < 0) {
            ::close(ends[0]);
            return;
        }
        starter = ends[0];
        starterId = pid;
    }

    // Asks the starter for a child running the work `index`; its answer comes later, in the
    // order asked. False, the starter waited for, when it has gone: none is started from then on.
    bool AskStarter(std::size_t index, int output, int errors) {
        if (starter >= 0 && SendRequest(starter, index, output, errors)) {
            ++unanswered;
            return true;
        }
        EndStarter();
        return false;
    }

    // Takes an answer of the starter, waiting for one when `wait`: false when none is there
    // yet, or the starter has gone. Only calls a signal handler may make.
    bool TakeAnswer(bool wait) noexcept {
        long answer = 0;
        ssize_t n = 0;
        do {
            n = ::recv(starter, &answer, sizeof answer, wait ? 0 : MSG_DONTWAIT);
        } while (n < 0 && errno == EINTR);
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            return false;
        }
        if (n != sizeof answer || answer == 0) {
            EndStarter();
            return false;
        }
        --unanswered;
        for (Child& child : children) {
            if (child.pid == 0 && child.unstarted == 0) {
                if (answer < 0) {
                    child.unstarted = static_cast<int>(-answer);
                } else {
                    child.pid = static_cast<pid_t>(answer);
                }
                if (child.lost != 0 && child.pid > 0) {
                    ::kill(child.pid, SIGKILL);
                }
                break;
            }
        }
        return true;
    }

    // Every answer still to come, so that each child started is known by its id.
    void TakeEveryAnswer() noexcept {
        while (unanswered > 0 && starter >= 0 && TakeAnswer(true)) {
        }
    }

    void EndStarter() noexcept {
        CloseIfOpen(starter);
        if (starterId > 0) {
            int status = 0;
            WaitForExit(starterId, status);
            starterId = -1;
        }
    }

    // What the child does before its work: the handlers of the parent undone, its streams into
    // the pipes.
    [[noreturn]] void RunChild(std::size_t index, pid_t parent, const sigset_t& mask, int output,
                               int errors) {
        for (std::size_t i = 0; i < kStopSignals.size(); ++i) {
            if (caught[i]) {
                ::sigaction(kStopSignals[i], &before[i], nullptr);
            }
        }
#ifdef F_SETPIPE_SZ
        // A block of its output at a time rather than the system's 64 KiB: a sixteenth of the
        // switches between the two (a system that refuses keeps its size). The parent reads
        // each pipe only once the poll has found something in it.
        ::fcntl(output, F_SETPIPE_SZ, static_cast<int>(kPipeBytes));
#endif
        ::dup2(output, STDOUT_FILENO);
        ::dup2(errors, STDERR_FILENO);
        ::close(output);
        ::close(errors);
        std::clearerr(stdout);
        std::clearerr(stderr);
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
        ::sigprocmask(SIG_SETMASK, &mask, nullptr);
        const int status = StatusOfWork([this, index] { return work(index); }, "");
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
            if (child.pid > 0) {
                ::kill(child.pid, SIGKILL);  // else once the starter has answered
            }
            if (child.file >= 0 && ::ftruncate(child.file, 0) != 0) {
                // the room comes back when the file is removed
            }
        }
    }

    // Whether the output pipe of `child` is half full or more: its output goes to its file then,
    // before the child waits for room.
    static bool PipeFull(Child& child) {
        int held = 0;
        if (::ioctl(child.output, FIONREAD, &held) != 0) {
            return true;
        }
        if (held > 0 && child.pipeSize == 0) {
            child.pipeSize = ::fcntl(child.output, F_GETPIPE_SZ);
        }
        return held > 0 && (child.pipeSize <= 0 || held >= child.pipeSize / 2);
    }

    // Makes the file of `child` and moves there what its pipe holds, and all that comes later.
    void Spill(Child& child) {
        child.inPipe = false;
        child.file = ::open(child.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (child.file < 0) {
            Lose(child, errno);
        }
        Read(child, child.output);
    }

    // Whether the child, both its pipes closed, has exited or is to be waited for now: one that
    // has closed its streams may take a while yet to end, and the others' pipes are read
    // meanwhile.
    static bool HasExited(Child& child) {
        siginfo_t info{};
        const int checked =
            ::waitid(P_PID, static_cast<id_t>(child.pid), &info, WEXITED | WNOHANG | WNOWAIT);
        if (checked != 0 || info.si_pid != 0) {
            return true;
        }
        if (child.exit < 0) {
            child.exit = static_cast<int>(::syscall(SYS_pidfd_open, child.pid, 0));
        }
        return child.exit < 0;  // where the system cannot tell, it is waited for
    }

    // How the child ended; its output left in its pipe, for the caller, when `keepPipe` and it
    // all fitted there.
    ChildEnd Reap(std::size_t index, bool keepPipe) {
        Child& child = children[index];
        int status = 0;
        if (child.unstarted == 0) {
            WaitForExit(child.pid, status);
        }
        if (child.unstarted != 0) {
            CloseIfOpen(child.output);
        }
        ChildEnd end;
        if (child.inPipe && child.lost == 0 && child.unstarted == 0 && keepPipe) {
            end.pipe = child.output;
            child.output = -1;
        }
        if (child.inPipe && child.output >= 0 && child.unstarted == 0) {
            Spill(child);
        }
        while (child.output >= 0) {
            Read(child, child.output);  // the child has gone: the pipe ends
        }
        CloseIfOpen(child.errors);
        CloseIfOpen(child.exit);
        if (child.file >= 0 && ::close(child.file) != 0 && child.lost == 0) {
            child.lost = errno;
        }
        end.id = child.id;
        end.errors = std::move(child.errorText);
        if (child.unstarted != 0) {
            end.ending = ChildEnding::Unstarted;
            end.code = child.unstarted;
        } else if (child.lost != 0) {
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
        if (child.pid > 0) {
            ::kill(child.pid, SIGTERM);
            ::kill(child.pid, SIGCONT);
        }
    }
    constexpr int kPausesBeforeKill = 400;  // of 5 ms
    const timespec pause{0, 5'000'000};
    int paused = 0;
    for (const ChildProcesses::State::Child& child : children) {
        int status = 0;
        if (child.pid <= 0) {
            continue;  // never forked
        }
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
    state.TakeEveryAnswer();
    EndChildren(state.children);
    for (std::size_t i = 0; i < kStopSignals.size(); ++i) {
        if (kStopSignals[i] == signal && state.caught[i]) {
            ::sigaction(signal, &state.before[i], nullptr);
        }
    }
    ::raise(signal);
}

}  // namespace

ChildProcesses::ChildProcesses(bool watchStandardOutput, std::function<int(std::size_t)> work)
    : state_(std::make_unique<State>()) {
    State& state = *state_;
    state.work = std::move(work);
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
    state.MakeStarter();
}

ChildProcesses::~ChildProcesses() {
    EndAll();
    State& state = *state_;
    for (std::size_t i = 0; i < kStopSignals.size(); ++i) {
        if (state.caught[i]) {
            ::sigaction(kStopSignals[i], &state.before[i], nullptr);
        }
    }
    state.EndStarter();
    wakeWriter = -1;
    handledState = nullptr;
    CloseIfOpen(state.wake[0]);
    CloseIfOpen(state.wake[1]);
}

long ChildProcesses::Start(std::size_t index, const std::string& output) {
    State& state = *state_;
    std::array<int, 2> out = {-1, -1};
    std::array<int, 2> err = {-1, -1};
    if (::pipe2(out.data(), O_CLOEXEC) != 0 || ::pipe2(err.data(), O_CLOEXEC) != 0) {
        const int error = errno;
        for (int fd : {out[0], out[1], err[0], err[1]}) {
            CloseIfOpen(fd);
        }
        errno = error;
        return -1;
    }
    const bool asked = state.AskStarter(index, out[1], err[1]);
    ::close(out[1]);
    ::close(err[1]);
    if (!asked) {
        for (int fd : {out[0], err[0]}) {
            ::close(fd);
        }
        errno = ECHILD;
        return -1;
    }
    State::Child& child = state.children.emplace_back();
    child.id = ++state.lastId;
    child.output = out[0];
    child.errors = err[0];
    child.path = output;
    return child.id;
}

bool ChildProcesses::StarterEnded() const {
    return state_->starter < 0;
}

ChildEnd ChildProcesses::WaitForOne(bool mayKeepPipe) {
    State& state = *state_;
    std::vector<pollfd> polled;
    for (;;) {
        if (stopSignal != 0) {
            return {};
        }
        for (std::size_t i = 0; i < state.children.size(); ++i) {
            State::Child& child = state.children[i];
            if (child.unstarted != 0 || (child.pid > 0 && (child.inPipe || child.output < 0) &&
                                         child.errors < 0 && State::HasExited(child))) {
                return state.Reap(i, mayKeepPipe);
            }
        }
        if (state.children.empty() || (state.unanswered > 0 && state.starter < 0)) {
            return {};
        }
        polled.clear();
        polled.push_back({state.wake[0], POLLIN, 0});
        // A pipe whose reader has gone shows an error to its writer, without a write.
        polled.push_back({state.watchOutput ? STDOUT_FILENO : -1, 0, 0});
        polled.push_back({state.unanswered > 0 ? state.starter : -1, POLLIN, 0});
        bool anyInPipe = false;
        for (const State::Child& child : state.children) {
            anyInPipe = anyInPipe || child.inPipe;
            polled.push_back({child.inPipe ? -1 : child.output, POLLIN, 0});
            polled.push_back({child.errors, POLLIN, 0});
            polled.push_back({child.exit, POLLIN, 0});
        }
        const int timeout = anyInPipe ? static_cast<int>(kFullPipeCheck.count()) : -1;
        if (::poll(polled.data(), polled.size(), timeout) < 0) {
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
        if (polled[2].revents != 0) {
            while (state.unanswered > 0 && state.TakeAnswer(false)) {
            }
        }
        const auto now = std::chrono::steady_clock::now();
        const bool checkPipes = now - state.pipesChecked >= kFullPipeCheck;
        state.pipesChecked = checkPipes ? now : state.pipesChecked;
        for (std::size_t i = 0; i < state.children.size(); ++i) {
            State::Child& child = state.children[i];
            if (polled[3 + 3 * i].revents != 0) {
                state.Read(child, child.output);
            }
            if (polled[4 + 3 * i].revents != 0) {
                state.Read(child, child.errors);
            }
            if (checkPipes && child.inPipe && State::PipeFull(child)) {
                state.Spill(child);
            }
        }
    }
}

void ChildProcesses::EndAll() {
    State& state = *state_;
    state.TakeEveryAnswer();
    for (State::Child& child : state.children) {
        CloseIfOpen(child.output);
        CloseIfOpen(child.errors);
    }
    EndChildren(state.children);
    for (State::Child& child : state.children) {
        CloseIfOpen(child.file);
        CloseIfOpen(child.exit);
    }
    state.children.clear();
    state.unanswered = 0;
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
