#include "viewer/CommandLineScan.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "viewer/CommandLine.h"

namespace ecr {
namespace {

struct ScanCase {
    const char* name;
    Program program;
    const char* line;
    CommandLineOptions expected;
};

using std::nullopt;

const std::vector<ScanCase> kScanCases = {
    {"LanguageAndFolderClosedByStar",
     Program::Hourgrid,
     "/usr/bin/Hourgrid -L9*-FC:\\data",
     {9, "C:\\data", nullopt, nullopt}},
    {"BlankBeforeLanguageDigits",
     Program::Hourgrid,
     "/usr/bin/Hourgrid -L 9",
     {9, nullopt, nullopt, nullopt}},
    {"LetterAfterLanguageGivesZero",
     Program::Shelfcount,
     "/usr/bin/Shelfcount -Lx9",
     {0, nullopt, nullopt, nullopt}},
    {"FolderWithoutStarRunsToTheEnd",
     Program::Hourgrid,
     "/usr/bin/Hourgrid -FC:\\data -L1",
     {1, "C:\\data -L1", nullopt, nullopt}},
    {"FileTableWithoutFolderIgnored",
     Program::Hourgrid,
     "/usr/bin/Hourgrid -ft/x/file_tab.pgm",
     {0, nullopt, nullopt, nullopt}},
    {"DescriptorWithoutFolderIgnored",
     Program::Shelfcount,
     "/usr/bin/Shelfcount -f1/x/plu.pgm",
     {0, nullopt, nullopt, nullopt}},
    {"LanguageInProgramPathWins",
     Program::Hourgrid,
     "/opt/pos-L3/Hourgrid -L5",
     {3, nullopt, nullopt, nullopt}},
    {"FolderInProgramPathWins",
     Program::Shelfcount,
     "/opt/a-Fb/Shelfcount -F/data",
     {0, "b/Shelfcount -F/data", nullopt, nullopt}},
    {"DescriptorWithoutFileTable",
     Program::Shelfcount,
     "/usr/bin/Shelfcount -F/d*-f1/d/plu.pgm",
     {0, "/d", nullopt, "/d/plu.pgm"}},
    {"BothFilesClosedByStars",
     Program::Shelfcount,
     "/usr/bin/Shelfcount -F/d* -ft/d/filetab.dat *-f1 /d/plu.pgm*-L8",
     {8, "/d", "/d/filetab.dat", " /d/plu.pgm"}},
    {"HourgridHasNoDescriptorOption",
     Program::Hourgrid,
     "/usr/bin/Hourgrid -F/d*-ft/t*-f1/p",
     {0, "/d", "/t", nullopt}},
    {"TapescopeHasNoFileOptions",
     Program::Tapescope,
     "/usr/bin/Tapescope -F/d*-ft/t*-f1/p*-L2",
     {2, "/d", nullopt, nullopt}},
    {"KeytrailFolderThenLanguage",
     Program::Keytrail,
     "/usr/bin/Keytrail -F/data*-L11",
     {11, "/data", nullopt, nullopt}},
    {"TrailingWhiteSpaceTrimmedLeadingKept",
     Program::Hourgrid,
     "/usr/bin/Hourgrid -F  /my data \t\r\n",
     {0, "  /my data", nullopt, nullopt}},
    {"EmptyFolderValueIsStillFound",
     Program::Hourgrid,
     "/usr/bin/Hourgrid -F*-ft/t",
     {0, "", "/t", nullopt}},
    {"FirstOccurrenceWins",
     Program::Tapescope,
     "/usr/bin/Tapescope -L2 -L3 -F/a* -F/b",
     {2, "/a", nullopt, nullopt}},
    {"OptionsAreCaseSensitive",
     Program::Hourgrid,
     "/usr/bin/Hourgrid -l5 -f/x",
     {0, nullopt, nullopt, nullopt}},
    {"LanguageCountsAtTheFirstCharacter", Program::Keytrail, "-L4", {4, nullopt, nullopt, nullopt}},
    {"FolderDoesNotCountAtTheFirstCharacter",
     Program::Hourgrid,
     "-F/x*-ft/t -F/y",
     {0, nullopt, nullopt, nullopt}},
    {"LanguageWithPlusSign",
     Program::Hourgrid,
     "/usr/bin/Hourgrid -L+7",
     {7, nullopt, nullopt, nullopt}},
    {"LanguageWithLeadingZero",
     Program::Hourgrid,
     "/usr/bin/Hourgrid -L\t011*",
     {11, nullopt, nullopt, nullopt}},
    {"NegativeLanguageIsZero",
     Program::Hourgrid,
     "/usr/bin/Hourgrid -L-1",
     {0, nullopt, nullopt, nullopt}},
    {"LanguageTwelveIsZero",
     Program::Shelfcount,
     "/usr/bin/Shelfcount -L12",
     {0, nullopt, nullopt, nullopt}},
    {"HugeLanguageIsZero",
     Program::Tapescope,
     "/usr/bin/Tapescope -L99999999999999999999",
     {0, nullopt, nullopt, nullopt}},
    {"SignWithoutDigitsIsZero",
     Program::Keytrail,
     "/usr/bin/Keytrail -L- 3",
     {0, nullopt, nullopt, nullopt}},
    {"NoOptions", Program::Shelfcount, "/usr/bin/Shelfcount", {0, nullopt, nullopt, nullopt}},
    {"EmptyLine", Program::Tapescope, "", {0, nullopt, nullopt, nullopt}},
};

class CommandLineScan : public testing::TestWithParam<ScanCase> {};

TEST_P(CommandLineScan, FindsTheOptions) {
    const ScanCase& c = GetParam();
    const CommandLineOptions got = ScanCommandLine(c.program, c.line);
    EXPECT_EQ(got.languageIndex, c.expected.languageIndex);
    EXPECT_EQ(got.folder, c.expected.folder);
    EXPECT_EQ(got.fileTable, c.expected.fileTable);
    EXPECT_EQ(got.descriptorFile, c.expected.descriptorFile);
}

INSTANTIATE_TEST_SUITE_P(Cases, CommandLineScan, testing::ValuesIn(kScanCases),
                         [](const testing::TestParamInfo<ScanCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(CommandLine, JoinsProgramPathAndArgumentsWithSingleBlanks) {
    const char* argv[] = {"/usr/bin/Hourgrid", "-L9*-F/data dir", "", "x"};
    EXPECT_EQ(JoinCommandLine(4, argv), "/usr/bin/Hourgrid -L9*-F/data dir  x");
    EXPECT_EQ(JoinCommandLine(1, argv), "/usr/bin/Hourgrid");
    EXPECT_EQ(JoinCommandLine(0, argv), "");
}

TEST(CommandLine, IsCapturedOnce) {
    const char* first[] = {"/usr/bin/Keytrail", "-L9"};
    const char* second[] = {"/usr/bin/Other"};
    CaptureCommandLine(2, first);
    CaptureCommandLine(1, second);
    EXPECT_EQ(CommandLine(), "/usr/bin/Keytrail -L9");
}

}  // namespace
}  // namespace ecr
