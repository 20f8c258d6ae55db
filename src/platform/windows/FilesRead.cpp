/*
 * Remembers which files the process has read, so that a path can later be checked against them, as
 * AtomicFile::Open does with its target. NoteFileRead turns an open descriptor into an identity
 * and stores it; IsFileRead opens the path, takes its identity the same way and looks it up. Since
 * identities and not names are compared, another spelling of the path or a hard link to the same
 * file is found too. One mutex guards the set that both share.
 */
#include "platform/FilesRead.h"

#include <io.h>
#include <windows.h>

#include <cstdint>
#include <mutex>
#include <optional>
#include <set>

#include "platform/windows/WideText.h"

// On Windows a file is known by its volume's serial number, its file index and the time it was
// made.
namespace ecr {
namespace {

struct FileIdentity {
    std::uint64_t volume = 0;
    std::uint64_t index = 0;
    std::uint64_t made = 0;

    // The set orders its members by this, field by field; two identities are equal only when
    // volume, index and time all agree.
    auto operator<=>(const FileIdentity&) const = default;
};

std::optional<FileIdentity> IdentityOf(HANDLE file) {
    BY_HANDLE_FILE_INFORMATION info;
    if (file == INVALID_HANDLE_VALUE || !::GetFileInformationByHandle(file, &info)) {
        return std::nullopt;
    }
    return FileIdentity{info.dwVolumeSerialNumber,
                        (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow,
                        (std::uint64_t{info.ftCreationTime.dwHighDateTime} << 32) |
                            info.ftCreationTime.dwLowDateTime};
}

struct Record {
    std::mutex mutex;
    std::set<FileIdentity> files;
};

Record& TheRecord() {
    static Record record;
    return record;
}

}  // namespace

void NoteFileRead(int fd) {
    // The handle still belongs to the descriptor, so it is not closed here.
    const std::optional<FileIdentity> identity =
        IdentityOf(reinterpret_cast<HANDLE>(::_get_osfhandle(fd)));
    if (!identity) {
        return;
    }
    Record& record = TheRecord();
    const std::lock_guard lock(record.mutex);
    record.files.insert(*identity);
}

bool IsFileRead(const std::string& path) {
    // Opened for its attributes alone, sharing everything, so that no other program is disturbed.
    const HANDLE file = ::CreateFileW(Widened(path).c_str(), FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    const std::optional<FileIdentity> identity = IdentityOf(file);
    if (file != INVALID_HANDLE_VALUE) {
        ::CloseHandle(file);
    }
    // A path that cannot be opened or identified counts as not read.
    if (!identity) {
        return false;
    }
    Record& record = TheRecord();
    const std::lock_guard lock(record.mutex);
    return record.files.contains(*identity);
}

}  // namespace ecr
