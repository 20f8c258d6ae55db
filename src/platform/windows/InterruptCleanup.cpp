#include "platform/InterruptCleanup.h"

#include <windows.h>

#include "platform/windows/WideText.h"

namespace ecr {
namespace {

// Runs on a thread of its own: the files go, and the next handler, the system's, ends the
// program.
BOOL WINAPI RemoveListedAndEnd(DWORD event) {
    if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT || event == CTRL_CLOSE_EVENT) {
        ForEachListedFile([](const char* path) { ::DeleteFileW(Widened(path).c_str()); });
    }
    return FALSE;
}

}  // namespace

void InstallInterruptCleanup() {
    ::SetConsoleCtrlHandler(RemoveListedAndEnd, TRUE);
}

}  // namespace ecr
