// The named control ids against the templates: each name holds the id of the register's template
// and finds the control its name says, by kind and template text, and every control of a
// template with an id has a name.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "core/Program.h"
#include "ui/dialogs/Templates.h"
#include "viewer/ControlIds.h"
#include "viewer/FileAssociateSettings.h"

namespace ecr::test {
namespace {

using K = ui::ControlKind;

struct NamedControl {
    const char* name;
    int id;
    int number;  // the id in the register's template
    K kind;
    std::string text;  // the template's text
};

struct TemplateCase {
    const char* name;
    const ui::DialogTemplate& dialogTemplate;
    std::vector<NamedControl> controls;
};

const ui::ControlSpec* FindControl(const ui::DialogTemplate& dialogTemplate, int id) {
    for (const ui::ControlSpec& spec : dialogTemplate.controls) {
        if (spec.id == id) {
            return &spec;
        }
    }
    return nullptr;
}

std::vector<TemplateCase> Cases() {
    using About = AboutIds;
    using Window = AssociatedReportWindowIds;
    using Journal = JournalWindowIds;
    using Keytrail = KeytrailWindowIds;
    using HourFiles = HourgridFileAssociateIds;
    using ShelfFiles = ShelfcountFileAssociateIds;
    using HourSettings = HourgridSettingsIds;
    using ShelfSettings = ShelfcountSettingsIds;
    std::vector<TemplateCase> cases = {
        {"about",
         ui::AboutTemplate(Program::Keytrail),
         {{"kOk", About::kOk, 1, K::DefaultButton, "OK"},
          {"kBuildLine", About::kBuildLine, 1077, K::RightLabel, ""}}},
        {"Shelfcount window",
         ui::ReportTemplate(Program::Shelfcount),
         {{"kClose", Window::kClose, 1, K::DefaultButton, "CLOSE"},
          {"kPrint", Window::kPrint, 1003, K::Button, "PRINT"},
          {"kList", Window::kList, 1000, K::List, ""},
          {"kFileAssociate", Window::kFileAssociate, 3, K::Button, "File Associate"},
          {"kExportText", Window::kExportText, 1004, K::Button, "Export to Text"},
          {"kExportSheet", Window::kExportSheet, 4, K::Button, "Export to Excel"},
          {"kViewSheet", Window::kViewSheet, 5, K::Button, "View on Excel"},
          {"kSettings", Window::kSettings, 1006, K::Button, "SETTING"}}},
        {"Tapescope window",
         ui::ReportTemplate(Program::Tapescope),
         {{"kPrint", Journal::kPrint, 4, K::Button, "PRINT"},
          {"kExit", Journal::kExit, 2, K::Button, "EXIT"},
          {"kCheckAll", Journal::kCheckAll, 1021, K::CheckBox, "CHECK ALL"},
          {"kList", Journal::kList, 1000, K::NumberedList, ""},
          {"kExportText", Journal::kExportText, 5, K::Button, "EXPORT TO TEXT"},
          {"kViewSheet", Journal::kViewSheet, 1019, K::Button, "View on Excel"},
          {"kExportSheet", Journal::kExportSheet, 1020, K::Button, "Export to Excel"},
          {"kFirstTypeBox", Journal::kFirstTypeBox, 1005, K::CheckBox, "CASH"},
          {"kLastTypeBox", Journal::kLastTypeBox, 1018, K::CheckBox, "CLERK INTERRUPT"}}},
        {"Keytrail window",
         ui::ReportTemplate(Program::Keytrail),
         {{"kPrint", Keytrail::kPrint, 4, K::Button, "PRINT"},
          {"kExit", Keytrail::kExit, 2, K::Button, "EXIT"},
          {"kList", Keytrail::kList, 1000, K::NumberedList, ""}}},
        {"Hourgrid file association",
         ui::FileAssociateTemplate(Program::Hourgrid),
         {{"kReportLabel", HourFiles::kReportLabel, 1011, K::Label, "Report File"},
          {"kReportEdit", HourFiles::kReportEdit, 1001, K::ReadOnlyEdit, ""},
          {"kReportBrowse", HourFiles::kReportBrowse, 1002, K::Button, "..."},
          {"kTimePeriodLabel", HourFiles::kTimePeriodLabel, 1012, K::Label, "Time Period PGM File"},
          {"kTimePeriodEdit", HourFiles::kTimePeriodEdit, 1005, K::ReadOnlyEdit, ""},
          {"kTimePeriodBrowse", HourFiles::kTimePeriodBrowse, 1006, K::Button, "..."},
          {"kGroupLabel", HourFiles::kGroupLabel, 1013, K::Label, "Group File"},
          {"kGroupEdit", HourFiles::kGroupEdit, 1009, K::ReadOnlyEdit, ""},
          {"kGroupBrowse", HourFiles::kGroupBrowse, 1010, K::Button, "..."},
          {"kFileTableLabel", HourFiles::kFileTableLabel, 1014, K::Label, "File Table"},
          {"kFileTableEdit", HourFiles::kFileTableEdit, 1007, K::ReadOnlyEdit, ""},
          {"kFileTableBrowse", HourFiles::kFileTableBrowse, 1008, K::Button, "..."},
          {"kOk", HourFiles::kOk, 1, K::DefaultButton, "OK"},
          {"kCancel", HourFiles::kCancel, 2, K::Button, "Cancel"}}},
        {"Shelfcount file association",
         ui::FileAssociateTemplate(Program::Shelfcount),
         {{"kReportLabel", ShelfFiles::kReportLabel, 1009, K::Label, "Report File"},
          {"kReportEdit", ShelfFiles::kReportEdit, 1001, K::ReadOnlyEdit, ""},
          {"kReportBrowse", ShelfFiles::kReportBrowse, 1002, K::Button, "..."},
          {"kDescriptorLabel", ShelfFiles::kDescriptorLabel, 1010, K::Label, "Descriptor File"},
          {"kDescriptorEdit", ShelfFiles::kDescriptorEdit, 1005, K::ReadOnlyEdit, ""},
          {"kDescriptorBrowse", ShelfFiles::kDescriptorBrowse, 1006, K::Button, "..."},
          {"kFileTableLabel", ShelfFiles::kFileTableLabel, 1011, K::Label, "File Table"},
          {"kFileTableEdit", ShelfFiles::kFileTableEdit, 1007, K::ReadOnlyEdit, ""},
          {"kFileTableBrowse", ShelfFiles::kFileTableBrowse, 1008, K::Button, "..."},
          {"kOk", ShelfFiles::kOk, 1, K::DefaultButton, "OK"},
          {"kCancel", ShelfFiles::kCancel, 2, K::Button, "Cancel"}}},
        {"Hourgrid settings",
         ui::SettingsTemplate(Program::Hourgrid),
         {{"kZeroSkipScreenBox", HourSettings::kZeroSkipScreenBox, 1004, K::CheckBox,
           "SKIP ZERO VALUE ON SCREEN"},
          {"kZeroSkipExcelBox", HourSettings::kZeroSkipExcelBox, 1005, K::CheckBox,
           "SKIP ZERO VALUE ON EXCEL"},
          {"kCurrencyLabel", HourSettings::kCurrencyLabel, 1011, K::Label, "CURRENCY SYMBOL"},
          {"kCurrencyEdit", HourSettings::kCurrencyEdit, 1007, K::Edit, ""},
          {"kOk", HourSettings::kOk, 1, K::DefaultButton, "OK"},
          {"kCancel", HourSettings::kCancel, 2, K::Button, "Cancel"}}},
        {"Shelfcount settings",
         ui::SettingsTemplate(Program::Shelfcount),
         {{"kZeroSkipScreenBox", ShelfSettings::kZeroSkipScreenBox, 1004, K::CheckBox,
           "SKIP ZERO VALUE ON SCREEN"},
          {"kZeroSkipExcelBox", ShelfSettings::kZeroSkipExcelBox, 1005, K::CheckBox,
           "SKIP ZERO VALUE ON EXCEL"},
          {"kDescriptorBox", ShelfSettings::kDescriptorBox, 1006, K::CheckBox,
           "PLU REPORT HAS PLU DESCRIPTOR"},
          {"kCurrencyLabel", ShelfSettings::kCurrencyLabel, 1009, K::Label, "CURRENCY SYMBOL"},
          {"kCurrencyEdit", ShelfSettings::kCurrencyEdit, 1007, K::Edit, ""},
          {"kOk", ShelfSettings::kOk, 1, K::DefaultButton, "OK"},
          {"kCancel", ShelfSettings::kCancel, 2, K::Button, "Cancel"}}},
    };
    // The type boxes between the first and the last.
    TemplateCase& journal = cases[2];
    for (int id = Journal::kFirstTypeBox + 1; id < Journal::kLastTypeBox; ++id) {
        const ui::ControlSpec* spec = FindControl(journal.dialogTemplate, id);
        journal.controls.push_back({"type box", id, id, K::CheckBox, spec ? spec->text : "(none)"});
    }
    return cases;
}

TEST(ControlIds, EachNameHoldsItsIdAndFindsItsControlAndEveryControlHasAName) {
    for (const TemplateCase& templateCase : Cases()) {
        SCOPED_TRACE(templateCase.name);
        std::set<int> named;
        for (const NamedControl& control : templateCase.controls) {
            SCOPED_TRACE(control.name);
            EXPECT_EQ(control.id, control.number);
            named.insert(control.id);
            const ui::ControlSpec* spec = FindControl(templateCase.dialogTemplate, control.id);
            ASSERT_NE(spec, nullptr) << control.id;
            EXPECT_EQ(spec->kind, control.kind);
            EXPECT_EQ(spec->text, control.text);
        }
        for (const ui::ControlSpec& spec : templateCase.dialogTemplate.controls) {
            if (spec.id != ui::kNoId) {
                EXPECT_EQ(named.count(spec.id), 1u) << "no name for control " << spec.id;
            }
        }
    }
}

TEST(ControlIds, TheFilterBoxesAreCheckAllThenTheTypeBoxesInOrder) {
    const ui::DialogTemplate& journal = ui::ReportTemplate(Program::Tapescope);
    const char* const texts[] = {
        "CHECK ALL", "CASH",   "CHECK",          "MISC TEND",      "PERCENT",
        "RA / PO",   "RETURN", "CORRECT / VOID", "NOSALE",         "CANCEL",
        "NEGATIVE",  "REPORT", "PROGRAM SCAN",   "CHECK TRACKING", "CLERK INTERRUPT"};
    ASSERT_EQ(std::size(JournalWindowIds::kFilterBoxes), std::size(texts));
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        SCOPED_TRACE(texts[i]);
        const ui::ControlSpec* box = FindControl(journal, JournalWindowIds::kFilterBoxes[i]);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->kind, K::CheckBox);
        EXPECT_EQ(std::string(box->text), texts[i]);
    }
}

TEST(ControlIds, EachPathRowNamesAnEditAndTheBrowseButtonBesideIt) {
    for (const Program program : {Program::Hourgrid, Program::Shelfcount}) {
        const ui::DialogTemplate& dialog = ui::FileAssociateTemplate(program);
        for (const FileFieldControls& field : FileFieldsOf(program)) {
            SCOPED_TRACE(std::string(ProgramName(program)) + " " + std::to_string(field.editId));
            const ui::ControlSpec* edit = FindControl(dialog, field.editId);
            const ui::ControlSpec* browse = FindControl(dialog, field.browseId);
            ASSERT_NE(edit, nullptr);
            ASSERT_NE(browse, nullptr);
            EXPECT_EQ(edit->kind, K::ReadOnlyEdit);
            EXPECT_EQ(browse->kind, K::Button);
            EXPECT_EQ(std::string(browse->text), "...");
            // Beside: the button's top within the edit's height, to its right.
            EXPECT_LT(std::abs(browse->y - edit->y), edit->height);
            EXPECT_GT(browse->x, edit->x + edit->width);
        }
    }
}

}  // namespace
}  // namespace ecr::test
