#include "shell/Captions.h"

#include <array>
#include <cstddef>

#include "platform/Cp1252.h"
#include "shell/CaptionTables.h"
#include "shell/ReportTables.h"

namespace ecr {
namespace {

constexpr int kOkButton = 1;
constexpr int kCancelButton = 2;
// The same in every language, so it has no column in the tables.
constexpr std::string_view kOkText = "OK";

// Control `ids[i]` gets column `firstColumn + i` of the table's row.
template <std::size_t Columns, std::size_t Count>
void AddRow(std::vector<Caption>& out, const TextTable<Columns>& table, int languageIndex,
            std::size_t firstColumn, const std::array<int, Count>& ids) {
    // Only Count is checked here; the caller keeps firstColumn + Count within the columns.
    // Tapescope's window row starts at 1 with five ids, so it ends at column 5 of a table of six.
    static_assert(Count <= Columns);
    for (std::size_t i = 0; i < Count; ++i) {
        out.push_back({ids[i], table.At(languageIndex, firstColumn + i)});
    }
}

// Guards both dialog functions: the other programs get no title and no controls, and after the
// guard an else branch can only mean Shelfcount.
bool HasDialogs(Program program) {
    return program == Program::Hourgrid || program == Program::Shelfcount;
}

}  // namespace

WindowCaptions ReportWindowCaptions(Program program, int languageIndex) {
    WindowCaptions out;
    switch (program) {
        case Program::Hourgrid:
        case Program::Shelfcount:
            AddRow(out.controls, captions::ReportWindowTable(), languageIndex, 0,
                   std::array{1, 3, 1006, 1003, 4, 5, 1004});
            break;
        case Program::Tapescope:
            out.title = captions::JournalWindowTable().At(languageIndex, 0);
            AddRow(out.controls, captions::JournalWindowTable(), languageIndex, 1,
                   std::array{4, 5, 2, 1020, 1019});
            AddRow(out.controls, captions::JournalFilterTable(), languageIndex, 0,
                   std::array{1021, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012, 1013, 1014,
                              1015, 1016, 1017, 1018});
            break;
        case Program::Keytrail:
            out.title = captions::KeytrailWindowTable().At(languageIndex, 0);
            AddRow(out.controls, captions::KeytrailWindowTable(), languageIndex, 1,
                   std::array{4, 2});
            break;
    }
    return out;
}

WindowCaptions FileAssociateCaptions(Program program, int languageIndex) {
    WindowCaptions out;
    if (!HasDialogs(program)) {
        return out;
    }
    const TextTable<3>& labels = captions::FileAssociateTable();
    out.title = captions::TitleTable().At(languageIndex, 2);
    out.controls.push_back({kOkButton, std::string(kOkText)});
    out.controls.push_back({kCancelButton, captions::SettingsTable().At(languageIndex, 0)});
    if (program == Program::Hourgrid) {
        out.controls.push_back({1011, labels.At(languageIndex, 0)});
        out.controls.push_back({1014, labels.At(languageIndex, 2)});
    } else {
        AddRow(out.controls, labels, languageIndex, 0, std::array{1009, 1010, 1011});
    }
    return out;
}

WindowCaptions SettingsCaptions(Program program, int languageIndex) {
    WindowCaptions out;
    if (!HasDialogs(program)) {
        return out;
    }
    const TextTable<5>& table = captions::SettingsTable();
    out.title = captions::TitleTable().At(languageIndex, 3);
    out.controls.push_back({kOkButton, std::string(kOkText)});
    AddRow(out.controls, table, languageIndex, 0, std::array{kCancelButton, 1004, 1005});
    if (program == Program::Hourgrid) {
        out.controls.push_back({1011, table.At(languageIndex, 3)});
    } else {
        out.controls.push_back({1006, table.At(languageIndex, 4)});
    }
    return out;
}

std::string TitleAndFileName(std::string_view title, std::string_view fileName) {
    std::string caption = "  ";
    caption += title;
    caption += " : ";
    // Only the name is converted, since the title is already Windows-1252 and a second conversion
    // would damage its accented letters. Title "PLU STOCK" and name "a.txt" give "  PLU STOCK :
    // a.txt".
    caption += Utf8ToCp1252(fileName);
    return caption;
}

std::string ReportCaption(Program program, int languageIndex, std::string_view reportName) {
    return TitleAndFileName(ReportTitle(program, languageIndex), reportName);
}

}  // namespace ecr
