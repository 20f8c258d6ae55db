// The register files ecrreport reads: the report found by the register's own patterns beside
// whatever else the folder holds, what it says when there is none or more than one, and the
// files its options name.
#include <gtest/gtest.h>

#include <filesystem>

#include "ToolOnSample.h"

namespace ecr {
namespace {

class InputFiles : public test::ToolOnSample {
  protected:
    // The folder as the tool names it in a message.
    std::string FolderShown() const { return std::filesystem::canonical(folder_.Path()).string(); }
};

TEST_F(InputFiles, OtherFilesWithTheReportsPrefixAreLeftAside) {
    struct Case {
        const char* program;
        const char* beside;
        const char* firstLine;
    };
    const Case cases[] = {
        {"hourgrid", "GR_TM001.xlsx", "DATE        21/11/2025      TIME   23:04"},
        {"hourgrid", "GR_TM001.REP.bak", "DATE        21/11/2025      TIME   23:04"},
        {"hourgrid", "gr_tm001.pdf", "DATE        21/11/2025      TIME   23:04"},
        {"shelfcount", "STOCK001.REP.bak", "DATE        05/03/2010      TIME   14:30"},
        {"shelfcount", "stock.xlsx", "DATE        05/03/2010      TIME   14:30"},
        {"shelfcount", "STOCK001.txt", "DATE        05/03/2010      TIME   14:30"},
        {"tapescope", "ej_0001.rep.old", "0\tELECTRONIC JOURNAL REPORT"},
        {"tapescope", "ej_0001.re1", "0\tELECTRONIC JOURNAL REPORT"},
        {"tapescope", "EJ_0001.xlsx", "0\tELECTRONIC JOURNAL REPORT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " beside " + c.beside);
        folder_.Write(c.beside, "not a register file");
        const test::ProgramResult result = Run({c.program});
        EXPECT_EQ(result.status, 0) << result.errors;
        EXPECT_EQ(result.output.substr(0, result.output.find('\n')), c.firstLine);
        std::filesystem::remove(File(c.beside));
    }
}

TEST_F(InputFiles, WithoutTheOneReportTheToolSaysWhatItFound) {
    struct Case {
        const char* program;
        const char* removed;  // from the folder, or nothing
        const char* added;    // a second report, or nothing
        int status;
        std::string message;  // after the folder
    };
    const Case cases[] = {
        {"hourgrid", "GR_TM001.REP", nullptr, 1,
         ": nothing matches \"gr_tm*.re?\" or \"gr_tm*.frt\"\n"},
        {"shelfcount", "STOCK001.REP", nullptr, 1,
         ": nothing matches \"stock*.re?\" or \"stock*.frt\"\n"},
        {"tapescope", "ej_0001.rep", nullptr, 1, ": nothing matches \"ej_*.rep\"\n"},
        {"hourgrid", nullptr, "gr_tm002.frt", 2,
         " match \"gr_tm*.re?\" or \"gr_tm*.frt\" (GR_TM001.REP, gr_tm002.frt): choose the "
         "report with --report\n"},
        {"shelfcount", nullptr, "STOCK002.REP", 2,
         " match \"stock*.re?\" or \"stock*.frt\" (STOCK001.REP, STOCK002.REP): choose the "
         "report with --report\n"},
        {"tapescope", nullptr, "EJ_0002.REP", 2,
         " match \"ej_*.rep\" (EJ_0002.REP, ej_0001.rep): choose the journal with --journal\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program + c.message);
        const test::TempFolder saved;
        if (c.removed != nullptr) {
            std::filesystem::rename(File(c.removed), saved.File(c.removed));
        }
        if (c.added != nullptr) {
            folder_.Write(c.added, "x");
        }
        const test::ProgramResult result = Run({c.program});
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.output, "");
        const std::string what = std::string(c.program) == "tapescope" ? "journal" : "report";
        const std::string lead =
            c.removed != nullptr ? "ecrreport: no " + what + " in " : "ecrreport: 2 files in ";
        EXPECT_EQ(result.errors, lead + FolderShown() + c.message);
        if (c.removed != nullptr) {
            std::filesystem::rename(saved.File(c.removed), File(c.removed));
        }
        if (c.added != nullptr) {
            std::filesystem::remove(File(c.added));
        }
    }
}

// A file named on the command line that cannot be opened: exit 1 and a message that names it,
// once, be it the report's own or the tool's; the lines made until then are still written.
TEST_F(InputFiles, AFileAnOptionNamesThatCannotBeOpenedExitsWithOne) {
    struct Case {
        std::vector<std::string> arguments;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {{"hourgrid", "--report", "nothere.rep"}, {"FILE OPEN ERROR : nothere.rep"}},
        {{"hourgrid", "--file-table", "nothere.pgm"}, {"FILE OPEN ERROR : nothere.pgm"}},
        {{"hourgrid", "--time-periods", "nothere.pgm"}, {"FILE OPEN ERROR : nothere.pgm"}},
        {{"hourgrid", "--groups", "nothere.pgm"}, {"FILE OPEN ERROR : nothere.pgm"}},
        // The report stops at the first; the tool names the second.
        {{"hourgrid", "--time-periods", "nothere.pgm", "--groups", "gone.pgm"},
         {"FILE OPEN ERROR : nothere.pgm", "ecrreport: cannot open --groups gone.pgm"}},
        {{"shelfcount", "--report", "nothere.rep"},
         {"ecrreport: cannot open the report file nothere.rep"}},
        // No workbook is written, and the report file is named once.
        {{"shelfcount", "--report", "nothere.rep", "--format", "xlsx", "-o", "-"},
         {"ecrreport: cannot open the report file nothere.rep"}},
        {{"shelfcount", "--descriptor-file", "nothere.pgm"},
         {"ecrreport: cannot open --descriptor-file nothere.pgm"}},
        {{"shelfcount", "--descriptor-file", "nothere.pgm", "--has-descriptor", "0"},
         {"ecrreport: cannot open --descriptor-file nothere.pgm"}},
        {{"shelfcount", "--file-table", "nothere.pgm"},
         {"ecrreport: cannot open --file-table nothere.pgm"}},
        {{"tapescope", "--journal", "nothere.rep"},
         {"ecrreport: cannot open the journal nothere.rep"}},
        // A name outside ASCII is spelt as given, once.
        {{"hourgrid", "--groups", "grupp\xC3\xA9.pgm"}, {"FILE OPEN ERROR : grupp\xC3\xA9.pgm"}},
        {{"shelfcount", "--report", "lager\xC3\xA9.rep"},
         {"ecrreport: cannot open the report file lager\xC3\xA9.rep"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        const test::ProgramResult result = Run(c.arguments);
        EXPECT_EQ(result.status, 1);
        std::string expected;
        for (const std::string& message : c.messages) {
            expected += message + "\n";
        }
        EXPECT_EQ(result.errors, expected);
    }
    const test::ProgramResult stock = Run({"shelfcount", "--descriptor-file", "nothere.pgm"});
    EXPECT_NE(stock.output.find("000000000000000001"), std::string::npos);
}

// An empty name would leave a message without its file: it is a usage error.
TEST_F(InputFiles, AnEmptyFileNameIsAUsageError) {
    struct Case {
        const char* program;
        const char* option;
    };
    const Case cases[] = {
        {"hourgrid", "--report"},
        {"hourgrid", "--file-table"},
        {"hourgrid", "--time-periods"},
        {"hourgrid", "--groups"},
        {"shelfcount", "--report"},
        {"shelfcount", "--file-table"},
        {"shelfcount", "--descriptor-file"},
        {"tapescope", "--journal"},
        {"keytrail", "-o"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " " + c.option);
        const test::ProgramResult result = Run({c.program, c.option, ""});
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.output, "");
        EXPECT_NE(result.errors.find("wants a file name\n"), std::string::npos) << result.errors;
    }
}

}  // namespace
}  // namespace ecr
