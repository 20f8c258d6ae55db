// Each program's windows are made from its row beside the program table: a row for every
// program, a report window that is the program's and offers the exports its report has, and the
// two dialogs of the programs that associate their files.
#include <gtest/gtest.h>

#include <QString>
#include <algorithm>

#include "UiTestSupport.h"
#include "ui/app/ProgramInfo.h"
#include "ui/window/ReportDialog.h"
#include "viewer/ProgramTraits.h"

namespace ecr::test {
namespace {

// Whether the template has a button whose text, in any case, is `text`.
bool HasButton(const ui::DialogTemplate& dialog, const char* text) {
    return std::any_of(
        dialog.controls.begin(), dialog.controls.end(), [text](const ui::ControlSpec& control) {
            return QString::fromUtf8(control.text).compare(text, Qt::CaseInsensitive) == 0;
        });
}

TEST(ProgramInfo, EveryProgramHasARowInTheTablesOrder) {
    std::vector<Program> windows;
    for (const ui::ProgramInfo& info : ui::AllProgramInfo()) {
        windows.push_back(info.program);
        EXPECT_EQ(&ui::InfoFor(info.program), &info);
    }
    std::vector<Program> programs;
    for (const ProgramTraits& traits : AllPrograms()) {
        programs.push_back(traits.program);
    }
    EXPECT_EQ(windows, programs);
}

TEST(ProgramInfo, EachRowsWindowIsTheProgramsAndOffersItsReportsExports) {
    EnsureApplication();
    const WindowEnvironment environment;
    for (const ProgramTraits& traits : AllPrograms()) {
        SCOPED_TRACE(std::string(ProgramName(traits.program)));
        const ui::ProgramInfo& info = ui::InfoFor(traits.program);
        ScriptedFileChooser chooser;
        RecordingMessages messages;
        const std::unique_ptr<ui::ReportDialog> window =
            info.makeWindow({"/usr/bin/" + std::string(ProgramName(traits.program)),
                             &chooser,
                             &messages,
                             {},
                             std::nullopt});
        EXPECT_EQ(window->ProgramId(), traits.program);
        const Report& report = window->CurrentReport();
        EXPECT_EQ(HasButton(info.window, "Export to Text"), report.HasTextExport());
        EXPECT_EQ(HasButton(info.window, "Export to Excel"), report.HasSheetExport());
        EXPECT_EQ(HasButton(info.window, "View on Excel"), report.HasSheetExport());
        EXPECT_EQ(info.fileAssociate.has_value(), traits.AssociatesFiles());
        EXPECT_EQ(info.settings.has_value(), traits.AssociatesFiles());
        EXPECT_EQ(info.usualFiles != nullptr, traits.AssociatesFiles());
        EXPECT_TRUE(messages.texts.empty());
    }
}

}  // namespace
}  // namespace ecr::test
