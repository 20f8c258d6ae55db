#include "journal/JournalDataRows.h"

#include <algorithm>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "journal/JournalRecord.h"
#include "journal/LineTranslation.h"
#include "journal/ListedLines.h"
#include "register/RecordRowsInParts.h"

namespace ecr::journal {
namespace {

// "0 1 6": the types whose bits a mask sets. Most records are of the type of the one before: the
// text is made anew only for a mask that differs from the last one.
class TypeNumbers {
  public:
    std::string_view For(std::uint16_t mask) {
        if (mask == mask_ && known_) {
            return text_;
        }
        text_.clear();
        for (int type = 0; type < kTransactionTypeCount; ++type) {
            if ((mask & (1u << type)) == 0) {
                continue;
            }
            if (!text_.empty()) {
                text_ += ' ';
            }
            if (type >= 10) {
                text_ += '1';
            }
            text_ += static_cast<char>('0' + type % 10);
        }
        mask_ = mask;
        known_ = true;
        return text_;
    }

  private:
    std::uint16_t mask_ = 0;
    bool known_ = false;
    std::string text_;
};

// The rows of the listed records of a chunk, on one thread: the texts of the row number and the
// types count up from the row before, so each thread has its own.
class alignas(kWorkerAlignment) ListedRowMaker {
  public:
    ListedRowMaker(std::string_view name, const TypeFilter& filter)
        : name_(name), filter_(filter) {}

    void Append(std::span<const std::uint8_t> records, std::int64_t rowsBefore, DataRows& rows) {
        for (std::size_t at = 0; at < records.size(); at += kJournalRecordSize) {
            const unsigned char* record = records.data() + at;
            const std::uint16_t mask = RecordTypeMask(record);
            if (!PassesFilter(filter_, mask)) {
                continue;
            }
            bool wide = false;
            line_.length = TranslateJournalField(reinterpret_cast<const char*>(record),
                                                 line_.bytes.data(), wide);
            const std::array<std::string_view, kJournalDataColumns.size()> fields = {
                name_, number_.For(++rowsBefore), line_.Text(), types_.For(mask), wide ? "1" : "0"};
            rows.AppendRow(fields);
        }
    }

  private:
    std::string_view name_;
    const TypeFilter& filter_;
    TypeNumbers types_;
    CurrentLine line_;
    RowNumberText number_;
};

// Records a chunk of rows holds (RecordRowsInParts).
constexpr std::size_t kChunkRecords = std::size_t{1} << 14;

}  // namespace

bool FillJournalDataRows(JournalState& state, const TypeFilter& filter, DataRows& rows,
                         UserMessages& messages, const Progress& progress) {
    std::optional<RegisterFile> file = OpenJournalReported(state, messages);
    if (!file) {
        return false;
    }
    const std::string name = std::filesystem::path(state.filePath).filename().string();
    std::vector<ListedRowMaker> makers;
    for (unsigned worker = 0; worker < std::max(1u, rows.PartThreads()); ++worker) {
        makers.emplace_back(name, filter);
    }
    // The last listed record and its row, left in the state as a walk of the records leaves them.
    std::array<unsigned char, kJournalRecordSize> last{};
    std::int64_t listed = 0;
    WholeRecordReader reader(*file, kJournalRecordSize, progress);
    AppendRecordRowsInParts(
        reader, kJournalRecordSize, kChunkRecords, rows,
        [&](std::span<const std::uint8_t> records) {
            std::int64_t count = 0;
            for (std::size_t at = 0; at < records.size(); at += kJournalRecordSize) {
                if (PassesFilter(filter, RecordTypeMask(records.data() + at))) {
                    std::copy_n(records.data() + at, last.size(), last.begin());
                    ++count;
                }
            }
            listed += count;
            return count;
        },
        [&](std::span<const std::uint8_t> records, std::int64_t rowsBefore, DataRows& part,
            unsigned worker) {
            makers[worker].Append(records, rowsBefore, part);
            return true;
        });
    if (listed > 0) {
        bool wide = false;
        state.currentLine.length = TranslateJournalField(reinterpret_cast<const char*>(last.data()),
                                                         state.currentLine.bytes.data(), wide);
        static_cast<void>(state.rowNumber.For(listed));
    }
    return true;
}

}  // namespace ecr::journal
