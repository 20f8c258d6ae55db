#include "journal/ListedLines.h"

#include "journal/JournalRecord.h"
#include "journal/LineTranslation.h"
#include "register/WholeRecords.h"

namespace ecr::journal {

std::optional<RegisterFile> OpenJournalReported(const JournalState& state, UserMessages& messages) {
    std::optional<RegisterFile> file = RegisterFile::Open(state.filePath);
    if (!file) {
        messages.ShowMessage("FILE OPEN ERROR");
    }
    return file;
}

void ForEachListedLine(RegisterFile& file, JournalState& state, const TypeFilter& filter,
                       const Progress& progress, const ListedLineVisit& visit) {
    WholeRecordReader reader(file, kJournalRecordSize, progress);
    while (const unsigned char* record = reader.Next()) {
        const std::uint16_t mask = RecordTypeMask(record);
        if (!PassesFilter(filter, mask)) {
            continue;
        }
        CurrentLine& line = state.currentLine;
        bool doubleWidth = false;
        line.length = TranslateJournalField(reinterpret_cast<const char*>(record),
                                            line.bytes.data(), doubleWidth);
        visit(mask, doubleWidth);
    }
}

}  // namespace ecr::journal
