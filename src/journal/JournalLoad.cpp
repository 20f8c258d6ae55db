#include "journal/JournalLoad.h"

#include <algorithm>
#include <cstring>

#include "journal/JournalRecord.h"
#include "journal/LineTranslation.h"
#include "platform/RegisterFile.h"
#include "register/TextUpToNul.h"
#include "register/WholeRecords.h"
#include "shell/ReportTables.h"

namespace ecr::journal {
namespace {

// Room reserved before a load at most: a larger journal grows the list as it goes.
constexpr std::int64_t kMostRecordsReserved = std::int64_t{1} << 22;

// A record's line as the list shows it: at most 40 bytes, up to a NUL.
std::string_view JournalLine(std::string_view text) {
    return TextUpToNul(text.data(), std::min(text.size(), kJournalLineLength));
}

// SetLineText and AppendJournalRow in one step, translated straight from the record into the
// list: the load's path for every record.
void AppendJournalLine(JournalState& state, LineStore& list, int number,
                       const unsigned char* record) {
    char* line = list.AppendRowSpace(state.rowNumber.For(number), kJournalLineLength);
    list.ShrinkLastCell(kJournalLineLength -
                        TranslateJournalField(reinterpret_cast<const char*>(record), line));
}

std::size_t DecimalDigits(std::int64_t value) {
    std::size_t digits = 1;
    for (; value >= 10; value /= 10) {
        ++digits;
    }
    return digits;
}

// Room for every record of the file passing the filter, so that a large journal is stored
// without moving the list as it grows.
void ReserveRows(LineStore& list, std::int64_t fileSize, std::size_t titleLength) {
    const std::int64_t records =
        std::min(std::max<std::int64_t>(fileSize, 0) / kJournalRecordSize, kMostRecordsReserved);
    const auto rows = static_cast<std::size_t>(records) + 1;
    list.Reserve(rows, titleLength + 1 +
                           static_cast<std::size_t>(records) *
                               (kJournalLineLength + DecimalDigits(records)));
}

}  // namespace

std::string JournalTitleLine(int languageIndex) {
    return ReportTitle(Program::Tapescope, languageIndex) + " " + ReportWord(languageIndex);
}

void SetLineText(JournalState& state, std::string_view text) {
    CurrentLine& line = state.currentLine;
    const std::string_view cut = JournalLine(text);
    line.length = cut.size();
    std::memcpy(line.bytes.data(), cut.data(), cut.size());
}

void AppendJournalRow(JournalState& state, LineStore& list, int number) {
    CurrentLine& line = state.currentLine;
    TranslateJournalText(line.bytes.data(), line.length);
    std::memcpy(list.AppendRowSpace(state.rowNumber.For(number), line.length), line.bytes.data(),
                line.length);
}

bool LoadJournal(JournalState& state, const TypeFilter& filter, LineStore& list) {
    list.Clear();
    std::optional<RegisterFile> file = RegisterFile::Open(state.filePath);
    if (!file) {
        return false;
    }
    state.journalTitleLine = JournalTitleLine(state.languageIndex);
    ReserveRows(list, file->Size(), state.journalTitleLine.size());
    SetLineText(state, state.journalTitleLine);
    AppendJournalRow(state, list, 0);

    int nextNumber = 1;
    WholeRecordReader reader(*file, kJournalRecordSize);
    while (const unsigned char* record = reader.Next()) {
        if (!PassesFilter(filter, RecordTypeMask(record))) {
            continue;
        }
        AppendJournalLine(state, list, nextNumber++, record);
    }
    return true;
}

}  // namespace ecr::journal
