// ecrreport on stock report files of the other layout than the option file names, or of none:
// the lines the window shows, and the exit status 1 with the window's message for a file that
// no layout fits; the workbook is then not written.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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

INSTANTIATE_TEST_SUITE_P(Files, StockLayoutTool, ::testing::ValuesIn(test::StockLayoutCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ecr
