// The register files ecrreport reads: the report found by the register's own patterns beside
// whatever else the folder holds, and what it says when there is none or more than one.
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

}  // namespace
}  // namespace ecr
