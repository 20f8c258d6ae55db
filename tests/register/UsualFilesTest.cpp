// The register folder's usual files, as the file-association dialog is offered them: the names
// in any case, the second file-table name, the one report of the program's patterns; and every
// name the register would take for one of its files.
#include "register/UsualFiles.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/TempFolder.h"

namespace ecr {
namespace {

struct UsualCase {
    const char* what;
    AssociatedFiles (*usual)(const std::string& folder);  // the program's
    std::vector<const char*> files;                       // what the folder holds
    AssociatedFiles expected;                             // names in the folder, "" for none
};

const UsualCase kCases[] = {
    {"every usual name",
     &UsualHourgridFiles,
     {"GR_TM001.REP", "GR_TM001.inf", "time_per.pgm", "group.pgm", "file_tab.pgm", "plu.pgm"},
     {"GR_TM001.REP", "GR_TM001.REP", "time_per.pgm", "group.pgm", "", "file_tab.pgm"}},
    {"names in another case, the report of the second pattern",
     &UsualHourgridFiles,
     {"gr_tm002.frt", "TIME_PER.PGM", "Group.Pgm", "FILETAB.DAT"},
     {"gr_tm002.frt", "gr_tm002.frt", "time_per.pgm", "group.pgm", "", "filetab.dat"}},
    {"the first file-table name before the second",
     &UsualShelfcountFiles,
     {"STOCK001.REP", "filetab.dat", "FILE_TAB.PGM", "PLU.PGM", "time_per.pgm"},
     {"STOCK001.REP", "STOCK001.REP", "", "", "plu.pgm", "file_tab.pgm"}},
    {"two reports: none of them",
     &UsualShelfcountFiles,
     {"STOCK001.REP", "stock002.rep", "plu.pgm"},
     {"", "", "", "", "plu.pgm", ""}},
    {"another program's report", &UsualHourgridFiles, {"STOCK001.REP", "ej_0001.rep"}, {}},
};

class UsualFiles : public testing::TestWithParam<UsualCase> {};

TEST_P(UsualFiles, AreTheFolderFilesUnderTheRegistersNames) {
    const UsualCase& c = GetParam();
    const test::TempFolder folder;
    for (const char* name : c.files) {
        folder.Write(name, "x");
    }
    const std::string in = folder.File("");  // ending in the system's separator
    auto inFolder = [&in](const std::string& name) { return name.empty() ? name : in + name; };
    AssociatedFiles expected = c.expected;
    for (std::string* path : {&expected.reportFile, &expected.timePeriodFile, &expected.groupFile,
                              &expected.descriptorFile, &expected.fileTable}) {
        *path = inFolder(*path);
    }
    EXPECT_EQ(c.usual(folder.Utf8Path()), expected);
    EXPECT_EQ(c.usual(in), expected) << "a folder ending in a separator";
}

INSTANTIATE_TEST_SUITE_P(Cases, UsualFiles, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<UsualCase>& info) {
                             // The descriptions hold blanks and commas, which a test name may not
                             // contain, so the index names the case.
                             return "Case" + std::to_string(info.index);
                         });

// Each of the register's names and patterns, in the cases a Windows tool leaves them, and the
// names just beside them that no reader of the register takes.
TEST(RegisterFileName, IsEveryNameAndPatternOfTheRegisterInAnyCase) {
    const char* const registers[] = {
        "file_tab.pgm", "FILETAB.DAT",   "time_per.pgm", "Group.pgm",    "PLU.PGM",
        "1000.dat",     "smode_opt.pgm", "funckey.pgm",  "NLU.pgm",      "rkbdnlu.pgm",
        "keytrail.pgm", "KEYTRAIL_.REP", "gr_tm001.rep", "GR_TM.REX",    "gr_tm7.frt",
        "GR_TM001.inf", "stock001.REP",  "stock.frt",    "STOCK001.INF", "ej_0001.rep",
        "EJ_.REP",      "ej_2.Rep",
    };
    for (const char* name : registers) {
        EXPECT_TRUE(IsRegisterFileName(name)) << name;
    }
    const char* const others[] = {
        "report.txt",   "file_tab.txt", "plu.pgm.bak",   "xplu.pgm",    "1000.txt",
        "keytrail.csv", "gr_tm001.re",  "gr_tm001.xlsx", "gr_t001.rep", "stock001.txt",
        "ej_0001.txt",  "ej0001.rep",   "ej_0001.inf",   "journal.rep", "",
    };
    for (const char* name : others) {
        EXPECT_FALSE(IsRegisterFileName(name)) << name;
    }
}

}  // namespace
}  // namespace ecr
