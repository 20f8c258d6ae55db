// Shelfcount's window on stock report files whose layout the option file names wrongly or no
// layout fits.
#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <vector>

#include "SampleWindows.h"
#include "UiTestSupport.h"
#include "stock/StockLayoutCases.h"
#include "support/RecordingSheet.h"
#include "support/TempFolder.h"
#include "ui/WindowSheetFill.h"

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
    EXPECT_EQ(ui::FillWindowSheet(*window, sheet), !c.noLayoutFits);
    EXPECT_EQ(messages_.texts, message);
    for (std::size_t i = 0; i < c.entries.size(); ++i) {
        EXPECT_EQ(sheet.Text(5 + static_cast<int>(i), 1), c.entries[i].code);
    }
    EXPECT_EQ(sheet.cells.count({5 + static_cast<int>(c.entries.size()), 1}), 0u);
}

INSTANTIATE_TEST_SUITE_P(Files, ShelfcountLayoutWindow, ::testing::ValuesIn(StockLayoutCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ecr::test
