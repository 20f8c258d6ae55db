#include "register/RegisterRecords.h"

#include <array>
#include <utility>

#include "platform/Cp1252.h"
#include "platform/Format.h"
#include "register/LittleEndian.h"

namespace ecr {
namespace {

constexpr int kEntrySize = 12;

}  // namespace

RegisterRecords::RegisterRecords(std::string fileTable, UserMessages& messages,
                                 std::int64_t heldLimit)
    : fileTablePath_(std::move(fileTable)), messages_(messages), heldLimit_(heldLimit) {}

std::optional<HeldFile> RegisterRecords::OpenReported(const std::string& path) {
    std::optional<RegisterFile> file = RegisterFile::Open(path);
    if (!file) {
        messages_.ShowMessage(Format("FILE OPEN ERROR : %s", Utf8ToCp1252(path).c_str()));
        return std::nullopt;
    }
    // Counts successful opens only; a failed attempt returns before this.
    ++fileOpens_;
    return HeldFile(std::move(*file), heldLimit_);
}

std::optional<FileTableEntry> RegisterRecords::Entry(int fileNumber) {
    if (!fileTable_) {
        fileTable_ = OpenReported(fileTablePath_);
        if (!fileTable_) {
            return std::nullopt;
        }
    }
    if (const auto known = entries_.find(fileNumber); known != entries_.end()) {
        return known->second;
    }
    // A table too short for the entry gives zeros for what it lacks.
    std::array<std::uint8_t, kEntrySize> bytes{};
    // Widening before the multiplication keeps the offset from overflowing int. File 83 starts at
    // 83 x 12 = 996: its count is in bytes 996-997, its record length in 998-999.
    fileTable_->ReadAt(static_cast<std::int64_t>(fileNumber) * kEntrySize, bytes.data(),
                       bytes.size());
    const FileTableEntry entry{SignedLe16(bytes.data()), SignedLe16(bytes.data() + 2)};
    entries_.emplace(fileNumber, entry);
    return entry;
}

HeldFile* RegisterRecords::DataFile(const std::string& path) {
    if (const auto held = dataFiles_.find(path); held != dataFiles_.end()) {
        return &held->second;
    }
    std::optional<HeldFile> file = OpenReported(path);
    if (!file) {
        return nullptr;
    }
    // A map never moves its elements, so the returned pointer stays valid when further data files
    // are added.
    return &dataFiles_.emplace(path, std::move(*file)).first->second;
}

Status RegisterRecords::ReadRegisterRecord(int fileNumber, int recordIndex,
                                           const std::string& dataFile,
                                           std::span<std::uint8_t> dest) {
    const std::optional<FileTableEntry> entry = Entry(fileNumber);
    if (!entry) {
        return Status::Shown();
    }
    HeldFile* file = DataFile(dataFile);
    if (file == nullptr) {
        return Status::Shown();
    }
    file->ReadRecord(recordIndex, entry->recordLength, dest.data(), dest.size());
    return {};
}

Result<int> RegisterRecords::ReadRecordCount(int fileNumber) {
    const std::optional<FileTableEntry> entry = Entry(fileNumber);
    if (!entry) {
        return Status::Shown();
    }
    return entry->recordCount;
}

}  // namespace ecr
