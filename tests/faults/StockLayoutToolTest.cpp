// ecrreport on stock report files of the other layout than the option file names, or of none:
// the lines the window shows, and the exit status 1 with the window's message for a file that
// no layout fits; the workbook is then not written.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ProgramReport.h"
#include "ToolRun.h"
#include "stock/StockLayoutCases.h"
#include "support/TempFolder.h"

namespace ecr {
namespace {

using test::StockLayoutCase;

class StockLayoutTool : public ::testing::TestWithParam<StockLayoutCase> {
  protected:
    StockLayoutTool() {
        if (GetParam().option) {
            folder_.Write("SMODE_OPT.PGM", sample::Bytes{*GetParam().option});
        }
        folder_.Write("STOCK001.REP", GetParam().report);
        // The tool is given "plu.pgm" by name, as the window's settings name it: a file named
        // on its command line must open. Empty, it names no PLU, as a missing one in the window.
        folder_.Write("plu.pgm", sample::Bytes{});
    }

    test::TempFolder folder_;
};

TEST_P(StockLayoutTool, PrintsTheWindowsLinesOrSaysNoLayoutFits) {
    const test::ProgramReport report = test::MakeProgramReport(Program::Shelfcount, folder_.Path());
    const std::string message = "FILE FORMAT ERROR : STOCK001.REP";
    EXPECT_TRUE(report.tool.output == report.window.linesOutput) << report.tool.output;
    EXPECT_EQ(report.window.rows.size(), 2 + GetParam().entries.size());
    if (GetParam().noLayoutFits) {
        EXPECT_EQ(report.window.messages, std::vector<std::string>{message});
        EXPECT_EQ(report.tool.status, 1);
        EXPECT_EQ(report.tool.errors, message + "\n");
    } else {
        EXPECT_TRUE(report.window.messages.empty());
        EXPECT_EQ(report.tool.status, 0);
        EXPECT_EQ(report.tool.errors, "");
    }
}

TEST_P(StockLayoutTool, WritesTheWorkbookOnlyWhereALayoutFits) {
    const test::TempFolder out;
    const std::string workbook = out.File("stock.xlsx");
    const test::ToolResult result = test::RunTool(
        {"shelfcount", "-C", folder_.Path().string(), "--format", "xlsx", "-o", workbook});
    EXPECT_EQ(result.status, GetParam().noLayoutFits ? 1 : 0) << result.errors;
    EXPECT_EQ(std::filesystem::exists(workbook), !GetParam().noLayoutFits);
}

// 33 13-byte records, 429 bytes, every count of digits alone: the 33-byte layout reads clean
// codes too. The fourth record's code holds a nibble A (byte 42, inside no 33-byte record's
// code); only it and the 19th have a count.
sample::Bytes DigitsOnlyWithOneOddCode() {
    sample::Bytes bytes;
    for (std::uint64_t plu = 1; plu <= 33; ++plu) {
        const bool counted = plu == 4 || plu == 19;
        test::AppendField(
            bytes, test::StockRecord(plu, {0x00, counted ? 0x08 : 0x00, counted ? 0x45 : 0x00,
                                           counted ? 0x34 : 0x00}));
    }
    bytes[42] = 0xA0;
    return bytes;
}

struct GivenLayoutCase {
    const char* name;
    sample::Bytes report;
    const char* hasDescriptor;
    std::vector<std::string> stockLines;
    std::string errors;
};

// --has-descriptor names the layout read, with no option file beside the report; a warning when
// the file alone would have been read in the other layout.
TEST(StockLayoutGiven, TheOptionsLayoutIsReadWhateverTheFile) {
    const std::vector<GivenLayoutCase> cases = {
        {"a minority of odd codes",
         DigitsOnlyWithOneOddCode(),
         "0",
         {test::StockLineText(":00000000004", "", "845.34"),
          test::StockLineText("19", "", "845.34")},
         ""},
        {"13-byte records read as 33",
         test::ThreeShortRecords(),
         "1",
         {},
         "ecrreport: warning: STOCK001.REP reads plainly better as 13-byte records; read as the "
         "33-byte records of --has-descriptor 1\n"},
    };
    for (const GivenLayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        const test::TempFolder folder;
        folder.Write("STOCK001.REP", c.report);
        folder.Write("plu.pgm", sample::Bytes{});
        const test::ToolResult result =
            test::RunTool({"shelfcount", "-C", folder.Path().string(), "--report", "STOCK001.REP",
                           "--has-descriptor", c.hasDescriptor});
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.errors, c.errors);
        std::string expected = test::kStockHeading + "\n" + test::kStockRule + "\n";
        for (const std::string& line : c.stockLines) {
            expected += line + "\n";
        }
        ASSERT_GE(result.output.size(), expected.size());
        EXPECT_EQ(result.output.substr(result.output.size() - expected.size()), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, StockLayoutTool, ::testing::ValuesIn(test::StockLayoutCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ecr
