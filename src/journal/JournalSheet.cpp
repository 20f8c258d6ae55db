/*
 * Writes the journal to a worksheet: title, border, then a row for each listed record as the walk
 * delivers it. The title comes from the last load, while the records are read from the file again.
 */
#include "journal/JournalSheet.h"

#include "journal/ListedLines.h"

namespace ecr::journal {
namespace {

constexpr int kNumberColumn = 1;
constexpr int kLineColumn = 2;
constexpr int kFirstDataRow = 3;

}  // namespace

bool FillJournalSheet(JournalState& state, const TypeFilter& filter, Sheet& sheet,
                      UserMessages& messages, const Progress& progress) {
    std::optional<RegisterFile> file = OpenJournalReported(state, messages);
    if (!file) {
        return false;
    }
    if (!state.journalTitleLine.empty()) {
        sheet.SetText(1, kNumberColumn, state.journalTitleLine);
    }
    sheet.SetBottomBorder(2, kNumberColumn, 2, kLineStyleDouble, kBorderWeightThick);

    int row = kFirstDataRow;
    ForEachListedLine(*file, state, filter, progress, [&](std::uint16_t, bool doubleWidth) {
        // True for the first listed record only, so the widths are set once, and not at all when
        // nothing is listed.
        if (row == kFirstDataRow) {
            sheet.SetColumnWidth(kNumberColumn, 4);
            sheet.SetColumnWidth(kLineColumn, 40);
        }
        // Sheet row 3 gets number 1, row 4 number 2.
        sheet.SetNumber(row, kNumberColumn, row - kFirstDataRow + 1);
        if (doubleWidth) {
            sheet.SetBold(row, kLineColumn);
        }
        sheet.SetText(row, kLineColumn, state.currentLine.Text());
        ++row;
    });
    return true;
}

}  // namespace ecr::journal
