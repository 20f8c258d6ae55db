#include "platform/InterruptCleanup.h"

#include <io.h>
#include <windows.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/Utf8Path.h"
#include "platform/windows/WideText.h"

namespace ecr {
namespace {

void RemoveEveryListed() noexcept {
    RemoveListedPaths([](const char* path) { ::DeleteFileW(Widened(path).c_str()); },
                      [](const char* path) {
                          std::error_code error;
                          std::filesystem::remove_all(PathFromUtf8(path), error);
                      });
}

// Runs on a thread of its own: the files go, and the next handler, the system's, ends the
// program.
BOOL WINAPI RemoveListedAndEnd(DWORD event) {
    if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT || event == CTRL_CLOSE_EVENT ||
        event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT) {
        RemoveEveryListed();
    }
    return FALSE;
}

}  // namespace

void InstallInterruptCleanup() {
    ::SetConsoleCtrlHandler(RemoveListedAndEnd, TRUE);
}

void EndIfOutputPipeClosed() {
    // The C library reports a write to a pipe without a reader as EPIPE or as EINVAL; the
    // system's code that it keeps (_doserrno), or the thread's last error, names the cause: the
    // pipe being closed or broken, or, under Wine, the end of the file. Wine may keep no code at
    // all: EINVAL from a write onto a pipe has no other cause.
    const auto closedPipe = [](unsigned long code) {
        return code == ERROR_NO_DATA || code == ERROR_BROKEN_PIPE ||
               code == ERROR_PIPE_NOT_CONNECTED || code == ERROR_HANDLE_EOF;
    };
    const auto ontoPipe = [] {
        const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(1));
        return handle != INVALID_HANDLE_VALUE && ::GetFileType(handle) == FILE_TYPE_PIPE;
    };
    const bool readerGone =
        errno == EPIPE ||
        (errno == EINVAL && (closedPipe(_doserrno) || closedPipe(::GetLastError()) || ontoPipe()));
    if (!readerGone) {
        return;
    }
    RemoveEveryListed();
    std::_Exit(141);  // what a POSIX shell shows for a program that SIGPIPE ended
}

}  // namespace ecr
