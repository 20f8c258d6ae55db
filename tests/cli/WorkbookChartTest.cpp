// ecrreport hourgrid --format xlsx: the report's worksheet as it always was, and a second one with
// the periods' table and a column chart over it, read back by Debian's openpyxl.
#include <gtest/gtest.h>

#include <regex>

#include "ToolOnSample.h"
#include "support/OutputReaders.h"

namespace ecr {
namespace {

class WorkbookChart : public test::ToolOnSample {
  protected:
    // Runs the tool and gives the path of the workbook. A second call in one test writes the same
    // path again. EXPECT_EQ is used because ASSERT_EQ needs a function that returns void; a failed
    // run is recorded and the path is still returned.
    std::string Workbook(std::vector<std::string> options = {}) {
        const std::string path = out.File("hours.xlsx");
        std::vector<std::string> argv = {"hourgrid", "--format", "xlsx", "-o", path};
        argv.insert(argv.end(), options.begin(), options.end());
        EXPECT_EQ(Run(argv).status, 0);
        return path;
    }
    // Gives the script's standard output, which the tests search for CHART, SERIES and CELL lines.
    // The exit status is not looked at, so a test that checks that some text is absent must also
    // find text that is present.
    static std::string Charts(const std::string& workbook) {
        return test::RunProgram({"/usr/bin/python3",
                                 ECR_SOURCE_DIR "/tests/output/workbook_charts.py", workbook})
            .output;
    }

    test::TempFolder out;
};

// The sample's first worksheet, as the workbook (written a row at a time) held it before it had a
// chart worksheet, its weighed counts with their decimals: the digest of its part and of its
// cells as openpyxl reads them.
constexpr const char* kFirstWorksheetPart =
    "5ab5c85de58c12f29770629ce6b0103508c04480eb70524f27d211bd4b85875b\n";
constexpr const char* kFirstWorksheetCells =
    "6a110cbb5afc891304e469a17793171dc8ce7272218bae306b15ea06e2350c89\n";

TEST_F(WorkbookChart, TheFirstWorksheetStaysAsItWas) {
    const std::string workbook = Workbook();
    // The digest of the raw part catches a change of markup that leaves the cells alone; the other
    // covers what dump_workbook.py prints. print ends both with a newline, as the constants do.
    const test::ProgramResult digests = test::RunProgram(
        {"/usr/bin/python3", "-c",
         "import hashlib, subprocess, sys, zipfile\n"
         "part = zipfile.ZipFile(sys.argv[1]).read('xl/worksheets/sheet1.xml')\n"
         "cells = subprocess.run([sys.executable, sys.argv[2], sys.argv[1]], check=True,\n"
         "                       capture_output=True).stdout\n"
         "print(hashlib.sha256(part).hexdigest())\n"
         "print(hashlib.sha256(cells).hexdigest())\n",
         workbook, ECR_SOURCE_DIR "/tests/output/dump_workbook.py"});
    EXPECT_EQ(digests.output, std::string(kFirstWorksheetPart) + kFirstWorksheetCells);
}

TEST_F(WorkbookChart, TheChartWorksheetHoldsThePeriodLinesAndAColumnChartOverThem) {
    // The period lines of the report: time, count, amount.
    const std::string lines = Run({"hourgrid"}).output;
    // Group 2 is the time, 3 the count and 4 the amount; group 1 ties the match to the start of a
    // line. The match ends at the amount, which leaves the next newline for the following match.
    static const std::regex period(R"((^|\n)(\d\d:\d\d - \d\d:\d\d) +(\S+) +(\S+))");
    std::vector<std::smatch> periods;
    for (std::sregex_iterator it(lines.begin(), lines.end(), period), end; it != end; ++it) {
        periods.push_back(*it);
    }
    // The chart's ranges below depend on this number: 15 periods under one heading row fill rows 2
    // to 16.
    ASSERT_EQ(periods.size(), 15u);

    const std::string charts = Charts(Workbook());
    EXPECT_NE(charts.find("CHART Chart BarChart col title=1\n"
                          "SERIES values=Chart!$C$2:$C$16 categories=Chart!$A$2:$A$16 "
                          "name=Chart!$C$1\n"),
              std::string::npos)
        << charts;
    EXPECT_NE(charts.find("CELL Chart A1 PERIOD\nCELL Chart B1 COUNT\nCELL Chart C1 AMOUNT\n"),
              std::string::npos);
    for (std::size_t i = 0; i < periods.size(); ++i) {
        SCOPED_TRACE(periods[i][2].str());
        // Row 1 has the headings, so period 0 is in row 2 and period 14 in row 16.
        const std::string row = std::to_string(i + 2);
        const std::string amount = std::to_string(std::stod(periods[i][4].str()));
        EXPECT_NE(charts.find("CELL Chart A" + row + " " + periods[i][2].str() + "\n"),
                  std::string::npos);
        EXPECT_NE(charts.find("CELL Chart B" + row + " " + periods[i][3].str() + "\n"),
                  std::string::npos);
        // Amounts are compared as numbers, so 12.50 in the report equals 12.5 in the cell.
        const std::regex amountCell("CELL Chart C" + row + " ([0-9.]+)\n");
        std::smatch cell;
        ASSERT_TRUE(std::regex_search(charts, cell, amountCell));
        EXPECT_DOUBLE_EQ(std::stod(cell[1].str()), std::stod(periods[i][4].str())) << amount;
    }
}

TEST_F(WorkbookChart, AReportWithoutPeriodsHasTheHeadingsAndNoChart) {
    test::RunProgram({"/usr/bin/truncate", "-s", "0", File("time_per.pgm")});
    const std::string charts = Charts(Workbook({"--zero-skip-excel", "0"}));
    EXPECT_EQ(charts.find("CHART"), std::string::npos) << charts;
    // This heading must be there, or the two checks for absent text would also pass on an empty
    // script output.
    EXPECT_NE(charts.find("CELL Chart A1 PERIOD\n"), std::string::npos) << charts;
    EXPECT_EQ(charts.find("CELL Chart A2"), std::string::npos) << charts;
}

}  // namespace
}  // namespace ecr
