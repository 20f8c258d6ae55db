#pragma once
// The key-trail list over the file's bytes: the rows of LoadKeytrail (one per entry, numbered from
// 1), kept as the place of every 64th entry in the file and decoded from there as they are asked
// for. One thread indexes the file while others read the rows indexed so far.
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "core/LineSource.h"
#include "core/Progress.h"
#include "core/PublishedArray.h"
#include "keylog/KeyTrailTexts.h"
#include "keylog/RecordSizes.h"
#include "register/CachedFileReads.h"

namespace ecr::keylog {

class KeytrailRows final : public LineSource {
  public:
    // The first of the two key-trail files that opens, with no row indexed yet, holding at most
    // `mostRows` rows; nothing when neither opens.
    static std::unique_ptr<KeytrailRows> Open(const RecordSizes& sizes, int languageIndex,
                                              std::size_t mostRows);

    // Indexes the file from its beginning, as LoadKeytrail reads it; the rows grow meanwhile.
    // `progress` is told the bytes read and may stop the indexing: the rows indexed until then
    // stay. False after a read error. Once only.
    bool Index(const Progress& progress);
    // Whether the index stopped because the list could keep no more rows.
    bool Refused() const { return refused_; }

    int Columns() const override { return 2; }
    std::size_t Count() const override { return rows_.load(std::memory_order_acquire); }
    std::string_view Text(std::size_t row, int column = 0) const override;
    const std::string& Caption() const override { return caption_; }

  private:
    static constexpr std::size_t kRowsPerPlace = 64;

    KeytrailRows(RegisterFile rows, RegisterFile indexed, const RecordSizes& sizes,
                 int languageIndex, std::size_t mostRows);

    // The entry of a row, and where the next one begins.
    bool Decode(std::size_t row, KeyEntry& entry) const;

    // The indexing thread's.
    RegisterFile indexed_;
    std::size_t mostRows_;
    bool refused_ = false;
    // Both sides'.
    PublishedArray<std::int64_t> places_;  // of entries 0, 64, 128, ... in the file
    std::atomic<std::size_t> rows_{0};
    std::string caption_;
    // The reading thread's: the file, the row last decoded and where the next one begins.
    mutable CachedFileReads file_;
    mutable KeyTrailTexts texts_;
    mutable std::size_t lastRow_ = 0;
    mutable std::int64_t afterLast_ = -1;
    mutable std::array<char, 24> number_{};
};

}  // namespace ecr::keylog
