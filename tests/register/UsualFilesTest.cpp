// The register folder's usual files, as the file-association dialog is offered them: the names
// in any case, the second file-table name, the one report of the program's patterns.
#include "register/UsualFiles.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/TempFolder.h"

namespace ecr {
namespace {

struct UsualCase {
    const char* what;
    Program program;
    std::vector<const char*> files;  // what the folder holds
    // The report stands here twice, once to become a path and once as the bare name. The other
    // names are in the register's own spelling, even where the folder's file is written in
    // capitals.
    AssociatedFiles expected;        // names in the folder, "" for none
};

// A program is offered just the files it uses: Hourgrid gets no plu.pgm though the folder holds
// one, and Shelfcount no time_per.pgm. Two matching reports leave the choice open, so neither is
// taken.
const UsualCase kCases[] = {
    {"every usual name",
     Program::Hourgrid,
     {"GR_TM001.REP", "GR_TM001.inf", "time_per.pgm", "group.pgm", "file_tab.pgm", "plu.pgm"},
     {"GR_TM001.REP", "GR_TM001.REP", "time_per.pgm", "group.pgm", "", "file_tab.pgm"}},
    {"names in another case, the report of the second pattern",
     Program::Hourgrid,
     {"gr_tm002.frt", "TIME_PER.PGM", "Group.Pgm", "FILETAB.DAT"},
     {"gr_tm002.frt", "gr_tm002.frt", "time_per.pgm", "group.pgm", "", "filetab.dat"}},
    {"the first file-table name before the second",
     Program::Shelfcount,
     {"STOCK001.REP", "filetab.dat", "FILE_TAB.PGM", "PLU.PGM", "time_per.pgm"},
     {"STOCK001.REP", "STOCK001.REP", "", "", "plu.pgm", "file_tab.pgm"}},
    {"two reports: none of them",
     Program::Shelfcount,
     {"STOCK001.REP", "stock002.rep", "plu.pgm"},
     {"", "", "", "", "plu.pgm", ""}},
    {"another program's report", Program::Hourgrid, {"STOCK001.REP", "ej_0001.rep"}, {}},
};

class UsualFiles : public testing::TestWithParam<UsualCase> {};

TEST_P(UsualFiles, AreTheFolderFilesUnderTheRegistersNames) {
    const UsualCase& c = GetParam();
    const test::TempFolder folder;
    for (const char* name : c.files) {
        // The content does not matter, as the files are found by name.
        folder.Write(name, "x");
    }
    const std::string in = folder.Path().string() + "/";
    // An empty name means no file and has to stay empty; with the folder in front it would look
    // like a path.
    auto inFolder = [&in](const std::string& name) { return name.empty() ? name : in + name; };
    AssociatedFiles expected = c.expected;
    // These five fields hold paths; the bare report name is left out and stays without a folder.
    for (std::string* path : {&expected.reportFile, &expected.timePeriodFile, &expected.groupFile,
                              &expected.descriptorFile, &expected.fileTable}) {
        *path = inFolder(*path);
    }
    EXPECT_EQ(UsualAssociatedFiles(c.program, folder.Path().string()), expected);
    // A slash at the end must not be doubled in the paths.
    EXPECT_EQ(UsualAssociatedFiles(c.program, in), expected) << "a folder ending in /";
}

INSTANTIATE_TEST_SUITE_P(Cases, UsualFiles, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<UsualCase>& info) {
                             // The descriptions hold blanks and commas, which a test name may not
                             // contain, so the index names the case.
                             return "Case" + std::to_string(info.index);
                         });

}  // namespace
}  // namespace ecr
