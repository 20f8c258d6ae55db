#include "platform/InstanceLock.h"

#include <windows.h>

#include "platform/windows/WideText.h"

// On Windows the marker is the named mutex of the suite ("VIEWERSET"), held by the process until
// it ends: the mutex exists already when another program of the suite runs.
namespace ecr {

std::optional<std::string> UserRuntimeFolder() {
    wchar_t temporary[MAX_PATH + 1];
    DWORD length = ::GetTempPathW(MAX_PATH + 1, temporary);
    if (length == 0 || length > MAX_PATH) {
        return std::nullopt;
    }
    while (length > 3 && temporary[length - 1] == L'\\') {
        --length;  // "C:\Users\me\Temp" without its last separator; "C:\" stays whole
    }
    return Narrowed(std::wstring_view(temporary, length));
}

InstanceLock ClaimInstanceLock(std::string_view name) {
    if (name.empty() || name.find_first_of("\\/") != std::string_view::npos) {
        return InstanceLock::Unavailable;
    }
    const HANDLE mutex = ::CreateMutexW(nullptr, FALSE, Widened(name).c_str());
    if (mutex == nullptr) {
        return InstanceLock::Unavailable;
    }
    if (::GetLastError() == ERROR_ALREADY_EXISTS) {
        ::CloseHandle(mutex);
        return InstanceLock::HeldElsewhere;
    }
    return InstanceLock::Acquired;  // the handle stays open until the process ends
}

}  // namespace ecr
