#pragma once
// The sample register folder with one file spoiled as a register, a host utility or a user can
// spoil it: gone, empty, cut in the middle of a record, a thousand times its size, unreadable,
// or a folder in its place.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "sample/Bytes.h"
#include "support/TempFolder.h"

namespace ecr::test {

enum class Fault { Missing, Empty, TruncatedMidRecord, ThousandTimesLarger, Unreadable, Folder };

std::string_view FaultName(Fault fault);

// Whether the faults of this kind are possible here: as root every file can be read.
bool CanDenyReading();

class FaultFolder {
  public:
    // The sample folder at scale 1; its journal holds 100 records, so that a thousand times
    // its size stays small enough to show in a test.
    FaultFolder();

    const std::filesystem::path& Path() const { return folder_.Path(); }
    sample::Bytes Read(std::string_view name) const;
    void Write(std::string_view name, const sample::Bytes& bytes) const;
    void Remove(std::string_view name) const;

    // Spoils the file. A cut falls in the middle of the record in the middle of the file.
    void Apply(std::string_view name, Fault fault, int recordSize) const;
    // Where Apply cuts the file.
    std::size_t MidRecordCut(std::string_view name, int recordSize) const;

  private:
    TempFolder folder_;
};

// Every entry of a folder with its kind, size, modification time and bytes: equal before and
// after a report when the report changed nothing.
struct EntryState {
    bool folder = false;
    std::uintmax_t size = 0;
    std::filesystem::file_time_type modified;
    sample::Bytes bytes;
    bool operator==(const EntryState&) const = default;
};
std::map<std::string, EntryState> Snapshot(const std::filesystem::path& folder);

}  // namespace ecr::test
