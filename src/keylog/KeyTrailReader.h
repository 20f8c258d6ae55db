#pragma once
// The entries of a key-trail file in file order, read a block at a time: whatever the file's
// size, the reader holds one block of it.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/Progress.h"
#include "keylog/KeyTrailDecoder.h"
#include "platform/RegisterFile.h"

namespace ecr::keylog {

class KeyTrailReader {
  public:
    // `progress` is told the bytes read after every block and may stop the reading there.
    KeyTrailReader(RegisterFile& file, Progress progress);

    // The next entry; false after the last whole entry of the file (see KeyTrailDecoder), after
    // a read error, and once `progress` stopped the reading.
    bool Next(KeyEntry& entry) {
        while (!decoder_.Next(entry)) {
            if (!Refill()) {
                return false;
            }
        }
        return true;
    }

    // The bytes of the next whole entries, as many as lie together in one block up to `mostBytes`
    // (one entry at least), and in `entries` their count; empty after the last whole entry, as
    // Next. Valid until the next call.
    std::span<const std::uint8_t> NextEntries(std::size_t mostBytes, std::int64_t& entries);

    // Where in the file the entry that Next gives next begins.
    std::int64_t EntryOffset() const {
        return fileOffset_ - static_cast<std::int64_t>(length_ - decoder_.Position());
    }

    // Whether the reading ended at a read error.
    bool Failed() const { return failed_; }

  private:
    // The next block after what is left of the last one; false at the end of the file, at a
    // read error or when stopped.
    bool Refill();

    RegisterFile& file_;
    Progress progress_;
    std::int64_t size_;
    std::vector<std::uint8_t> block_;
    std::size_t length_ = 0;       // bytes in block_
    KeyTrailDecoder decoder_;      // over those bytes
    std::int64_t fileOffset_ = 0;  // where the next read starts
    bool ended_ = false;
    bool failed_ = false;
};

}  // namespace ecr::keylog
