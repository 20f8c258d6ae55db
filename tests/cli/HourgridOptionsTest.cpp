// ecrreport hourgrid: the register's usual file names as defaults, and the options over them.
#include <gtest/gtest.h>

#include <filesystem>

#include "sample/Sample.h"
#include "support/RunProgram.h"
#include "support/TempFolder.h"

namespace ecr {
namespace {

class HourgridOptions : public ::testing::Test {
  protected:
    void SetUp() override { sample::WriteSample(folder.Path(), sample::SampleOptions{}); }

    test::ProgramResult Run(std::vector<std::string> options) const {
        std::vector<std::string> argv{ECRREPORT, "hourgrid", "-C", folder.Path().string()};
        argv.insert(argv.end(), options.begin(), options.end());
        return test::RunProgram(argv);
    }
    std::string File(const char* name) const { return folder.File(name); }

    test::TempFolder folder;
};

TEST_F(HourgridOptions, FindsTheFileTableUnderEitherNameAndTheOneReport) {
    std::filesystem::rename(File("file_tab.pgm"), File("FILETAB.DAT"));
    std::filesystem::rename(File("GR_TM001.REP"), File("gr_tm007.frt"));
    std::filesystem::rename(File("GR_TM001.inf"), File("gr_tm007.inf"));
    const test::ProgramResult result = Run({});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.output.substr(0, 40), "DATE        21/11/2025      TIME   23:04");
    EXPECT_NE(result.output.find("\nTOTAL "), std::string::npos);
}

TEST_F(HourgridOptions, TheCurrencySymbolIsOneWindowsCharacterInTheText) {
    const test::ProgramResult lines = Run({"--currency", "€"});
    EXPECT_NE(lines.output.find("€"), std::string::npos);
    const test::ProgramResult text = Run({"--currency", "€", "--format", "text"});
    EXPECT_NE(text.output.find("\x80"), std::string::npos);
    EXPECT_EQ(text.output.find("€"), std::string::npos);
}

// A symbol is put in front of amounts as bytes of Windows-1252: one the code page cannot hold,
// or a control that would break the line, is refused rather than printed as "?" or split.
TEST_F(HourgridOptions, ACurrencySymbolIsPrintableWindowsCharactersOnly) {
    struct Case {
        const char* symbol;
        int status;
        const char* amount;  // the first period's amount, when shown
    };
    const Case cases[] = {
        {"\u20B9", 2, nullptr},      // the rupee sign
        {"\U0001F4B0", 2, nullptr},  // an emoji
        {"\xFF", 2, nullptr},        // not UTF-8
        {"a\nb", 2, nullptr},          {"\t", 2, nullptr},
        {"\xC2\x81", 2, nullptr},  // a byte the code page leaves undefined
        {"$", 0, " $89.70"},           {"kr.", 0, "kr.89.70"},
        {"\u00A3", 0, " \u00A389.70"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.symbol)));
        const test::ProgramResult result = Run({"--currency", c.symbol});
        EXPECT_EQ(result.status, c.status);
        if (c.amount == nullptr) {
            EXPECT_EQ(result.output, "");
            EXPECT_EQ(result.errors,
                      "ecrreport: --currency: takes only printable characters of Windows-1252\n");
        } else {
            EXPECT_NE(result.output.find(c.amount), std::string::npos) << result.output;
        }
    }
}

TEST_F(HourgridOptions, AMissingGroupProgramExitsWithOneAfterTheFirstPeriodLines) {
    const test::ProgramResult result = Run({"--groups", File("nothing.pgm")});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.output.find("07:00 - 07:59"), std::string::npos);
    EXPECT_NE(result.output.find("DESCRIPTOR"), std::string::npos);
    EXPECT_EQ(result.output.find("08:00 - 08:59"), std::string::npos);
}

TEST_F(HourgridOptions, ZeroSuppressionCanBeSwitchedOff) {
    const test::ProgramResult result = Run({"--zero-skip-screen", "0"});
    EXPECT_EQ(result.status, 0);
    EXPECT_NE(result.output.find("22:00 - 22:59     0         0.00"), std::string::npos);
    EXPECT_NE(result.output.find("GROUP 99"), std::string::npos);
}

}  // namespace
}  // namespace ecr
