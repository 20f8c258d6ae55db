#include <unistd.h>

#include <csignal>

#include "platform/InterruptCleanup.h"

namespace ecr {
namespace {

extern "C" void RemoveListedAndEnd(int signal) {
    // Files first, then the folders they were in; each call fails harmlessly on the other kind.
    ForEachListedPath([](const char* path) { ::unlink(path); });
    ForEachListedPath([](const char* path) { ::rmdir(path); });
    // Blocked while this runs, the signal raised again ends the program once the handler returns.
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    ::sigaction(signal, &byDefault, nullptr);
    ::raise(signal);
}

}  // namespace

void InstallInterruptCleanup() {
    for (const int signal : {SIGINT, SIGTERM}) {
        struct sigaction current {};
        if (::sigaction(signal, nullptr, &current) != 0 ||
            ((current.sa_flags & SA_SIGINFO) == 0 && current.sa_handler == SIG_IGN)) {
            continue;
        }
        struct sigaction action {};
        action.sa_handler = RemoveListedAndEnd;
        sigemptyset(&action.sa_mask);
        sigaddset(&action.sa_mask, SIGINT);
        sigaddset(&action.sa_mask, SIGTERM);
        ::sigaction(signal, &action, nullptr);
    }
}

}  // namespace ecr
