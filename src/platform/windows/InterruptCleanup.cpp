#include "platform/InterruptCleanup.h"

#include <windows.h>

#include "platform/windows/WideText.h"

namespace ecr {
namespace {

// Runs on a thread of its own: the files go, and the next handler, the system's, ends the
// program.
BOOL WINAPI RemoveListedAndEnd(DWORD event) {
    if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT || event == CTRL_CLOSE_EVENT) {
        // Files first, then the folders they were in; each call fails harmlessly on the other kind.
        ForEachListedPath([](const char* path) { ::DeleteFileW(Widened(path).c_str()); });
        ForEachListedPath([](const char* path) { ::RemoveDirectoryW(Widened(path).c_str()); });
    }
    return FALSE;
}

}  // namespace

void InstallInterruptCleanup() {
    ::SetConsoleCtrlHandler(RemoveListedAndEnd, TRUE);
}

}  // namespace ecr
