#include "journal/JournalSheet.h"

#include "journal/JournalLoad.h"
#include "journal/JournalRecord.h"
#include "journal/LineTranslation.h"
#include "platform/RegisterFile.h"
#include "register/WholeRecords.h"

namespace ecr::journal {
namespace {

constexpr int kNumberColumn = 1;
constexpr int kLineColumn = 2;
constexpr int kFirstDataRow = 3;

}  // namespace

bool FillJournalSheet(JournalState& state, const TypeFilter& filter, Sheet& sheet,
                      UserMessages& messages, const Progress& progress) {
    std::optional<RegisterFile> file = RegisterFile::Open(state.filePath);
    if (!file) {
        messages.ShowMessage("FILE OPEN ERROR");
        return false;
    }
    if (!state.journalTitleLine.empty()) {
        sheet.SetText(1, kNumberColumn, state.journalTitleLine);
    }
    sheet.SetBottomBorder(2, kNumberColumn, 2, kLineStyleDouble, kBorderWeightThick);

    int row = kFirstDataRow;
    WholeRecordReader reader(*file, kJournalRecordSize, progress);
    while (const unsigned char* record = reader.Next()) {
        if (!PassesFilter(filter, RecordTypeMask(record))) {
            continue;
        }
        if (row == kFirstDataRow) {
            sheet.SetColumnWidth(kNumberColumn, 4);
            sheet.SetColumnWidth(kLineColumn, 40);
        }
        SetLineText(state, RecordLineField(record));
        sheet.SetNumber(row, kNumberColumn, row - kFirstDataRow + 1);
        CurrentLine& line = state.currentLine;
        if (TranslateJournalText(line.bytes.data(), line.length)) {
            sheet.SetBold(row, kLineColumn);
        }
        sheet.SetText(row, kLineColumn, line.Text());
        ++row;
    }
    return true;
}

}  // namespace ecr::journal
