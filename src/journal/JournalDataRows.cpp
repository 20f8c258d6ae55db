#include "journal/JournalDataRows.h"

#include <filesystem>
#include <string>
#include <string_view>

#include "journal/JournalLoad.h"
#include "journal/JournalRecord.h"
#include "journal/LineTranslation.h"
#include "platform/RegisterFile.h"
#include "register/WholeRecords.h"

namespace ecr::journal {
namespace {

// "0 1 6": the types whose bits the mask sets.
std::string_view TypeNumbers(std::uint16_t mask, std::string& text) {
    text.clear();
    for (int type = 0; type < kTransactionTypeCount; ++type) {
        if ((mask & (1u << type)) == 0) {
            continue;
        }
        if (!text.empty()) {
            text += ' ';
        }
        if (type >= 10) {
            text += '1';
        }
        text += static_cast<char>('0' + type % 10);
    }
    return text;
}

}  // namespace

bool FillJournalDataRows(JournalState& state, const TypeFilter& filter, DataRows& rows,
                         UserMessages& messages, const Progress& progress) {
    std::optional<RegisterFile> file = RegisterFile::Open(state.filePath);
    if (!file) {
        messages.ShowMessage("FILE OPEN ERROR");
        return false;
    }
    const std::string name = std::filesystem::path(state.filePath).filename().string();
    std::string types;
    std::int64_t number = 0;
    WholeRecordReader reader(*file, kJournalRecordSize, progress);
    while (const unsigned char* record = reader.Next()) {
        const std::uint16_t mask = RecordTypeMask(record);
        if (!PassesFilter(filter, mask)) {
            continue;
        }
        SetLineText(state, RecordLineField(record));
        CurrentLine& line = state.currentLine;
        const bool wide = TranslateJournalText(line.bytes.data(), line.length);
        const std::array<std::string_view, kJournalDataColumns.size()> fields = {
            name, state.rowNumber.For(++number), line.Text(), TypeNumbers(mask, types),
            wide ? "1" : "0"};
        rows.AppendRow(fields);
    }
    return true;
}

}  // namespace ecr::journal
