/*
 * Writes the journal as data rows by opening the file with its error reported, walking the listed
 * records and appending five text fields for each one. The line and the row number are views into
 * buffers of the shared state, and the type list is a view into a local string. The next record
 * overwrites all three.
 */
#include "journal/JournalDataRows.h"

#include <filesystem>
#include <string>
#include <string_view>

#include "journal/ListedLines.h"

namespace ecr::journal {
namespace {

// "0 1 6": the types whose bits the mask sets.
std::string_view TypeNumbers(std::uint16_t mask, std::string& text) {
    // One buffer serves every record, so the returned view holds only until the next call.
    text.clear();
    for (int type = 0; type < kTransactionTypeCount; ++type) {
        if ((mask & (1u << type)) == 0) {
            continue;
        }
        if (!text.empty()) {
            text += ' ';
        }
        // Types end at 13, so a leading '1' is the only tens digit possible: mask 0x0403 gives "0
        // 1 10".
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
    std::optional<RegisterFile> file = OpenJournalReported(state, messages);
    if (!file) {
        return false;
    }
    const std::string name = std::filesystem::path(state.filePath).filename().string();
    std::string types;
    std::int64_t number = 0;
    ForEachListedLine(*file, state, filter, progress, [&](std::uint16_t mask, bool wide) {
        const std::array<std::string_view, kJournalDataColumns.size()> fields = {
            name, state.rowNumber.For(++number), state.currentLine.Text(), TypeNumbers(mask, types),
            wide ? "1" : "0"};
        rows.AppendRow(fields);
    });
    return true;
}

}  // namespace ecr::journal
