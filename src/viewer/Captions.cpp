#include "viewer/Captions.h"

#include <array>
#include <cstddef>

#include "core/CaptionTables.h"
#include "core/ReportTables.h"
#include "platform/Cp1252.h"
#include "viewer/ControlIds.h"
#include "viewer/ProgramTraits.h"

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

}  // namespace

WindowCaptions AssociatedReportWindowCaptions(int languageIndex) {
    using Ids = AssociatedReportWindowIds;
    WindowCaptions out;
    AddRow(out.controls, captions::ReportWindowTable(), languageIndex, 0,
           std::array{Ids::kClose, Ids::kFileAssociate, Ids::kSettings, Ids::kPrint,
                      Ids::kExportSheet, Ids::kViewSheet, Ids::kExportText});
    return out;
}

WindowCaptions JournalWindowCaptions(int languageIndex) {
    using Ids = JournalWindowIds;
    WindowCaptions out;
    out.title = captions::JournalWindowTable().At(languageIndex, 0);
    AddRow(
        out.controls, captions::JournalWindowTable(), languageIndex, 1,
        std::array{Ids::kPrint, Ids::kExportText, Ids::kExit, Ids::kExportSheet, Ids::kViewSheet});
    AddRow(out.controls, captions::JournalFilterTable(), languageIndex, 0, Ids::kFilterBoxes);
    return out;
}

WindowCaptions KeytrailWindowCaptions(int languageIndex) {
    WindowCaptions out;
    out.title = captions::KeytrailWindowTable().At(languageIndex, 0);
    AddRow(out.controls, captions::KeytrailWindowTable(), languageIndex, 1,
           std::array{KeytrailWindowIds::kPrint, KeytrailWindowIds::kExit});
    return out;
}

WindowCaptions ReportWindowCaptions(Program program, int languageIndex) {
    return TraitsOf(program).windowCaptions(languageIndex);
}

WindowCaptions FileAssociateCaptions(Program program, int languageIndex) {
    WindowCaptions out;
    const ProgramTraits& traits = TraitsOf(program);
    if (!traits.AssociatesFiles()) {
        return out;
    }
    const TextTable<3>& labels = captions::FileAssociateTable();
    out.title = captions::TitleTable().At(languageIndex, 2);
    out.controls.push_back({FileAssociateIds::kOk, std::string(kOkText)});
    out.controls.push_back(
        {FileAssociateIds::kCancel, captions::SettingsTable().At(languageIndex, 0)});
    if (traits.namesDescriptors) {
        using Ids = ShelfcountFileAssociateIds;
        AddRow(out.controls, labels, languageIndex, 0,
               std::array{Ids::kReportLabel, Ids::kDescriptorLabel, Ids::kFileTableLabel});
    } else {
        using Ids = HourgridFileAssociateIds;
        out.controls.push_back({Ids::kReportLabel, labels.At(languageIndex, 0)});
        out.controls.push_back({Ids::kFileTableLabel, labels.At(languageIndex, 2)});
    }
    return out;
}

WindowCaptions SettingsCaptions(Program program, int languageIndex) {
    WindowCaptions out;
    const ProgramTraits& traits = TraitsOf(program);
    if (!traits.AssociatesFiles()) {
        return out;
    }
    const TextTable<5>& table = captions::SettingsTable();
    out.title = captions::TitleTable().At(languageIndex, 3);
    out.controls.push_back({SettingsIds::kOk, std::string(kOkText)});
    AddRow(out.controls, table, languageIndex, 0,
           std::array{SettingsIds::kCancel, SettingsIds::kZeroSkipScreenBox,
                      SettingsIds::kZeroSkipExcelBox});
    if (traits.namesDescriptors) {
        out.controls.push_back({ShelfcountSettingsIds::kDescriptorBox, table.At(languageIndex, 4)});
    } else {
        out.controls.push_back({HourgridSettingsIds::kCurrencyLabel, table.At(languageIndex, 3)});
    }
    return out;
}

}  // namespace ecr
