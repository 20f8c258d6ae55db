#include "platform/FileIdentity.h"

#include <io.h>
#include <windows.h>

#include "platform/windows/WideText.h"

// On Windows a file is known by its volume's serial number, its file index and the time it was
// made (100-nanosecond ticks).
namespace ecr {
namespace {

std::optional<FileIdentity> IdentityOf(HANDLE file) {
    BY_HANDLE_FILE_INFORMATION info;
    if (file == INVALID_HANDLE_VALUE || !::GetFileInformationByHandle(file, &info)) {
        return std::nullopt;
    }
    const std::uint64_t made = (std::uint64_t{info.ftCreationTime.dwHighDateTime} << 32) |
                               info.ftCreationTime.dwLowDateTime;
    return FileIdentity{info.dwVolumeSerialNumber,
                        (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow,
                        static_cast<std::int64_t>(made), 0};
}

}  // namespace

std::optional<FileIdentity> IdentityOfOpenFile(int fd) {
    return IdentityOf(reinterpret_cast<HANDLE>(::_get_osfhandle(fd)));
}

std::optional<FileIdentity> IdentityOfPath(const std::string& path) {
    // Opened for its attributes alone, sharing everything, so that no other program is disturbed.
    const HANDLE file = ::CreateFileW(Widened(path).c_str(), FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    const std::optional<FileIdentity> identity = IdentityOf(file);
    if (file != INVALID_HANDLE_VALUE) {
        ::CloseHandle(file);
    }
    return identity;
}

}  // namespace ecr
