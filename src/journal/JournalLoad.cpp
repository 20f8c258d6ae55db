#include "journal/JournalLoad.h"

#include <algorithm>
#include <cstring>

#include "core/ReportTables.h"
#include "journal/JournalRecord.h"
#include "journal/JournalRecordWalk.h"
#include "journal/LineTranslation.h"
#include "platform/RegisterFile.h"
#include "register/TextUpToNul.h"

namespace ecr::journal {
namespace {

// A record's line as the list shows it: at most 40 bytes, up to a NUL.
std::string_view JournalLine(std::string_view text) {
    return TextUpToNul(text.data(), std::min(text.size(), kJournalLineLength));
}

// SetLineText and AppendJournalRow in one step, the record's line translated as it is found:
// the load's path for every record.
bool AppendJournalLine(JournalState& state, ReportLines& list, std::int64_t number,
                       const unsigned char* record) {
    char* line = state.currentLine.bytes.data();
    const std::size_t length = TranslateJournalField(reinterpret_cast<const char*>(record), line);
    state.currentLine.length = length;
    return list.AppendRow(state.rowNumber.For(number), std::string_view(line, length));
}

}  // namespace

std::string JournalTitleLine(int languageIndex) {
    return JournalTitle(languageIndex) + " " + ReportWord(languageIndex);
}

void SetLineText(JournalState& state, std::string_view text) {
    CurrentLine& line = state.currentLine;
    const std::string_view cut = JournalLine(text);
    line.length = cut.size();
    // The cut is at most 40 bytes, the size of the buffer. No NUL is added, so the text is valid
    // only together with its length.
    std::memcpy(line.bytes.data(), cut.data(), cut.size());
}

bool AppendJournalRow(JournalState& state, ReportLines& list, std::int64_t number) {
    CurrentLine& line = state.currentLine;
    TranslateJournalText(line.bytes.data(), line.length);
    return list.AppendRow(state.rowNumber.For(number), line.Text());
}

bool LoadJournal(JournalState& state, const TypeFilter& filter, ReportLines& list,
                 const Progress& progress) {
    list.Clear();
    state.rowFound.reset();
    std::optional<RegisterFile> file = RegisterFile::Open(state.filePath);
    if (!file) {
        return false;
    }
    state.journalTitleLine = JournalTitleLine(state.languageIndex);
    SetLineText(state, state.journalTitleLine);
    if (!AppendJournalRow(state, list, 0)) {
        return false;
    }

    std::int64_t nextNumber = 1;
    bool kept = true;
    WalkJournalRecords(*file, filter, state.recordToFind, progress, state.rowFound,
                       [&](const unsigned char* record, bool listed) {
                           kept = !listed || AppendJournalLine(state, list, nextNumber++, record);
                           return kept;
                       });
    return kept;
}

}  // namespace ecr::journal
