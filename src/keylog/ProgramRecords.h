#pragma once
// The records of one of the register's program files ("funckey.pgm", "nlu.pgm", "RKBDNLU.pgm"),
// read in one block at the first lookup and kept for the rest of the load.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace ecr::keylog {

// The lookups hold a record in 200 bytes: record sizes from 1 to 200 are supported.
inline constexpr int kLargestRecordSize = 200;

class ProgramRecords {
  public:
    // Nothing is read before the first Record call. Records from `recordLimit` on are never read.
    ProgramRecords(std::string fileName, int recordSize, int recordLimit);

    // Record `index` (at index x record size), or an empty span when the file cannot be opened,
    // the record size is outside 1-200, the index is negative or not below the limit, or the
    // record does not lie wholly inside the file.
    std::span<const std::uint8_t> Record(int index);

  private:
    void ReadOnce();

    std::string fileName_;
    int recordSize_;
    int recordLimit_;
    bool read_ = false;
    std::vector<std::uint8_t> bytes_;  // the whole records from the start of the file
};

// The text of a name field: its bytes up to the first NUL, at most `width` of them.
std::string NameText(std::span<const std::uint8_t> field, std::size_t width);

}  // namespace ecr::keylog
