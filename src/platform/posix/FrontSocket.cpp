#include "platform/FrontSocket.h"

#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "platform/InstanceLock.h"

namespace ecr {
namespace {

constexpr suseconds_t kNameWaitMicroseconds = 200'000;

std::optional<sockaddr_un> AddressOf(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path needs room for its terminating zero: with a 108-byte sun_path, 107 characters is
    // the longest accepted.
    if (path.empty() || path.size() >= sizeof(address.sun_path)) {
        return std::nullopt;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return address;
}

const sockaddr* Generic(const sockaddr_un& address) {
    return reinterpret_cast<const sockaddr*>(&address);
}

}  // namespace

std::string FrontRequestAddress(std::string_view lockName) {
    const std::optional<std::string> folder = UserRuntimeFolder();
    return folder ? *folder + "/" + std::string(lockName) + ".front" : std::string();
}

int ListenForFrontRequests(const std::string& path) {
    const std::optional<sockaddr_un> address = AddressOf(path);
    if (!address) {
        return -1;
    }
    // Non-blocking, so that TakeFrontRequest returns false at once when nobody is waiting.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return -1;
    }
    ::unlink(path.c_str());
    // Bind fails on a name that already exists, hence the unlink just before it.
    if (::bind(fd, Generic(*address), sizeof(*address)) != 0 || ::listen(fd, 8) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

std::intptr_t FrontRequestSignal(int listening) {
    return listening;
}

std::optional<std::string> TakeFrontRequest(int listening) {
    int request;
    do {
        request = ::accept4(listening, nullptr, nullptr, SOCK_CLOEXEC);
    } while (request < 0 && errno == EINTR);
    if (request < 0) {
        return std::nullopt;
    }
    // The asker writes its name as it connects; one that keeps silent costs a moment at most.
    const timeval moment{0, kNameWaitMicroseconds};
    ::setsockopt(request, SOL_SOCKET, SO_RCVTIMEO, &moment, sizeof(moment));
    std::string asker(kAskerNameLimit, '\0');
    std::size_t taken = 0;
    while (taken < asker.size()) {
        const ssize_t read = ::recv(request, asker.data() + taken, asker.size() - taken, 0);
        if (read < 0 && errno == EINTR) {
            continue;
        }
        if (read <= 0) {
            break;
        }
        taken += static_cast<std::size_t>(read);
    }
    ::close(request);
    asker.resize(taken);
    return asker;
}

void StopFrontRequests(int listening, const std::string& address) {
    ::close(listening);
    ::unlink(address.c_str());
}

bool AskToComeToFront(const std::string& path, std::string_view asker) {
    const std::optional<sockaddr_un> address = AddressOf(path);
    if (!address) {
        return false;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    // A listening socket takes the connection at once, whatever its program is busy with.
    int connected;
    do {
        connected = ::connect(fd, Generic(*address), sizeof(*address));
    } while (connected != 0 && errno == EINTR);
    if (connected == 0) {
        const std::string_view name = asker.substr(0, kAskerNameLimit);
        // The name is a courtesy: a request that cannot send it still brings the window up.
        static_cast<void>(::send(fd, name.data(), name.size(), MSG_NOSIGNAL));
    }
    ::close(fd);
    return connected == 0;
}

}  // namespace ecr
