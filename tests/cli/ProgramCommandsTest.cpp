// Each subcommand of ecrreport is a program of the table: one row per program, under its name,
// whose report gives the caption of the program's title and whose --format takes exactly what
// that report writes.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "cli/ProgramCommands.h"
#include "core/Program.h"
#include "core/Report.h"

namespace ecr {
namespace {

// Whether `ecrreport COMMAND --format FORMAT -o out` parses.
bool TakesFormat(std::string_view command, const char* format) {
    const std::string name(command);
    const char* argv[] = {"ecrreport", name.c_str(), "--format", format, "-o", "out"};
    std::ostringstream out;
    std::ostringstream err;
    return cli::ParseCommandLine(6, argv, out, err).options.has_value();
}

TEST(ProgramCommands, EveryProgramHasOneRowUnderItsName) {
    std::vector<Program> commanded;
    std::set<std::string_view> names;
    for (const cli::ProgramCommand& row : cli::AllCommands()) {
        commanded.push_back(row.program);
        EXPECT_EQ(&cli::CommandNamed(row.command), &row);
        EXPECT_TRUE(names.insert(row.command).second) << row.command;
    }
    const std::vector<Program> programs = {Program::Hourgrid, Program::Shelfcount,
                                           Program::Tapescope, Program::Keytrail};
    EXPECT_EQ(commanded, programs);
}

TEST(ProgramCommands, EachRowsReportFitsTheRow) {
    for (const cli::ProgramCommand& row : cli::AllCommands()) {
        SCOPED_TRACE(std::string(row.command));
        const std::unique_ptr<Report> report = row.makeReport();
        EXPECT_FALSE(report->DataColumns().empty());
        EXPECT_EQ(cli::ProgramDataColumns(std::string(row.command)).data(),
                  report->DataColumns().data());
        EXPECT_EQ(TakesFormat(row.command, "text"), report->HasTextExport());
        EXPECT_EQ(TakesFormat(row.command, "xlsx"), report->HasSheetExport());
        for (const char* format : {"lines", "pdf", "csv", "jsonl"}) {
            EXPECT_TRUE(TakesFormat(row.command, format)) << format;
        }
    }
}

}  // namespace
}  // namespace ecr
