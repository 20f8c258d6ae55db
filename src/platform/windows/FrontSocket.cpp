#include "platform/FrontSocket.h"

#include <windows.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/windows/WideText.h"

// The pipe takes one connection at a time: a connection sets the event; taking the request hangs
// up and waits for the next one. The pipe is made first by its listener (a leftover of a run that
// ended is gone with its process), and refuses callers from other machines.
namespace ecr {
namespace {

// How long a caller that has connected is given to name itself.
constexpr ULONGLONG kNameWaitMilliseconds = 200;
// Room for a caller's name, so that writing it does not wait for the listener to read.
constexpr DWORD kInBufferSize = 4096;

struct Listener {
    HANDLE pipe = INVALID_HANDLE_VALUE;
    HANDLE event = nullptr;
    OVERLAPPED overlapped{};
};

// The listeners by number; a program has one.
std::vector<std::unique_ptr<Listener>>& Listeners() {
    static std::vector<std::unique_ptr<Listener>> listeners;
    return listeners;
}

Listener* ListenerOf(int listening) {
    std::vector<std::unique_ptr<Listener>>& listeners = Listeners();
    if (listening < 0 || static_cast<std::size_t>(listening) >= listeners.size()) {
        return nullptr;
    }
    return listeners[static_cast<std::size_t>(listening)].get();
}

// Waits for the next caller; the event is set when one has come (or is there already).
bool AwaitCaller(Listener& listener) {
    ::ResetEvent(listener.event);
    listener.overlapped = OVERLAPPED{};
    listener.overlapped.hEvent = listener.event;
    if (::ConnectNamedPipe(listener.pipe, &listener.overlapped) != 0) {
        return true;
    }
    switch (::GetLastError()) {
        case ERROR_IO_PENDING:
            return true;
        case ERROR_PIPE_CONNECTED:
            ::SetEvent(listener.event);
            return true;
        default:
            return false;
    }
}

// What a caller that has connected writes, up to kAskerNameLimit bytes, until it hangs up or a
// moment has passed.
std::string AskerName(const Listener& listener) {
    std::string asker(kAskerNameLimit, '\0');
    std::size_t taken = 0;
    const ULONGLONG until = ::GetTickCount64() + kNameWaitMilliseconds;
    OVERLAPPED read{};
    read.hEvent = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    while (taken < asker.size() && read.hEvent != nullptr) {
        DWORD available = 0;
        if (::PeekNamedPipe(listener.pipe, nullptr, 0, nullptr, &available, nullptr) == 0) {
            break;  // the caller has hung up and all it wrote is taken
        }
        if (available == 0) {
            if (::GetTickCount64() >= until) {
                break;
            }
            ::Sleep(5);
            continue;
        }
        DWORD got = 0;
        const DWORD wanted =
            static_cast<DWORD>(std::min<std::size_t>(available, asker.size() - taken));
        if (::ReadFile(listener.pipe, asker.data() + taken, wanted, nullptr, &read) == 0 &&
            ::GetLastError() != ERROR_IO_PENDING) {
            break;
        }
        if (::GetOverlappedResult(listener.pipe, &read, &got, TRUE) == 0 || got == 0) {
            break;
        }
        taken += got;
    }
    if (read.hEvent != nullptr) {
        ::CloseHandle(read.hEvent);
    }
    asker.resize(taken);
    return asker;
}

void Close(Listener& listener) {
    if (listener.pipe != INVALID_HANDLE_VALUE) {
        ::CancelIo(listener.pipe);
        ::CloseHandle(listener.pipe);
    }
    if (listener.event != nullptr) {
        ::CloseHandle(listener.event);
    }
}

}  // namespace

std::string FrontRequestAddress(std::string_view lockName) {
    DWORD session = 0;
    ::ProcessIdToSessionId(::GetCurrentProcessId(), &session);
    return "\\\\.\\pipe\\" + std::string(lockName) + ".front." + std::to_string(session);
}

int ListenForFrontRequests(const std::string& address) {
    if (address.empty()) {
        return -1;
    }
    auto listener = std::make_unique<Listener>();
    listener->pipe = ::CreateNamedPipeW(
        Widened(address).c_str(),
        PIPE_ACCESS_INBOUND | FILE_FLAG_OVERLAPPED | FILE_FLAG_FIRST_PIPE_INSTANCE,
        PIPE_TYPE_BYTE | PIPE_REJECT_REMOTE_CLIENTS, 1, 0, kInBufferSize, 0, nullptr);
    listener->event = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (listener->pipe == INVALID_HANDLE_VALUE || listener->event == nullptr ||
        !AwaitCaller(*listener)) {
        Close(*listener);
        return -1;
    }
    Listeners().push_back(std::move(listener));
    return static_cast<int>(Listeners().size() - 1);
}

std::intptr_t FrontRequestSignal(int listening) {
    const Listener* listener = ListenerOf(listening);
    return listener != nullptr ? reinterpret_cast<std::intptr_t>(listener->event) : 0;
}

std::optional<std::string> TakeFrontRequest(int listening) {
    Listener* listener = ListenerOf(listening);
    if (listener == nullptr || ::WaitForSingleObject(listener->event, 0) != WAIT_OBJECT_0) {
        return std::nullopt;
    }
    std::string asker = AskerName(*listener);
    ::DisconnectNamedPipe(listener->pipe);
    static_cast<void>(AwaitCaller(*listener));
    return asker;
}

void StopFrontRequests(int listening, const std::string&) {
    if (Listener* listener = ListenerOf(listening)) {
        Close(*listener);
        Listeners()[static_cast<std::size_t>(listening)].reset();
    }
}

bool AskToComeToFront(const std::string& address, std::string_view asker) {
    if (address.empty()) {
        return false;
    }
    // The program that was started last may hand the foreground on; the one that is asked takes
    // it when it raises its window.
    ::AllowSetForegroundWindow(ASFW_ANY);
    const HANDLE pipe = ::CreateFileW(Widened(address).c_str(), GENERIC_WRITE, 0, nullptr,
                                      OPEN_EXISTING, 0, nullptr);
    if (pipe == INVALID_HANDLE_VALUE) {
        return ::GetLastError() == ERROR_PIPE_BUSY;  // another request is being answered
    }
    // The name is a courtesy: a request that cannot send it still brings the window up.
    const std::string_view name = asker.substr(0, kAskerNameLimit);
    DWORD written = 0;
    static_cast<void>(
        ::WriteFile(pipe, name.data(), static_cast<DWORD>(name.size()), &written, nullptr));
    ::CloseHandle(pipe);
    return true;
}

}  // namespace ecr
