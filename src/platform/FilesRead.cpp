#include "platform/FilesRead.h"

#include <mutex>
#include <set>
#include <utility>

#include "platform/FileIdentity.h"

namespace ecr {
namespace {

struct Record {
    std::mutex mutex;
    std::set<FileIdentity> files;
    OutputTargetCheck check;
};

// Made on the first call, which C++ keeps to one thread even when several arrive together.
Record& TheRecord() {
    static Record record;
    return record;
}

}  // namespace

void NoteFileRead(int fd) {
    // Asked for before the lock is taken, so a slow file system does not hold up other threads.
    const std::optional<FileIdentity> identity = IdentityOfOpenFile(fd);
    if (!identity) {
        return;
    }
    Record& record = TheRecord();
    const std::lock_guard lock(record.mutex);
    record.files.insert(*identity);
}

bool IsFileRead(const std::string& path) {
    const std::optional<FileIdentity> identity = IdentityOfPath(path);
    if (!identity) {
        return false;
    }
    Record& record = TheRecord();
    const std::lock_guard lock(record.mutex);
    return record.files.contains(*identity);
}

std::string FileReadRefusal(const std::string& path) {
    return path + ": the report was read from this file; choose another name";
}

void SetOutputTargetCheck(OutputTargetCheck check) {
    Record& record = TheRecord();
    const std::lock_guard lock(record.mutex);
    record.check = std::move(check);
}

std::optional<std::string> OutputRefusal(const std::string& target) {
    if (IsFileRead(target)) {
        return FileReadRefusal(target);
    }
    OutputTargetCheck check;
    {
        Record& record = TheRecord();
        const std::lock_guard lock(record.mutex);
        check = record.check;
    }
    return check ? check(target) : std::nullopt;
}

}  // namespace ecr
