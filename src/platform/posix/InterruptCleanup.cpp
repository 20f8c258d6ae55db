#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "platform/InterruptCleanup.h"

namespace ecr {
namespace {

constexpr int kHandledSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};

// The levels of folders below a listed folder that are emptied too.
constexpr int kFolderDepth = 2;
// Passes over a folder's entries, each after one that removed something: the entries are read
// afresh after removals, and a process still writing there cannot keep the walk going for ever.
constexpr int kFolderPasses = 16;

void EmptyFolder(int folder, int depth) noexcept;

// Removes the entry `name` of the open folder `folder`, a folder with what it holds; whether it
// went.
bool RemoveEntry(int folder, const char* name, unsigned char type, int depth) noexcept {
    if (type != DT_DIR && ::unlinkat(folder, name, 0) == 0) {
        return true;
    }
    if (depth == 0 || (type != DT_DIR && errno != EISDIR)) {
        return false;
    }
    const int inner = ::openat(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (inner >= 0) {
        EmptyFolder(inner, depth - 1);
        ::close(inner);
    }
    return ::unlinkat(folder, name, AT_REMOVEDIR) == 0;
}

// Removes what the open folder `folder` holds, its folders `depth` levels down. Only calls that
// are safe in a signal handler: the entries are read into a buffer on the stack.
void EmptyFolder(int folder, int depth) noexcept {
    alignas(dirent64) char buffer[2048];
    for (int pass = 0; pass < kFolderPasses; ++pass) {
        bool removed = false;
        if (::lseek(folder, 0, SEEK_SET) != 0) {
            return;
        }
        for (;;) {
            const ssize_t got = ::getdents64(folder, buffer, sizeof buffer);
            if (got <= 0) {
                break;
            }
            for (ssize_t at = 0; at < got;) {
                const auto* entry = reinterpret_cast<const dirent64*>(buffer + at);
                at += entry->d_reclen;
                const char* name = entry->d_name;
                const bool dots =
                    name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
                if (!dots && RemoveEntry(folder, name, entry->d_type, depth)) {
                    removed = true;
                }
            }
        }
        if (!removed) {
            return;
        }
    }
}

void RemoveFolder(const char* path) noexcept {
    const int folder = ::open(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder >= 0) {
        EmptyFolder(folder, kFolderDepth);
        ::close(folder);
    }
    ::rmdir(path);
}

void RemoveEveryListed() noexcept {
    RemoveListedPaths([](const char* path) { ::unlink(path); }, RemoveFolder);
}

extern "C" void RemoveListedAndEnd(int signal) {
    const int savedErrno = errno;
    RemoveEveryListed();
    // Blocked while this runs, the signal raised again ends the program once the handler returns.
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    ::sigaction(signal, &byDefault, nullptr);
    ::raise(signal);
    errno = savedErrno;
}

extern "C" void ForgetInChild() {
    ForgetListedPaths();
}

}  // namespace

void InstallInterruptCleanup() {
    static const bool forgottenInChildren = ::pthread_atfork(nullptr, nullptr, ForgetInChild) == 0;
    static_cast<void>(forgottenInChildren);
    for (const int signal : kHandledSignals) {
        struct sigaction current {};
        if (::sigaction(signal, nullptr, &current) != 0 ||
            ((current.sa_flags & SA_SIGINFO) == 0 && current.sa_handler == SIG_IGN)) {
            continue;
        }
        struct sigaction action {};
        action.sa_handler = RemoveListedAndEnd;
        sigemptyset(&action.sa_mask);
        for (const int blocked : kHandledSignals) {
            sigaddset(&action.sa_mask, blocked);
        }
        ::sigaction(signal, &action, nullptr);
    }
}

void EndIfOutputPipeClosed() {
    if (errno != EPIPE) {
        return;
    }
    // SIGPIPE came first unless it is ignored; ignored, the program ends with the status a shell
    // shows for it.
    RemoveEveryListed();
    ::_exit(128 + SIGPIPE);
}

}  // namespace ecr
