#include "journal/JournalRows.h"

#include <charconv>

#include "core/ReportTables.h"
#include "journal/JournalLoad.h"
#include "journal/JournalRecord.h"
#include "journal/JournalRecordWalk.h"
#include "journal/LineTranslation.h"

namespace ecr::journal {

std::unique_ptr<JournalRows> JournalRows::Open(const JournalState& state, std::size_t mostRows) {
    std::optional<RegisterFile> rows = RegisterFile::Open(state.filePath);
    std::optional<RegisterFile> indexed = RegisterFile::Open(state.filePath);
    if (!rows || !indexed) {
        return nullptr;
    }
    return std::unique_ptr<JournalRows>(
        new JournalRows(std::move(*rows), std::move(*indexed), state, mostRows));
}

JournalRows::JournalRows(RegisterFile rows, RegisterFile indexed, const JournalState& state,
                         std::size_t mostRows)
    : indexed_(std::move(indexed)),
      index_(mostRows > 0 ? mostRows - 1 : 0),
      titleLine_(JournalTitleLine(state.languageIndex)),
      caption_(JournalTitle(state.languageIndex)),
      rows_(std::move(rows)) {
    JournalState title;
    SetLineText(title, titleLine_);
    TranslateJournalText(title.currentLine.bytes.data(), title.currentLine.length);
    titleRow_ = title.currentLine.Text();
}

JournalListing JournalRows::Index(const TypeFilter& filter,
                                  const std::optional<ListedRecord>& toFind,
                                  const Progress& progress) {
    JournalListing listing{titleLine_, std::nullopt};
    WalkJournalRecords(
        indexed_, filter, toFind,
        [&](std::int64_t done, std::int64_t total) {
            index_.Publish();
            return GoOn(progress, done, total);
        },
        listing.rowFound,
        [&](const unsigned char*, bool listed) {
            refused_ = !index_.Add(listed);
            return !refused_;
        });
    index_.Finish();
    return listing;
}

std::uint64_t JournalRows::RecordOfRow(std::size_t row) const {
    // The rows of a screen, a find or an export come one after another.
    const std::optional<std::uint64_t> next =
        row == lastRow_ + 1 && lastRow_ > 0 ? index_.NextListedAfter(lastRecord_) : std::nullopt;
    lastRecord_ = next ? *next : index_.RecordOf(row - 1);
    lastRow_ = row;
    return lastRecord_;
}

std::string_view JournalRows::Text(std::size_t row, int column) const {
    if (column == 0) {
        const auto end = std::to_chars(number_.data(), number_.data() + number_.size(), row).ptr;
        return std::string_view(number_.data(), static_cast<std::size_t>(end - number_.data()));
    }
    if (column != 1) {
        return {};
    }
    if (row == 0) {
        return titleRow_;
    }
    const std::span<const std::uint8_t> record = rows_.Bytes(
        static_cast<std::int64_t>(RecordOfRow(row)) * kJournalRecordSize, kJournalRecordSize);
    if (record.size() < kJournalLineLength) {
        return {};  // the file has lost the record since
    }
    line_.length =
        TranslateJournalField(reinterpret_cast<const char*>(record.data()), line_.bytes.data());
    return line_.Text();
}

}  // namespace ecr::journal
