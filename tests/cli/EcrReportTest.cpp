// The tool as a user runs it, on the sample register folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "ToolOnSample.h"
#include "support/CommaDecimalLocale.h"
#include "support/FirstDifference.h"
#include "support/OutputReaders.h"
#include "support/ScopedEnv.h"

namespace ecr {
namespace {

class EcrReport : public test::ToolOnSample {};

// Without a line feed, find gives npos and the whole text comes back. A carriage return before the
// line feed would be kept.
std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

TEST_F(EcrReport, EveryProgramListsItsReport) {
    struct Case {
        const char* program;
        const char* firstLine;
    };
    for (const Case& c : {Case{"hourgrid", "DATE        21/11/2025      TIME   23:04"},
                          Case{"shelfcount", "DATE        05/03/2010      TIME   14:30"},
                          Case{"tapescope", "0\tELECTRONIC JOURNAL REPORT"},
                          Case{"keytrail", "1\t05/03/2010 08:55"}}) {
        const test::ProgramResult result = Run({c.program});
        EXPECT_EQ(result.status, 0) << c.program;
        EXPECT_EQ(FirstLine(result.output), c.firstLine) << c.program;
    }
}

TEST_F(EcrReport, TextFormatIsTheTextExportsBytes) {
    const test::ProgramResult result = Run({"hourgrid", "--format", "text", "-l", "9"});
    ASSERT_EQ(result.status, 0);
    // The first line feed must directly follow a carriage return. If the output held neither, npos
    // + 1 would wrap to 0 and differ from npos, so the check would fail.
    EXPECT_EQ(result.output.find('\n'), result.output.find("\r\n") + 1);
    EXPECT_NE(result.output.find("VGR PR. TIDSZONE REPORT\r\n"), std::string::npos);
    // 0xC2 is the single byte for the letter A with a circumflex; in UTF-8 it would be the two
    // bytes C3 82.
    EXPECT_NE(result.output.find("P\xC2TISSERIE"), std::string::npos);  // Windows-1252
    EXPECT_EQ(result.output.substr(result.output.size() - 2), "\r\n");
}

// Status 2 is for a command line the tool refuses, apart from the 1 of a run that fails on a
// register file. Each case names a real program and spoils one option, and holds at least two
// arguments because the failure message prints the first two.
TEST_F(EcrReport, UsageErrorsExitWithTwo) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"hourgrid", "-l", "12"},
          {"hourgrid", "--format", "xlsx"},
          {"keytrail", "--format", "text"},
          {"tapescope", "--types", "0,14"},
          {"shelfcount", "--has-descriptor", "2"},
          {"hourgrid", "--currency", "EURO"}}) {
        EXPECT_EQ(Run(arguments).status, 2) << arguments[0] << " " << arguments[1];
    }
    // The counterpart of "EURO", which is refused with four characters: three euro signs are nine
    // bytes in UTF-8 yet accepted, so the limit counts characters and not bytes.
    EXPECT_EQ(Run({"hourgrid", "--currency", "\u20AC\u20AC\u20AC"}).status, 0);  // three characters
    EXPECT_EQ(test::RunProgram({ECRREPORT, "sales"}).status, 2);
    EXPECT_EQ(test::RunProgram({ECRREPORT}).status, 2);
    EXPECT_EQ(test::RunProgram({ECRREPORT, "hourgrid", "-C", File("no such folder")}).status, 2);
}

TEST_F(EcrReport, AnUnreadableRegisterFileExitsWithOneAfterTheLinesSoFar) {
    std::filesystem::remove(File("time_per.pgm"));
    const test::ProgramResult result = Run({"hourgrid"});
    EXPECT_EQ(result.status, 1);
    // The rule is already out when the missing file stops the report. The line feed in "\nTOTAL"
    // ties the search to the start of a line.
    EXPECT_NE(result.output.find("----------------------------------------"), std::string::npos);
    EXPECT_EQ(result.output.find("\nTOTAL"), std::string::npos);
}

// The data rows read the key trail themselves, and say so, as the list does, where they cannot.
TEST_F(EcrReport, AFolderWithoutAKeyTrailSaysSoInEveryFormat) {
    std::filesystem::remove(File("keytrail.pgm"));
    for (const char* format : {"lines", "csv", "jsonl"}) {
        const test::ProgramResult result = Run({"keytrail", "--format", format});
        EXPECT_EQ(result.status, 1) << format;
        EXPECT_EQ(result.errors, "ecrreport: cannot read keytrail.pgm or keytrail_.rep\n")
            << format;
    }
}

TEST_F(EcrReport, ARelativeOutputIsNamedFromWhereTheToolStarted) {
    test::TempFolder start;
    // The output bears the name of a register file on purpose: were it resolved inside the
    // register folder, the run would overwrite its own input, which the comparison with these
    // bytes would show.
    const std::string reportBefore = test::FileBytes(File("GR_TM001.REP"));
    const std::filesystem::path here = std::filesystem::current_path();
    std::filesystem::current_path(start.Path());
    const int status = Run({"hourgrid", "--format", "text", "-o", "GR_TM001.REP"}).status;
    // The working directory belongs to the whole test process, so it is put back before anything
    // is checked; only the status is carried over.
    std::filesystem::current_path(here);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(test::FileBytes(File("GR_TM001.REP")), reportBefore);
    EXPECT_NE(test::FileBytes(start.File("GR_TM001.REP")).find("TOTAL"), std::string::npos);
}

TEST_F(EcrReport, WorkbookAndPagesAreFiles) {
    const std::string workbook = File("group.xlsx");
    ASSERT_EQ(Run({"hourgrid", "--format", "xlsx", "-o", workbook}).status, 0);
    // Read back through the workbook's cells: A4 has to hold a text that begins with PERIOD.
    EXPECT_NE(test::DumpWorkbook(workbook).find("CELL A4 s PERIOD "), std::string::npos);

    const std::string pages = File("journal.pdf");
    ASSERT_EQ(Run({"tapescope", "--format", "pdf", "-o", pages}).status, 0);
    EXPECT_GT(test::PdfPageCount(pages), 0);
}

// The pages go to standard output as they are made, not through a file: under a limit on the
// size of the files the tool may write they come out whole, the same bytes as -o gives.
TEST_F(EcrReport, PagesOnStandardOutputAreTheFilesBytes) {
    const test::ScopedEnv epoch("SOURCE_DATE_EPOCH", "1700000000");
    for (const char* program : {"hourgrid", "shelfcount", "tapescope", "keytrail"}) {
        SCOPED_TRACE(program);
        const std::string pages = File(std::string(program) + ".pdf");
        ASSERT_EQ(Run({program, "--format", "pdf", "-o", pages}).status, 0);
        const test::ProgramResult out =
            test::RunProgram({"prlimit", "--fsize=4096", ECRREPORT, program, "-C", Folder(),
                              "--format", "pdf", "-o", "-"});
        EXPECT_EQ(out.status, 0) << out.errors;
        EXPECT_GT(out.output.size(), 4096u);
        EXPECT_TRUE(out.output == test::FileBytes(pages));
    }
}

// What a run wrote into `file` in `format`: the bytes of lines and text, the parts of a workbook
// that hold its numbers and texts, the words of the pages.
std::string WrittenReport(const std::string& format, const std::string& file) {
    if (format == "xlsx") {
        // Cells with shared texts hold only an index in the sheet, so the texts themselves have to
        // be added from the second part.
        return test::WorkbookPart(file, "xl/worksheets/sheet1.xml") +
               test::WorkbookPart(file, "xl/sharedStrings.xml");
    }
    return format == "pdf" ? test::PdfText(file) : test::FileBytes(file);
}

TEST_F(EcrReport, EveryFormatIsTheSameUnderACommaDecimalLocale) {
    const test::GeneratedLocale& german = test::CommaDecimalLocale();
    // Without the generated locale there is nothing to compare with, so the test is skipped and
    // not failed.
    if (!german.Ready()) {
        GTEST_SKIP() << german.failure;
    }
    struct Case {
        const char* program;
        std::vector<std::string> formats;
    };
    const Case cases[] = {
        {"hourgrid", {"lines", "text", "xlsx", "pdf"}},
        {"shelfcount", {"lines", "text", "xlsx", "pdf"}},
        {"tapescope", {"lines", "text", "xlsx", "pdf"}},
        {"keytrail", {"lines", "pdf"}},
    };
    test::TempFolder out;
    for (const Case& c : cases) {
        for (const std::string& format : c.formats) {
            SCOPED_TRACE(std::string(c.program) + " --format " + format);
            // The files sit outside the register folder, where no report pattern finds them.
            auto run = [&](const std::string& file) {
                return Run({c.program, "--format", format, "-o", file}).status;
            };
            const std::string plain = out.File("plain." + format);
            const std::string comma = out.File("comma." + format);
            {
                // LC_ALL overrides LANG and the other LC_ variables, so the reference run does not
                // depend on the locale of whoever starts the tests. The block ends this setting
                // before the second run makes its own.
                const test::ScopedEnv desktop("LC_ALL", "C");
                EXPECT_EQ(run(plain), 0);
            }
            {
                // LOCPATH tells the C library where to look for the generated locale, which need
                // not be installed on the system.
                const test::ScopedEnv path("LOCPATH", german.folder.c_str());
                const test::ScopedEnv desktop("LC_ALL", german.name.c_str());
                EXPECT_EQ(run(comma), 0);
            }
            const std::string expected = WrittenReport(format, plain);
            // Two empty results would compare as equal, so the reference must hold something
            // first.
            EXPECT_FALSE(expected.empty());
            // An empty text stands for no difference. An amount written as 12,50 in place of 12.50
            // would show up here.
            EXPECT_EQ(test::FirstDifference(WrittenReport(format, comma), expected), "");
        }
    }
}

}  // namespace
}  // namespace ecr
