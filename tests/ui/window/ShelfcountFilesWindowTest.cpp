// Shelfcount's window on stock report files whose layout the option file names wrongly or no
// layout fits, and on a report whose option files lie beside it rather than in the working
// folder.
#include <gtest/gtest.h>

#include <QString>
#include <filesystem>
#include <string>
#include <vector>

#include "SampleWindows.h"
#include "UiTestSupport.h"
#include "sample/Sample.h"
#include "stock/StockLayoutCases.h"
#include "support/RecordingSheet.h"
#include "support/TempFolder.h"
#include "ui/window/ShelfcountDialog.h"

namespace ecr::test {
namespace {

std::vector<QString> ScreenLines(const std::vector<std::string>& lines) {
    std::vector<QString> screen;
    for (const std::string& line : lines) {
        screen.push_back(QString::fromStdString(line));
    }
    return screen;
}

class ShelfcountLayoutWindow : public ::testing::TestWithParam<StockLayoutCase> {
  protected:
    WindowEnvironment environment_;
    TempFolder folder_;
    ScriptedFileChooser chooser_;
    RecordingMessages messages_;
};

TEST_P(ShelfcountLayoutWindow, ShowsTheLinesOfTheLayoutThatFitsOrSaysNoneDoes) {
    const StockLayoutCase& c = GetParam();
    if (c.option) {
        folder_.Write("SMODE_OPT.PGM", sample::Bytes{*c.option});
    }
    folder_.Write("1000.dat", "83 48 1\r\n");
    const std::string report = folder_.Write("STOCK001.REP", c.report);
    const std::unique_ptr<ui::ReportDialog> window =
        StartOnSample(Program::Shelfcount, folder_.Path(), 0, chooser_, messages_, {});
    ASSERT_NE(window, nullptr);

    std::vector<std::string> expected = {kStockHeading, kStockRule};
    for (const StockEntryText& entry : c.entries) {
        expected.push_back(StockLineText(entry.code, entry.descriptor, entry.count));
    }
    EXPECT_EQ(ListTexts(*window), ScreenLines(expected));
    const std::vector<std::string> message =
        c.noLayoutFits ? std::vector<std::string>{"FILE FORMAT ERROR : " + report}
                       : std::vector<std::string>{};
    EXPECT_EQ(messages_.texts, message);

    // The workbook is read in the same layout, or not made, with the message again.
    messages_.texts.clear();
    RecordingSheet sheet;
    EXPECT_EQ(window->CurrentReport().FillSheet(sheet, window->Messages(), {}), !c.noLayoutFits);
    EXPECT_EQ(messages_.texts, message);
    for (std::size_t i = 0; i < c.entries.size(); ++i) {
        EXPECT_EQ(sheet.Text(5 + static_cast<int>(i), 1), c.entries[i].code);
    }
    EXPECT_EQ(sheet.cells.count({5 + static_cast<int>(c.entries.size()), 1}), 0u);
}

INSTANTIATE_TEST_SUITE_P(Files, ShelfcountLayoutWindow, ::testing::ValuesIn(StockLayoutCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Started from the desktop's menu, in a folder without "SMODE_OPT.PGM" and "1000.dat": a report
// chosen with File Associate brings those beside it, and the next start finds them beside the
// remembered report.
TEST(ShelfcountReportFolderWindow, TakesTheOptionFilesBesideTheChosenReport) {
    WindowEnvironment environment;
    TempFolder working;
    TempFolder registerFolder;
    sample::WriteSample(registerFolder.Path(), {});
    std::filesystem::current_path(working.Path());
    ScriptedFileChooser chooser;
    RecordingMessages messages;

    // The lines of the usual start inside the register folder.
    const std::unique_ptr<ui::ReportDialog> inFolder =
        StartOnSample(Program::Shelfcount, registerFolder.Path(), 0, chooser, messages, {});
    ASSERT_NE(inFolder, nullptr);
    const std::vector<QString> expected = ListTexts(*inFolder);
    std::filesystem::current_path(working.Path());
    std::filesystem::remove(environment.Config().File("Shelfcount.INI"));

    const ui::WindowServices services{"/usr/bin/Shelfcount", &chooser, &messages, {}};
    {
        chooser.AnswerFolder(working.Utf8Path());  // the start without "-F" asks for the folder
        ui::ShelfcountDialog window(services);
        {
            const ModalScript script({});
            ASSERT_TRUE(window.Initialise());
            EXPECT_EQ(script.Opened(), 0) << "no file list: no file association at start";
        }
        window.show();
        chooser.Answer(registerFolder.File("STOCK001.REP"));
        chooser.Answer(registerFolder.File("plu.pgm"));
        {
            const ModalScript script({[](QDialog& dialog) {
                Click(dialog, 1002);
                Click(dialog, 1006);
                Click(dialog, 1);
            }});
            Click(window, 3);
        }
        EXPECT_EQ(window.Settings().hasDescriptor, 0);
        EXPECT_EQ(ListTexts(window), expected);
    }

    chooser.AnswerFolder(working.Utf8Path());
    ui::ShelfcountDialog again(services);
    {
        const ModalScript script({[](QDialog& dialog) { Click(dialog, 1); }});
        ASSERT_TRUE(again.Initialise());
        EXPECT_EQ(script.Opened(), 1) << "the file list beside the remembered report";
    }
    again.show();
    ASSERT_TRUE(WaitForLoad(again));
    EXPECT_EQ(again.Settings().hasDescriptor, 0);
    EXPECT_EQ(ListTexts(again), expected);
    EXPECT_TRUE(messages.texts.empty());
}

}  // namespace
}  // namespace ecr::test
