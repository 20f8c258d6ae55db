#include "journal/JournalDataRows.h"

#include <filesystem>
#include <string>
#include <string_view>

#include "journal/ListedLines.h"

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

}  // namespace

bool FillJournalDataRows(JournalState& state, const TypeFilter& filter, DataRows& rows,
                         UserMessages& messages, const Progress& progress) {
    std::optional<RegisterFile> file = OpenJournalReported(state, messages);
    if (!file) {
        return false;
    }
    const std::string name = std::filesystem::path(state.filePath).filename().string();
    TypeNumbers types;
    std::int64_t number = 0;
    ForEachListedLine(*file, state, filter, progress, [&](std::uint16_t mask, bool wide) {
        const std::array<std::string_view, kJournalDataColumns.size()> fields = {
            name, state.rowNumber.For(++number), state.currentLine.Text(), types.For(mask),
            wide ? "1" : "0"};
        rows.AppendRow(fields);
    });
    return true;
}

}  // namespace ecr::journal
