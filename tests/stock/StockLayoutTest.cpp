// Stock report files of the other layout than the option names, or of none: the report's lines
// and the workbook's rows are read in the layout that fits the file, and a file that no layout
// fits gives the message instead of lines.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "StockLayoutCases.h"
#include "output/LineStore.h"
#include "stock/StockReport.h"
#include "stock/StockSheet.h"
#include "support/InFolder.h"
#include "support/RecordedMessages.h"
#include "support/RecordingSheet.h"
#include "support/TempFolder.h"

namespace ecr::stock {
namespace {

using test::StockLayoutCase;

class StockLayout : public ::testing::TestWithParam<StockLayoutCase> {
  protected:
    // The folder of the case, current while the object lives; the settings name its report as
    // the window's start does before "SMODE_OPT.PGM" is read.
    StockLayout() {
        const StockLayoutCase& c = GetParam();
        if (c.option) {
            folder_.Write("SMODE_OPT.PGM", sample::Bytes{*c.option});
        }
        folder_.Write("STOCK001.REP", c.report);
        settings_.reportFile = settings_.reportName = "STOCK001.REP";
        settings_.descriptorFile = "plu.pgm";
        ReadStockStartFiles(settings_, state_);
    }

    std::vector<std::string> ExpectedMessages() const {
        return GetParam().noLayoutFits
                   ? std::vector<std::string>{"FILE FORMAT ERROR : STOCK001.REP"}
                   : std::vector<std::string>{};
    }

    test::TempFolder folder_;
    test::InFolder inside_{folder_.Path()};
    ReportSettings settings_;
    StockReportState state_;
    test::RecordedMessages messages_;
};

TEST_P(StockLayout, TheLinesAreReadInTheLayoutThatFits) {
    LineStore lines;
    EXPECT_EQ(RebuildStockReport(settings_, state_, lines, messages_), !GetParam().noLayoutFits);
    std::vector<std::string> expected = {test::kStockHeading, test::kStockRule};
    for (const test::StockEntryText& entry : GetParam().entries) {
        expected.push_back(test::StockLineText(entry.code, entry.descriptor, entry.count));
    }
    std::vector<std::string> shown;
    for (std::size_t row = 0; row < lines.Count(); ++row) {
        shown.emplace_back(lines.Text(row));
    }
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(messages_.texts, ExpectedMessages());
}

TEST_P(StockLayout, TheWorkbookRowsAreReadInTheSameLayout) {
    test::RecordingSheet sheet;
    EXPECT_EQ(ExportStockSheet(settings_, state_, sheet, messages_), !GetParam().noLayoutFits);
    EXPECT_EQ(messages_.texts, ExpectedMessages());
    int row = 5;
    for (const test::StockEntryText& entry : GetParam().entries) {
        SCOPED_TRACE(row);
        EXPECT_EQ(sheet.Text(row, 1), entry.code);
        EXPECT_EQ(sheet.Text(row, 2), entry.descriptor);
        const test::RecordingSheet::Cell& count = sheet.cells[{row, 3}];
        if (entry.count == "?") {
            EXPECT_EQ(sheet.Text(row, 3), "?");
        } else {
            ASSERT_TRUE(std::holds_alternative<double>(count));
            EXPECT_EQ(std::lround(std::get<double>(count) * 100),
                      std::lround(std::stod(entry.count) * 100));
        }
        ++row;
    }
    EXPECT_EQ(sheet.cells.count({row, 1}), 0u) << "rows beyond the records";
}

// The layout the user chose in the settings dialog stands over the file's: three 13-byte records
// read as one 33-byte record of the count 0, which zero skip leaves out. A file that neither
// layout reads mostly cleanly is still no stock report.
TEST(StockLayoutChosen, TheSettingsDialogsLayoutStands) {
    struct Case {
        const char* name;
        sample::Bytes report;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"13-byte records", test::ThreeShortRecords(), {}},
        {"erased memory", sample::Bytes(429, 0xFF), {"FILE FORMAT ERROR : STOCK001.REP"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        const test::InFolder inside(folder.Path());
        folder.Write("STOCK001.REP", c.report);
        ReportSettings settings;
        settings.reportFile = settings.reportName = "STOCK001.REP";
        settings.hasDescriptor = 1;
        settings.hasDescriptorChosen = true;
        StockReportState state;
        test::RecordedMessages messages;
        LineStore lines;
        EXPECT_EQ(RebuildStockReport(settings, state, lines, messages), c.messages.empty());
        ASSERT_EQ(lines.Count(), 2u);
        EXPECT_EQ(lines.Text(1), test::kStockRule);
        EXPECT_EQ(messages.texts, c.messages);
    }
}

// The message is Windows-1252 text: the report's name joins it in its Windows-1252 form.
TEST(StockLayoutMessage, NamesAReportOutsideAsciiInItsWindows1252Form) {
    test::TempFolder folder;
    const test::InFolder inside(folder.Path());
    folder.Write("lager\xC3\xA9.rep", sample::Bytes(66, 0xFF));
    ReportSettings settings;
    settings.reportFile = settings.reportName = "lager\xC3\xA9.rep";
    StockReportState state;
    test::RecordedMessages messages;
    LineStore lines;
    EXPECT_FALSE(RebuildStockReport(settings, state, lines, messages));
    EXPECT_EQ(messages.texts, std::vector<std::string>{"FILE FORMAT ERROR : lager\xE9.rep"});
}

INSTANTIATE_TEST_SUITE_P(Files, StockLayout, ::testing::ValuesIn(test::StockLayoutCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ecr::stock
