#pragma once
// The records of a journal file in file order, read in large blocks. A final piece shorter than a
// record is not a record. Nothing of the file is kept once the reader is gone.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "journal/JournalRecord.h"
#include "platform/RegisterFile.h"
#include "shell/Progress.h"

namespace ecr::journal {

// Opens the journal read-only (its name matched without regard to case); nothing when it cannot
// be opened or names a folder.
[[nodiscard]] std::optional<RegisterFile> OpenJournal(const std::string& path);

class JournalReader {
  public:
    // `progress` is told the bytes read after every block and may stop the reading there.
    explicit JournalReader(RegisterFile& file, Progress progress = {});

    // The next record's 45 bytes, or nullptr after the last one (or once `progress` stopped the
    // reading). Valid until the next call.
    const unsigned char* Next() {
        if (position_ == end_ && !Refill()) {
            return nullptr;
        }
        const unsigned char* record = block_.data() + position_;
        position_ += kRecordBytes;
        return record;
    }

  private:
    static constexpr std::size_t kRecordBytes = kJournalRecordSize;

    // Reads the next block; false when it holds no whole record or the reading is to stop.
    [[nodiscard]] bool Refill();

    RegisterFile& file_;
    Progress progress_;
    std::int64_t size_;
    std::vector<unsigned char> block_;
    std::int64_t fileOffset_ = 0;  // where the next block starts
    std::size_t position_ = 0;     // next record in the block
    std::size_t end_ = 0;          // end of the whole records in the block (a multiple of 45)
    bool ended_ = false;
};

}  // namespace ecr::journal
