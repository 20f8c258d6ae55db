#include "viewer/Captions.h"

#include <array>
#include <cstddef>

#include "core/CaptionTables.h"
#include "viewer/ControlIds.h"

namespace ecr {
namespace {

constexpr std::string_view kOkText = "OK";

// Control `ids[i]` gets column `firstColumn + i` of the table's row.
template <std::size_t Columns, std::size_t Count>
void AddRow(std::vector<Caption>& out, const TextTable<Columns>& table, int languageIndex,
            std::size_t firstColumn, const std::array<int, Count>& ids) {
    static_assert(Count <= Columns);
    for (std::size_t i = 0; i < Count; ++i) {
        out.push_back({ids[i], table.At(languageIndex, firstColumn + i)});
    }
}

bool HasDialogs(Program program) {
    return program == Program::Hourgrid || program == Program::Shelfcount;
}

}  // namespace

WindowCaptions ReportWindowCaptions(Program program, int languageIndex) {
    WindowCaptions out;
    switch (program) {
        case Program::Hourgrid:
        case Program::Shelfcount: {
            using Ids = AssociatedReportWindowIds;
            AddRow(out.controls, captions::ReportWindowTable(), languageIndex, 0,
                   std::array{Ids::kClose, Ids::kFileAssociate, Ids::kSettings, Ids::kPrint,
                              Ids::kExportSheet, Ids::kViewSheet, Ids::kExportText});
            break;
        }
        case Program::Tapescope: {
            using Ids = JournalWindowIds;
            out.title = captions::JournalWindowTable().At(languageIndex, 0);
            AddRow(out.controls, captions::JournalWindowTable(), languageIndex, 1,
                   std::array{Ids::kPrint, Ids::kExportText, Ids::kExit, Ids::kExportSheet,
                              Ids::kViewSheet});
            AddRow(out.controls, captions::JournalFilterTable(), languageIndex, 0,
                   Ids::kFilterBoxes);
            break;
        }
        case Program::Keytrail:
            out.title = captions::KeytrailWindowTable().At(languageIndex, 0);
            AddRow(out.controls, captions::KeytrailWindowTable(), languageIndex, 1,
                   std::array{KeytrailWindowIds::kPrint, KeytrailWindowIds::kExit});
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
    out.controls.push_back({FileAssociateIds::kOk, std::string(kOkText)});
    out.controls.push_back(
        {FileAssociateIds::kCancel, captions::SettingsTable().At(languageIndex, 0)});
    if (program == Program::Hourgrid) {
        using Ids = HourgridFileAssociateIds;
        out.controls.push_back({Ids::kReportLabel, labels.At(languageIndex, 0)});
        out.controls.push_back({Ids::kFileTableLabel, labels.At(languageIndex, 2)});
    } else {
        using Ids = ShelfcountFileAssociateIds;
        AddRow(out.controls, labels, languageIndex, 0,
               std::array{Ids::kReportLabel, Ids::kDescriptorLabel, Ids::kFileTableLabel});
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
    out.controls.push_back({SettingsIds::kOk, std::string(kOkText)});
    AddRow(out.controls, table, languageIndex, 0,
           std::array{SettingsIds::kCancel, SettingsIds::kZeroSkipScreenBox,
                      SettingsIds::kZeroSkipExcelBox});
    if (program == Program::Hourgrid) {
        out.controls.push_back({HourgridSettingsIds::kCurrencyLabel, table.At(languageIndex, 3)});
    } else {
        out.controls.push_back({ShelfcountSettingsIds::kDescriptorBox, table.At(languageIndex, 4)});
    }
    return out;
}

}  // namespace ecr
