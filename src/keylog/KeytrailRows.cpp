#include "keylog/KeytrailRows.h"

#include <charconv>

#include "core/ReportTables.h"
#include "keylog/KeyTrailDecoder.h"
#include "keylog/KeyTrailReader.h"
#include "keylog/Keytrail.h"

namespace ecr::keylog {
namespace {

// The most bytes an entry takes: a code and two operands.
constexpr std::size_t kLongestEntry = 6;

}  // namespace

std::unique_ptr<KeytrailRows> KeytrailRows::Open(const RecordSizes& sizes, int languageIndex,
                                                 std::size_t mostRows) {
    const std::string name = KeyTrailFileName();
    std::optional<RegisterFile> rows = RegisterFile::Open(name);
    std::optional<RegisterFile> indexed = RegisterFile::Open(name);
    if (!rows || !indexed) {
        return nullptr;
    }
    return std::unique_ptr<KeytrailRows>(
        new KeytrailRows(std::move(*rows), std::move(*indexed), sizes, languageIndex, mostRows));
}

KeytrailRows::KeytrailRows(RegisterFile rows, RegisterFile indexed, const RecordSizes& sizes,
                           int languageIndex, std::size_t mostRows)
    : indexed_(std::move(indexed)),
      mostRows_(mostRows),
      caption_(KeytrailTitle(languageIndex)),
      file_(std::move(rows)),
      texts_(sizes, languageIndex) {}

bool KeytrailRows::Index(const Progress& progress) {
    std::size_t rows = 0;
    KeyTrailReader reader(indexed_, [&](std::int64_t done, std::int64_t total) {
        places_.Publish();
        rows_.store(rows, std::memory_order_release);
        return GoOn(progress, done, total);
    });
    KeyEntry entry;
    for (;;) {
        const std::int64_t place = reader.EntryOffset();
        if (!reader.Next(entry)) {
            break;
        }
        refused_ = rows == mostRows_ || (rows % kRowsPerPlace == 0 && !places_.Append(place));
        if (refused_) {
            break;
        }
        ++rows;
    }
    places_.Publish();
    rows_.store(rows, std::memory_order_release);
    return !reader.Failed();
}

bool KeytrailRows::Decode(std::size_t row, KeyEntry& entry) const {
    // The rows of a screen, a find or a print come one after another.
    const bool next = row == lastRow_ + 1 && afterLast_ >= 0;
    const std::int64_t from = next ? afterLast_ : places_[row / kRowsPerPlace];
    const std::size_t skipped = next ? 0 : row % kRowsPerPlace;
    const std::span<const std::uint8_t> bytes = file_.Bytes(from, (skipped + 1) * kLongestEntry);
    KeyTrailDecoder decoder(bytes);
    for (std::size_t i = 0; i <= skipped; ++i) {
        if (!decoder.Next(entry)) {
            afterLast_ = -1;
            return false;  // the file has lost the entry since
        }
    }
    lastRow_ = row;
    afterLast_ = from + static_cast<std::int64_t>(decoder.Position());
    return true;
}

std::string_view KeytrailRows::Text(std::size_t row, int column) const {
    if (column == 0) {
        const auto end =
            std::to_chars(number_.data(), number_.data() + number_.size(), row + 1).ptr;
        return std::string_view(number_.data(), static_cast<std::size_t>(end - number_.data()));
    }
    KeyEntry entry;
    if (column != 1 || !Decode(row, entry)) {
        return {};
    }
    return texts_.DescribeKeyCode(entry);
}

}  // namespace ecr::keylog
