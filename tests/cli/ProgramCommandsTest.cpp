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
#include "shell/ProgramTraits.h"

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
    for (const cli::ProgramCommand& row : cli::AllCommands()) {
        commanded.push_back(row.program);
        EXPECT_EQ(&cli::CommandNamed(TraitsOf(row.program).command), &row);
    }
    std::vector<Program> programs;
    std::set<std::string_view> names;
    for (const ProgramTraits& traits : AllPrograms()) {
        programs.push_back(traits.program);
        EXPECT_TRUE(names.insert(traits.command).second) << traits.command;
    }
    EXPECT_EQ(commanded, programs);
}

TEST(ProgramCommands, EachRowsReportFitsTheRow) {
    for (const cli::ProgramCommand& row : cli::AllCommands()) {
        const ProgramTraits& traits = TraitsOf(row.program);
        SCOPED_TRACE(std::string(traits.name));
        const std::unique_ptr<Report> report = row.makeReport();
        EXPECT_NE(report->Caption().find(traits.reportTitle(0)), std::string::npos);
        EXPECT_FALSE(report->DataColumns().empty());
        EXPECT_EQ(cli::ProgramDataColumns(std::string(traits.command)).data(),
                  report->DataColumns().data());
        EXPECT_EQ(TakesFormat(traits.command, "text"), report->HasTextExport());
        EXPECT_EQ(TakesFormat(traits.command, "xlsx"), report->HasSheetExport());
        for (const char* format : {"lines", "pdf", "csv", "jsonl"}) {
            EXPECT_TRUE(TakesFormat(traits.command, format)) << format;
        }
    }
}

}  // namespace
}  // namespace ecr
