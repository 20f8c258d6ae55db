/*
 * Checks how ReadRecordSizes turns the lines of 1000.dat into four record sizes, each the second
 * number of its file's line. Each test makes a KeylogFolder before the read, with or without the
 * list in it.
 */
#include "keylog/RecordSizes.h"

#include <gtest/gtest.h>

#include "KeylogFolder.h"

namespace ecr::keylog {
namespace {

void ExpectSizes(const RecordSizes& got, int funcKey, int nlu, int rkbdNlu, int plu) {
    EXPECT_EQ(got.funcKeyRecordSize, funcKey);
    EXPECT_EQ(got.nluRecordSize, nlu);
    EXPECT_EQ(got.rkbdNluRecordSize, rkbdNlu);
    EXPECT_EQ(got.pluRecordSize, plu);
}

TEST(ReadRecordSizes, TakesFiles2_18_19UntilTheFirstEntryFor83) {
    test::KeylogFolder folder;
    folder.Write("1000.dat",
                 "# register file list\n"
                 "\n"
                 "2 24 270\r\n"
                 "18 12 8000\n"
                 "2 32 270\n"  // a later entry replaces the earlier one
                 "19 14\n"     // two numbers only: skipped
                 "83 120 5000\n"
                 "19 16 200\n"  // after file 83: no effect
                 "83 64 5000\n");
    // File 2 gives 32, file 18 gives 12 and file 83 gives 120. File 19 stays 0, as its one
    // complete line stands after the first 83, where reading has ended.
    ExpectSizes(ReadRecordSizes(), 32, 12, 0, 120);
}

TEST(ReadRecordSizes, LastLineWithoutLineEndCounts) {
    test::KeylogFolder folder;
    folder.Write("1000.dat", "19 16 200\n83 100 1");
    ExpectSizes(ReadRecordSizes(), 0, 0, 16, 100);
}

TEST(ReadRecordSizes, AllZeroWithoutTheList) {
    test::KeylogFolder folder;
    ExpectSizes(ReadRecordSizes(), 0, 0, 0, 0);
}

}  // namespace
}  // namespace ecr::keylog
