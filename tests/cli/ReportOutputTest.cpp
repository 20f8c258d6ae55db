// The tool's output written as the report is built: the rows a window's list would hold, in the
// format chosen, and what a build that runs out of memory leaves.
#include "cli/ReportOutput.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <new>
#include <string>
#include <utility>

#include "cli/RowFormat.h"
#include "output/LineStore.h"
#include "output/TextExport.h"
#include "support/TempFolder.h"

namespace ecr::cli {
namespace {

// Runs a report made of given appends through ReportOutput into a temporary file and reads the
// file back. AppendRows is played twice, once through the output and once into a LineStore, and
// the file must equal what the format's own function makes of that store. The second test throws
// in the middle of a build to see which rows still reach the file. In both, Build comes first and
// then Finish, whose result is the status.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The appends of a build, the same for every case.
void AppendRows(ReportLines& lines) {
    lines.SetCaption("  PLU STOCK : STOCK001.REP");
    lines.AppendLine("DATE 05/03/2010");
    // The blank after \x80 is needed: a hex escape takes in every hex digit that follows it. The
    // byte itself lies outside ASCII.
    lines.AppendRow("1", "BREAD \x80 2.45");
    lines.AppendLine("");
    lines.AppendRow("", "TOTAL");
    for (int i = 0; i < 100'000; ++i) {  // past one block of output
        lines.AppendRow(std::to_string(i), "LINE");
    }
}

// A report whose build makes the appends it is given; it has no workbook.
class AppendingReport final : public Report {
  public:
    explicit AppendingReport(std::function<void(ReportLines&)> append)
        : append_(std::move(append)) {}

    // An exception from append_ passes through to the caller, which the out-of-memory test relies
    // on.
    bool Build(ReportLines& lines, UserMessages&, const Progress&) override {
        append_(lines);
        return true;
    }
    bool FillSheet(Sheet&, UserMessages&, const Progress&) override { return false; }
    bool FillDataRows(DataRows&, UserMessages&, const Progress&) override { return false; }
    std::span<const DataColumn> DataColumns() const override { return {}; }
    std::string Caption() const override { return {}; }
    std::string PrintHeader() const override { return {}; }
    ReportFilters Filters() const override { return {}; }
    std::string WorkbookName() const override { return {}; }

  private:
    std::function<void(ReportLines&)> append_;
};

// The wanted bytes are worked out from a filled store, so a case holds a function and no literal
// text.
struct FormatCase {
    const char* format;
    int columns;
    std::function<std::string(const LineStore&)> expected;
};

TEST(ReportOutput, WritesTheRowsALineStoreWouldHoldAsTheyCome) {
    const FormatCase cases[] = {
        {"lines", 1, LinesOutput},
        {"lines", 2, LinesOutput},
        {"text", 1, TextExportBytes},
        {"text", 2, TextExportBytes},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + std::to_string(c.columns));
        const test::TempFolder folder;
        CliOptions options;
        options.format = OutputFormatNamed(c.format);
        options.output = folder.File("report.txt");
        StderrMessages messages;
        {
            ReportOutput output(options, c.columns);
            AppendingReport report(AppendRows);
            EXPECT_TRUE(output.Build(report, messages));
            EXPECT_EQ(output.Finish(report, messages), 0);
        }
        LineStore store(c.columns);
        AppendRows(store);
        EXPECT_TRUE(ReadFile(options.output) == c.expected(store));
    }
}

TEST(ReportOutput, ABuildOutOfMemoryEndsWithAMessageAndTheLinesMadeAreWritten) {
    const test::TempFolder folder;
    CliOptions options;
    options.output = folder.File("report.txt");
    StderrMessages messages;
    ReportOutput output(options, 2);
    AppendingReport report([](ReportLines& lines) {
        lines.AppendRow("1", "CASH");
        lines.AppendRow("2", "NO SALE");
        throw std::bad_alloc();
    });
    // True in spite of the exception: Build catches the bad_alloc and turns it into a message, and
    // the failure shows in the 1 that Finish returns.
    EXPECT_TRUE(output.Build(report, messages));
    EXPECT_TRUE(messages.Shown());
    EXPECT_EQ(output.Finish(report, messages), 1);
    // Both rows made before the throw are there, each with a tab between its two columns and a
    // newline at its end.
    EXPECT_EQ(ReadFile(options.output), "1\tCASH\n2\tNO SALE\n");
}

}  // namespace
}  // namespace ecr::cli
