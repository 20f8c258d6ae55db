#include "platform/ChildProcesses.h"

#include <fcntl.h>
#include <linux/sched.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <memory>
#include <optional>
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
// Of the children run at once, how many one starter forks: a fork takes a good part of the time
// a short child runs (its page tables and mappings are copied), so a few starters fork side by
// side.
constexpr std::size_t kChildrenPerStarter = 4;
// How many running children whose ends wake the parent's waiting let it take the starters'
// answers as it wakes for those ends: an answer comes well before its child ends, and one of
// these ends before long.
constexpr std::ptrdiff_t kHeardForAnswers = 2;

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
// it: the parent waits for it, and it ends with the parent. `pidfd` is set to a descriptor that
// becomes readable once it has exited, -1 where the system gives none.
pid_t ForkSibling(int& pidfd) {
    pidfd = -1;
#if defined(SYS_clone3) && defined(CLONE_PIDFD)
    clone_args args{};
    args.flags = CLONE_PARENT | CLONE_PIDFD;
    args.pidfd = reinterpret_cast<std::uintptr_t>(&pidfd);
    // exit_signal stays 0: a sibling ends with the signal this process ends with, SIGCHLD.
    const auto cloned = static_cast<pid_t>(::syscall(SYS_clone3, &args, sizeof args));
    if (cloned >= 0 || (errno != ENOSYS && errno != EPERM)) {
        return cloned;
    }
#endif
    // A system without clone3, or that refuses it: the descriptor is asked for afterwards.
    const auto pid = static_cast<pid_t>(::syscall(SYS_clone, CLONE_PARENT | SIGCHLD, 0, 0, 0, 0));
    if (pid > 0) {
        pidfd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    }
    return pid;
}

// A message over a starter's socket: `Body` and up to `kFds` descriptors.
template <typename Body, std::size_t kFds>
class Message {
  public:
    Message() {
        message_.msg_iov = &part_;
        message_.msg_iovlen = 1;
        message_.msg_control = control_.data();
        message_.msg_controllen = control_.size();
    }
    Message(const Message&) = delete;
    Message& operator=(const Message&) = delete;

    // Sends the body with the first `count` of `fds`: false when the other side has gone.
    bool Send(int socket, const int* fds, std::size_t count) {
        if (count > 0) {
            cmsghdr* header = CMSG_FIRSTHDR(&message_);
            header->cmsg_level = SOL_SOCKET;
            header->cmsg_type = SCM_RIGHTS;
            header->cmsg_len = CMSG_LEN(count * sizeof(int));
            std::memcpy(CMSG_DATA(header), fds, count * sizeof(int));
            message_.msg_controllen = CMSG_SPACE(count * sizeof(int));
        } else {
            message_.msg_control = nullptr;
            message_.msg_controllen = 0;
        }
        ssize_t n = 0;
        do {
            n = ::sendmsg(socket, &message_, MSG_NOSIGNAL);
        } while (n < 0 && errno == EINTR);
        return n == static_cast<ssize_t>(sizeof body);
    }

    // Receives the body, waiting for one when `wait`: 1 with one, 0 when none is there yet, -1
    // when the other side has gone. `fds` are the descriptors that came with it, -1 past them (a
    // process that can take no more gets fewer). Only calls a signal handler may make.
    int Receive(int socket, bool wait, std::array<int, kFds>& fds) noexcept {
        ssize_t n = 0;
        do {
            n = ::recvmsg(socket, &message_, MSG_CMSG_CLOEXEC | (wait ? 0 : MSG_DONTWAIT));
        } while (n < 0 && errno == EINTR);
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            return 0;
        }
        fds.fill(-1);
        const cmsghdr* header = CMSG_FIRSTHDR(&message_);
        if (n > 0 && header != nullptr && header->cmsg_level == SOL_SOCKET &&
            header->cmsg_type == SCM_RIGHTS) {
            const std::size_t count =
                std::min<std::size_t>((header->cmsg_len - CMSG_LEN(0)) / sizeof(int), kFds);
            std::memcpy(fds.data(), CMSG_DATA(header), count * sizeof(int));
        }
        return n == static_cast<ssize_t>(sizeof body) ? 1 : -1;
    }

    Body body{};

  private:
    iovec part_{&body, sizeof body};
    alignas(cmsghdr) std::array<char, CMSG_SPACE(kFds * sizeof(int))> control_{};
    msghdr message_{};
};

// Requests to a starter, sent ahead of their turn: each work to run with the id its answer names
// the child by, forked in the order sent once one of the starter's places is free.
struct Request {
    std::size_t index = 0;
    long id = 0;
};
constexpr std::size_t kRequestsPerMessage = 32;
struct Requests {
    std::uint32_t count = 0;
    // How many of its children the parent has waited for that came with no exit descriptor: their
    // places are free again.
    std::uint32_t freed = 0;
    // Every request not yet forked is dropped, and the answers end with one that says so.
    bool cancel = false;
    std::array<Request, kRequestsPerMessage> requests{};
};
// Descriptors the parent is done with come with a message: the starter closes them, so that
// freeing their pipes and files is its work, not the parent's.
constexpr std::size_t kMostHandedBack = 96;
using RequestMessage = Message<Requests, kMostHandedBack>;

// Sends `requests` with as many of `handedBack` as go with one: how many went; nothing when the
// starter has gone. Only calls a signal handler may make.
std::optional<std::size_t> SendRequests(int socket, const Requests& requests,
                                        const std::vector<int>& handedBack) noexcept {
    RequestMessage sent;
    sent.body = requests;
    const std::size_t count = std::min(handedBack.size(), kMostHandedBack);
    if (!sent.Send(socket, handedBack.data(), count)) {
        return std::nullopt;
    }
    return count;
}

// The starter's side of SendRequests, the descriptors handed back closed: false once the parent
// has gone or closed the socket.
bool ReceiveRequests(int socket, Requests& requests) {
    RequestMessage received;
    std::array<int, kMostHandedBack> fds{};
    const int got = received.Receive(socket, true, fds);
    for (int& fd : fds) {
        CloseIfOpen(fd);
    }
    requests = received.body;
    requests.count = std::min<std::uint32_t>(requests.count, kRequestsPerMessage);
    return got > 0;
}

// A starter's answer: the child's id, its pid or the errno of the failure to start it negated,
// the size of its output pipe, and how many of the message's descriptors are the child's, in this
// order, the last where the system gives one.
struct Answer {
    long id = 0;
    long pid = 0;
    int pipeSize = 0;
    int fds = 0;
};
enum AnswerFd { kOutputFd, kErrorsFd, kExitFd, kAnswerFds };
constexpr std::size_t kAnswersPerMessage = 8;
struct Answers {
    std::uint32_t count = 0;
    bool cancelled = false;  // the last answer to a cancel: no request is left
    std::array<Answer, kAnswersPerMessage> answers{};
};
using AnswerMessage = Message<Answers, kAnswersPerMessage * kAnswerFds>;

}  // namespace

struct ChildProcesses::State {
    struct Child {
        long id = 0;
        std::size_t starter = 0;  // which starter forks it
        pid_t pid = 0;            // 0 until the starter has answered
        int unstarted = 0;        // the errno of the starter's failure to start it
        int output = -1;          // the end of its output pipe that the parent reads
        int errors = -1;          // the file that takes its standard error
        int exit = -1;            // readable once it has exited; -1 where the system gives none
        bool exited = false;      // seen so, to be waited for
        // Whether its output stays in its pipe, read only once it has ended; else it goes into
        // its file, made when the pipe first fills.
        bool inPipe = true;
        int pipeSize = 0;
        std::string path;  // of its file
        int file = -1;
        int lost = 0;  // the errno of the failure that lost its output
    };

    // A copy of the parent made before it grew, which forks children for it, so that the
    // parent's own memory is never copied. There are a few when many children run at once, as
    // one forks only so many a second. Each runs up to `places` children at once, forking the
    // next it was sent as one ends.
    struct Starter {
        int socket = -1;  // -1 once it has gone
        pid_t pid = -1;
        std::size_t places = 0;       // 0: a child is forked as soon as it is asked for
        std::size_t unanswered = 0;   // requests it has not answered yet, sent or not
        std::size_t children = 0;     // of its children, those not yet waited for
        std::vector<Request> unsent;  // requests kept to go with the next message
        std::uint32_t freed = 0;      // places to tell it of with the next message
        std::vector<int> spent;       // descriptors to hand back to it with the next message

        // The requests it has been sent and not answered yet.
        std::size_t Sent() const { return unanswered - unsent.size(); }
    };

    std::vector<Child> children;
    std::function<int(std::size_t)> work;
    std::vector<Starter> starters;
    long lastId = 0;
    // Where the pipes and the error files are read: one block for every child, made at its first
    // use and never cleared, so that a child's copy of the parent shares its pages untouched.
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
    // How many children's ends one wake of the waiting waits for, at most.
    std::size_t endsPerWake = 1;
    // Whether a child has ended since a starter was seen gone with children still to fork.
    bool endedAfterLoss = false;

    // What a starter holds beside its socket: the exit descriptors of its running children, by
    // which it sees a place come free, and the descriptors of the answers not yet sent.
    struct StarterPlaces {
        std::size_t places = 0;
        std::vector<pollfd> watched;  // the socket first, then the exit descriptors
        std::size_t unheard = 0;      // running children with no exit descriptor
        std::deque<Request> queued;
        AnswerMessage answers;
        std::size_t answerFds = 0;
        std::array<int, kAnswersPerMessage * kAnswerFds> fds{};

        bool Free() const { return places == 0 || watched.size() - 1 + unheard < places; }

        // Sends the answers gathered: false once the parent has gone.
        bool SendAnswers() {
            if (answers.body.count == 0 && !answers.body.cancelled) {
                return true;
            }
            const bool sent = answers.Send(watched[0].fd, fds.data(), answerFds);
            for (std::size_t i = 0; i < answerFds; ++i) {
                ::close(fds[i]);
            }
            answers.body = {};
            answerFds = 0;
            return sent;
        }
    };

    // A starter, with the stop signals held back: it forks the children it is asked for, each a
    // child of the parent, while it has a place for one, until the parent goes or closes the
    // socket. The child's pipe and error file are made here, so that the parent makes none.
    [[noreturn]] void RunStarter(int socket, pid_t parent, const sigset_t& mask,
                                 std::size_t places) {
        ForgetListedPaths();
        CloseIfOpen(wake[0]);
        CloseIfOpen(wake[1]);
        for (Starter& other : starters) {
            CloseIfOpen(other.socket);  // so that each starter sees its own socket close
        }
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent) {
            ::_exit(0);
        }
        StarterPlaces held;
        held.places = places;
        held.watched.push_back({socket, POLLIN, 0});
        for (;;) {
            while (!held.queued.empty() && held.Free()) {
                ForkQueued(held, parent, mask);
            }
            if (!held.SendAnswers()) {
                break;
            }
            if (::poll(held.watched.data(), held.watched.size(), -1) < 0) {
                if (errno == EINTR) {
                    continue;
                }
                break;
            }
            for (std::size_t i = held.watched.size() - 1; i > 0; --i) {
                if (held.watched[i].revents != 0) {
                    ::close(held.watched[i].fd);
                    held.watched.erase(held.watched.begin() + static_cast<std::ptrdiff_t>(i));
                }
            }
            Requests requests;
            if (held.watched[0].revents != 0 && !ReceiveRequests(socket, requests)) {
                break;
            }
            held.unheard -= std::min<std::size_t>(held.unheard, requests.freed);
            if (requests.cancel) {
                held.queued.clear();
                held.answers.body.cancelled = true;
            }
            held.queued.insert(held.queued.end(), requests.requests.begin(),
                               requests.requests.begin() + requests.count);
        }
        ::_exit(0);
    }

    // Forks the first child queued in `held`, its answer added to those to send; a full message
    // of answers is sent at once.
    void ForkQueued(StarterPlaces& held, pid_t parent, const sigset_t& mask) {
        const Request request = held.queued.front();
        held.queued.pop_front();
        std::array<int, kAnswerFds> fds = {-1, -1, -1};
        Answer answer = Fork(request, held, parent, mask, fds);
        answer.fds = answer.pid <= 0 ? 0 : fds[kExitFd] >= 0 ? kAnswerFds : kExitFd;
        for (int i = 0; i < kAnswerFds; ++i) {
            if (i < answer.fds && i != kExitFd) {
                held.fds[held.answerFds++] = fds[i];
            } else if (i == kExitFd && i < answer.fds) {
                // Its own copy goes with the answer; this one tells of the place coming free.
                held.fds[held.answerFds++] = ::dup(fds[i]);
                held.watched.push_back({fds[i], POLLIN, 0});
            } else {
                CloseIfOpen(fds[i]);
            }
        }
        if (answer.pid > 0 && answer.fds < kAnswerFds) {
            ++held.unheard;
        }
        if (answer.fds == kAnswerFds && held.fds[held.answerFds - 1] < 0) {
            --held.answerFds;  // no copy to send: the parent asks the system instead
            answer.fds = kExitFd;
        }
        held.answers.body.answers[held.answers.body.count++] = answer;
        if (held.answers.body.count == kAnswersPerMessage) {
            held.SendAnswers();
        }
    }

    // The starter's child for `request`, its descriptors for the parent in `fds`.
    Answer Fork(const Request& request, const StarterPlaces& held, pid_t parent,
                const sigset_t& mask, std::array<int, kAnswerFds>& fds) {
        Answer answer;
        answer.id = request.id;
        std::array<int, 2> output = {-1, -1};
        if ((fds[kErrorsFd] = ::memfd_create("errors", MFD_CLOEXEC)) < 0 ||
            ::pipe2(output.data(), O_CLOEXEC) != 0) {
            answer.pid = -errno;
            return answer;
        }
#ifdef F_SETPIPE_SZ
        // A block of its output at a time rather than the system's 64 KiB: a sixteenth of the
        // switches between the two (a system that refuses keeps its size).
        ::fcntl(output[1], F_SETPIPE_SZ, static_cast<int>(kPipeBytes));
#endif
        answer.pipeSize = ::fcntl(output[0], F_GETPIPE_SZ);
        fds[kOutputFd] = output[0];
        const pid_t pid = ForkSibling(fds[kExitFd]);
        if (pid == 0) {
            // The child keeps nothing of the starter's.
            for (const pollfd& watched : held.watched) {
                ::close(watched.fd);
            }
            for (std::size_t i = 0; i < held.answerFds; ++i) {
                ::close(held.fds[i]);
            }
            ::close(output[0]);
            RunChild(request.index, parent, mask, output[1], fds[kErrorsFd]);
        }
        answer.pid = pid < 0 ? -errno : pid;
        ::close(output[1]);
        return answer;
    }

    // Makes `count` starters, sharing `together` places between them (0: no bound); where none
    // can be made, no child can be started.
    void MakeStarters(std::size_t count, std::size_t together) {
        for (std::size_t made = 0; made < count; ++made) {
            const std::size_t places =
                together == 0 ? 0 : together / count + (made < together % count ? 1 : 0);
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
                RunStarter(ends[1], parent, mask, places);
            }
            ::sigprocmask(SIG_SETMASK, &mask, nullptr);
            ::close(ends[1]);
            if (pid < 0) {
                ::close(ends[0]);
                return;
            }
            Starter& starter = starters.emplace_back();
            starter.socket = ends[0];
            starter.pid = pid;
            starter.places = places;
        }
    }

    // The starter with the fewest children for its places, -1 when one has gone: none is started
    // from then on.
    int LeastBusyStarter() const {
        int least = -1;
        for (std::size_t i = 0; i < starters.size(); ++i) {
            if (starters[i].socket < 0) {
                return -1;
            }
            const Starter& other = starters[static_cast<std::size_t>(std::max(least, 0))];
            if (least < 0 || starters[i].children * std::max<std::size_t>(other.places, 1) <
                                 other.children * std::max<std::size_t>(starters[i].places, 1)) {
                least = static_cast<int>(i);
            }
        }
        return least;
    }

    bool AnyStarterGone() const {
        return starters.empty() || LeastBusyStarter() < 0;
    }

    // Whether a starter has gone before it answered every request.
    bool OwingStarterGone() const {
        return std::any_of(starters.begin(), starters.end(), [](const Starter& starter) {
            return starter.socket < 0 && starter.unanswered > 0;
        });
    }

    // Whether the requests kept for `starter` go now: it holds no more than two rounds of its
    // places and might run out before the waiting next wakes, or it has places to be told of, or
    // they fill a message.
    static bool SendsNow(const Starter& starter) {
        return starter.places == 0 || starter.freed > 0 ||
               starter.unsent.size() >= kRequestsPerMessage || starter.Sent() <= 2 * starter.places;
    }

    // Sends what is kept for `starter`, with the descriptors to hand back and the places come
    // free, as one message, or one saying `cancel`: false, the starter waited for, when it has
    // gone. Only calls a signal handler may make when `cancel`.
    static bool SendToStarter(Starter& starter, bool cancel) noexcept {
        Requests requests;
        requests.cancel = cancel;
        if (!cancel) {
            requests.freed = starter.freed;
            requests.count =
                static_cast<std::uint32_t>(std::min(starter.unsent.size(), kRequestsPerMessage));
            std::copy_n(starter.unsent.begin(), requests.count, requests.requests.begin());
        }
        const std::optional<std::size_t> handedBack =
            starter.socket < 0 ? std::nullopt
                               : SendRequests(starter.socket, requests, starter.spent);
        if (!handedBack) {
            EndStarter(starter);
            return false;
        }
        // The starter holds them now: closing them here only lets go of them.
        for (std::size_t i = 0; i < *handedBack; ++i) {
            ::close(starter.spent[i]);
        }
        starter.spent.erase(starter.spent.begin(),
                            starter.spent.begin() + static_cast<std::ptrdiff_t>(*handedBack));
        if (!cancel) {
            starter.unsent.erase(starter.unsent.begin(), starter.unsent.begin() + requests.count);
            starter.freed = 0;
        }
        return true;
    }

    // Sends `starter` what is kept for it when it is time to.
    static void SendKeptRequests(Starter& starter) {
        while ((!starter.unsent.empty() || starter.freed > 0) && starter.socket >= 0 &&
               SendsNow(starter) && SendToStarter(starter, false)) {
        }
    }

    // Lets go of `fd`: by handing it back to `starter` with its next message, or at once when
    // that starter has gone.
    static void HandBack(Starter& starter, int& fd) {
        if (fd >= 0 && starter.socket >= 0) {
            starter.spent.push_back(fd);
            fd = -1;
        }
        CloseIfOpen(fd);
    }

    // Takes the answers `starter` has sent in one message, waiting for them when `wait`: false
    // when none is there yet, or the starter has gone. `cancelled`: set when they end the answers
    // to a cancel. Only calls a signal handler may make.
    bool TakeAnswers(Starter& starter, bool wait, bool* cancelled = nullptr) noexcept {
        AnswerMessage received;
        std::array<int, kAnswersPerMessage * kAnswerFds> fds{};
        const int got = received.Receive(starter.socket, wait, fds);
        const Answers& answers = received.body;
        if (got <= 0 || answers.count > kAnswersPerMessage ||
            (answers.count == 0 && !answers.cancelled)) {
            if (got != 0) {
                for (int& fd : fds) {
                    CloseIfOpen(fd);
                }
                EndStarter(starter);
            }
            return false;
        }
        std::size_t at = 0;
        for (std::size_t i = 0; i < answers.count; ++i) {
            std::array<int, kAnswerFds> own = {-1, -1, -1};
            for (int fd = 0; fd < answers.answers[i].fds && at < fds.size(); ++fd) {
                own[static_cast<std::size_t>(fd)] = fds[at++];
            }
            TakeAnswer(starter, answers.answers[i], own);
        }
        if (answers.cancelled) {
            starter.unanswered = starter.unsent.size();
        }
        if (cancelled != nullptr) {
            *cancelled = answers.cancelled;
        }
        return true;
    }

    // Takes one answer of `starter`, `fds` the descriptors that came with it. Only calls a signal
    // handler may make.
    void TakeAnswer(Starter& starter, Answer answer, std::array<int, kAnswerFds>& fds) noexcept {
        starter.unanswered -= std::min<std::size_t>(starter.unanswered, 1);
        Child* child = nullptr;
        for (Child& one : children) {
            child = one.id == answer.id ? &one : child;
        }
        if (child != nullptr && answer.pid > 0 && (fds[kOutputFd] < 0 || fds[kErrorsFd] < 0)) {
            // This process could take no more descriptors: the child cannot be heard.
            ::kill(static_cast<pid_t>(answer.pid), SIGKILL);
            int status = 0;
            WaitForExit(static_cast<pid_t>(answer.pid), status);
            answer.pid = -EMFILE;
        }
        if (child == nullptr || answer.pid < 0) {
            for (int& fd : fds) {
                CloseIfOpen(fd);
            }
            if (child != nullptr) {
                child->unstarted = static_cast<int>(-answer.pid);
            }
            return;
        }
        child->pid = static_cast<pid_t>(answer.pid);
        child->output = fds[kOutputFd];
        child->errors = fds[kErrorsFd];
        child->exit = fds[kExitFd];
        child->pipeSize = answer.pipeSize;
    }

    // Drops every request no starter has forked yet, and takes every answer still to come, so
    // that each child started is known by its id. Only calls a signal handler may make.
    void CancelQueued() noexcept {
        for (Starter& starter : starters) {
            if (starter.socket < 0 || starter.Sent() == 0 || !SendToStarter(starter, true)) {
                continue;
            }
            for (bool cancelled = false; !cancelled && TakeAnswers(starter, true, &cancelled);) {
            }
        }
    }

    static void EndStarter(Starter& starter) noexcept {
        for (int& fd : starter.spent) {
            CloseIfOpen(fd);
        }
        starter.spent.clear();
        CloseIfOpen(starter.socket);
        if (starter.pid > 0) {
            int status = 0;
            WaitForExit(starter.pid, status);
            starter.pid = -1;
        }
    }

    // What the child does before its work: the handlers of the parent undone, its streams into
    // its pipe and its error file.
    [[noreturn]] void RunChild(std::size_t index, pid_t parent, const sigset_t& mask, int output,
                               int errors) {
        for (std::size_t i = 0; i < kStopSignals.size(); ++i) {
            if (caught[i]) {
                ::sigaction(kStopSignals[i], &before[i], nullptr);
            }
        }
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

    char* Block() {
        if (!block) {
            block = std::make_unique_for_overwrite<char[]>(kPipeBytes);
        }
        return block.get();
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

    // Takes what is there from the output pipe of `child` into its file; the pipe is closed at
    // its end.
    void Read(Child& child) {
        if (child.lost == 0 && movesOutput && Move(child)) {
            return;
        }
        const ssize_t n = ::read(child.output, Block(), kPipeBytes);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) {
            return;
        }
        if (n <= 0) {
            if (n < 0) {
                Lose(child, errno);
            }
            CloseIfOpen(child.output);
            return;
        }
        if (child.lost == 0 &&
            !WriteWhole(child.file, std::string_view(Block(), static_cast<std::size_t>(n)))) {
            Lose(child, errno);
        }
    }

    // What the ended child wrote to standard error.
    std::string TakeErrors(const Child& child) {
        std::string text;
        std::int64_t offset = 0;
        for (std::optional<std::size_t> got;
             child.errors >= 0 && (got = ReadSomeAt(child.errors, Block(), kPipeBytes, offset)) &&
             *got > 0;
             offset += static_cast<std::int64_t>(*got)) {
            text.append(Block(), *got);
        }
        return text;
    }

    // The child's output cannot be kept: the child is ended, what it writes from now on read and
    // dropped, and what was kept gives its room back at once.
    static void Lose(Child& child, int error) {
        if (child.lost == 0) {
            child.lost = error;
            if (child.pid > 0) {
                ::kill(child.pid, SIGKILL);
            }
            if (child.file >= 0 && ::ftruncate(child.file, 0) != 0) {
                // the room comes back when the file is removed
            }
        }
    }

    // Whether the output pipe of `child` is half full or more: its output goes to its file then,
    // before the child waits for room.
    static bool PipeFull(const Child& child) {
        int held = 0;
        if (::ioctl(child.output, FIONREAD, &held) != 0) {
            return true;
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
        Read(child);
    }

    // Whether the child has exited, to be waited for now. Where the system gives no descriptor
    // for its exit, it is asked each time.
    static bool HasExited(Child& child) {
        if (child.pid > 0 && !child.exited && child.exit < 0) {
            siginfo_t info{};
            const int checked =
                ::waitid(P_PID, static_cast<id_t>(child.pid), &info, WEXITED | WNOHANG | WNOWAIT);
            child.exited = checked != 0 || info.si_pid != 0;
        }
        return child.exited;
    }

    // How the child ended; its output left in its pipe, for the caller, when `keepPipe` and it
    // all fitted there.
    ChildEnd Reap(std::size_t index, bool keepPipe) {
        Child& child = children[index];
        int status = 0;
        if (child.unstarted == 0) {
            WaitForExit(child.pid, status);
        }
        ChildEnd end;
        if (child.inPipe && child.lost == 0 && child.unstarted == 0 && keepPipe) {
            end.pipe = child.output;
            child.output = -1;
            if (int held = 0; ::ioctl(end.pipe, FIONREAD, &held) == 0) {
                end.pipeBytes = held;
            }
        }
        if (child.inPipe && child.output >= 0 && child.unstarted == 0) {
            Spill(child);
        }
        while (child.output >= 0) {
            Read(child);  // the child has gone: the pipe ends
        }
        end.errors = TakeErrors(child);
        Starter& starter = starters[child.starter];
        if (child.pid > 0 && child.exit < 0 && starter.places > 0) {
            ++starter.freed;  // its starter cannot see it end
        }
        HandBack(starter, child.errors);
        HandBack(starter, child.exit);
        if (child.file >= 0 && ::close(child.file) != 0 && child.lost == 0) {
            child.lost = errno;
        }
        end.id = child.id;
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
        --starter.children;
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
    state.CancelQueued();
    EndChildren(state.children);
    for (std::size_t i = 0; i < kStopSignals.size(); ++i) {
        if (kStopSignals[i] == signal && state.caught[i]) {
            ::sigaction(signal, &state.before[i], nullptr);
        }
    }
    ::raise(signal);
}

}  // namespace

ChildProcesses::ChildProcesses(bool watchStandardOutput, std::function<int(std::size_t)> work,
                               std::size_t together)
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
    // Half of those run at once: the other half still runs while the waiting takes the ends.
    state.endsPerWake = std::max<std::size_t>(together / 2, 1);
    state.MakeStarters(
        (std::max<std::size_t>(together, 1) + kChildrenPerStarter - 1) / kChildrenPerStarter,
        together);
}

ChildProcesses::~ChildProcesses() {
    EndAll();
    State& state = *state_;
    for (std::size_t i = 0; i < kStopSignals.size(); ++i) {
        if (state.caught[i]) {
            ::sigaction(kStopSignals[i], &state.before[i], nullptr);
        }
    }
    for (State::Starter& starter : state.starters) {
        State::EndStarter(starter);
    }
    wakeWriter = -1;
    handledState = nullptr;
    CloseIfOpen(state.wake[0]);
    CloseIfOpen(state.wake[1]);
}

long ChildProcesses::Start(std::size_t index, const std::string& output) {
    State& state = *state_;
    const int chosen = state.LeastBusyStarter();
    if (chosen < 0) {
        errno = ECHILD;
        return -1;
    }
    State::Starter& starter = state.starters[static_cast<std::size_t>(chosen)];
    const long id = ++state.lastId;
    starter.unsent.push_back({index, id});
    ++starter.unanswered;
    ++starter.children;
    State::Child& child = state.children.emplace_back();
    child.id = id;
    child.starter = static_cast<std::size_t>(chosen);
    child.path = output;
    state.SendKeptRequests(starter);
    return child.id;
}

bool ChildProcesses::StarterEnded() const {
    return state_->AnyStarterGone();
}

ChildEnd ChildProcesses::WaitForOne(bool mayKeepPipe) {
    State& state = *state_;
    std::vector<pollfd> polled;
    for (;;) {
        if (stopSignal != 0) {
            return {};
        }
        const bool owingGone = state.OwingStarterGone();
        for (State::Starter& starter : state.starters) {
            if (!owingGone) {
                State::SendKeptRequests(starter);
            }
        }
        if (owingGone) {
            state.CancelQueued();  // no child is started from then on
        }
        // Every child seen to end at the last look is taken before the next.
        for (std::size_t i = 0; i < state.children.size(); ++i) {
            State::Child& child = state.children[i];
            if (child.unstarted != 0 || State::HasExited(child)) {
                state.endedAfterLoss = state.endedAfterLoss || owingGone;
                return state.Reap(i, mayKeepPipe);
            }
        }
        // Once a starter has gone with children still to fork, the waiting stops where a start
        // would have failed: at the next end, or at once when no child is left running.
        const bool anyRunning =
            std::any_of(state.children.begin(), state.children.end(),
                        [](const State::Child& child) { return child.pid > 0; });
        if (state.children.empty() || (owingGone && (state.endedAfterLoss || !anyRunning))) {
            return {};
        }
        polled.clear();
        polled.push_back({state.wake[0], POLLIN, 0});
        // A pipe whose reader has gone shows an error to its writer, without a write.
        polled.push_back({state.watchOutput ? STDOUT_FILENO : -1, 0, 0});
        // While a few children run whose ends wake the waiting, the starters' answers are taken
        // each time it wakes, rather than waking it themselves: fewer wakes. A starter's socket
        // tells of its end either way.
        const auto heard = std::count_if(
            state.children.begin(), state.children.end(),
            [](const State::Child& child) { return child.exit >= 0 && !child.exited; });
        const bool awaitAnswers = heard < kHeardForAnswers;
        bool looked = false;  // whether a child or an answer is to be looked at before long
        for (const State::Starter& starter : state.starters) {
            const bool awaited = awaitAnswers && starter.Sent() > 0;
            looked = looked || (!awaitAnswers && starter.Sent() > 0);
            polled.push_back({starter.socket, static_cast<short>(awaited ? POLLIN : 0), 0});
        }
        // The waiting sleeps until several children have ended, the last of them the one whose
        // end it hears for: their starters fork the next ones meanwhile, and each wake takes
        // several ends. The others are looked at as it wakes, and before long.
        const auto awaitedEnd = std::min(heard, static_cast<std::ptrdiff_t>(state.endsPerWake));
        looked = looked || awaitedEnd > 1;
        std::ptrdiff_t heardBefore = 0;
        const std::size_t first = polled.size();
        for (const State::Child& child : state.children) {
            looked =
                looked || (child.inPipe && child.output >= 0) || (child.pid > 0 && child.exit < 0);
            polled.push_back({child.inPipe ? -1 : child.output, POLLIN, 0});
            const bool awaited = child.exit >= 0 && !child.exited && ++heardBefore == awaitedEnd;
            polled.push_back({child.exited ? -1 : child.exit,
                              static_cast<short>(awaited || awaitedEnd <= 1 ? POLLIN : 0), 0});
        }
        const int timeout = looked ? static_cast<int>(kFullPipeCheck.count()) : -1;
        int polledEnds = ::poll(polled.data(), polled.size(), timeout);
        if (polledEnds >= 0 && awaitedEnd > 1) {
            for (std::size_t i = first + 1; i < polled.size(); i += 2) {
                polled[i].events = POLLIN;
            }
            polledEnds = ::poll(polled.data(), polled.size(), 0);
        }
        if (polledEnds < 0) {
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
        const auto now = std::chrono::steady_clock::now();
        const bool checkPipes = now - state.pipesChecked >= kFullPipeCheck;
        state.pipesChecked = checkPipes ? now : state.pipesChecked;
        for (std::size_t i = 0; i < state.children.size(); ++i) {
            State::Child& child = state.children[i];
            if (polled[first + 2 * i].revents != 0) {
                state.Read(child);
            }
            child.exited = child.exited || polled[first + 2 * i + 1].revents != 0;
            if (checkPipes && child.inPipe && child.output >= 0 && State::PipeFull(child)) {
                state.Spill(child);
            }
        }
        // Every answer waiting is taken at once.
        for (std::size_t s = 0; s < state.starters.size(); ++s) {
            State::Starter& starter = state.starters[s];
            if (polled[2 + s].revents != 0 && starter.Sent() == 0) {
                State::EndStarter(starter);
            }
            while ((!awaitAnswers || polled[2 + s].revents != 0) && starter.Sent() > 0 &&
                   state.TakeAnswers(starter, false)) {
            }
        }
    }
}

void ChildProcesses::Release(int pipe) {
    for (State::Starter& starter : state_->starters) {
        if (starter.socket >= 0) {
            State::HandBack(starter, pipe);
            return;
        }
    }
    CloseIfOpen(pipe);
}

void ChildProcesses::EndAll() {
    State& state = *state_;
    state.CancelQueued();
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
    for (State::Starter& starter : state.starters) {
        starter.unanswered = 0;
        starter.children = 0;
        starter.unsent.clear();
        starter.freed = 0;
    }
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
