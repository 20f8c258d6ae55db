/*
 * Checks how the register's file list is read: a text file whose entries are lines of three
 * numbers, with comments and other lines between them. FirstRecordSize gives the second number of
 * the first complete entry for a file number, and ScanRegisterFileList hands the entries one by
 * one to a visitor that says whether to go on. Each test writes its own list into a fresh folder,
 * so no state passes from one test to the next.
 */
#include "register/RegisterFileList.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace ecr {
namespace {

struct ListCase {
    const char* name;
    std::string text;
    // The second number of the first line for file 83 that holds all three numbers; nullopt when
    // no line does.
    std::optional<int> pluRecordSize;
};

std::string Repeat(char c, std::size_t count) {
    return std::string(count, c);
}

class PluRecordSizeFromList : public testing::TestWithParam<ListCase> {};

TEST_P(PluRecordSizeFromList, ReadsTheFirstCompleteEntryForFile83) {
    test::TempFolder folder;
    const std::string path = folder.Write("1000.dat", GetParam().text);
    EXPECT_EQ(FirstRecordSize(path, kPluProgramFileNumber), GetParam().pluRecordSize);
}

// The pieces of 99 can be counted out: 93 blanks and "83 12 " fill one, so 34 falls into the next
// piece and the entry stays incomplete, while 90 blanks and "83 12 345" just fit. The text with a
// NUL is given its length of 10, as a bare literal would end at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Lines, PluRecordSizeFromList,
    testing::Values(
        ListCase{"CommentEmptyLineOtherFile", "# list\n\n2 24 800\n83 120 5000\n", 120},
        ListCase{"TwoNumbersAreSkipped", "83 120\n83 64 1\n", 64},
        ListCase{"FirstOfTwoCounts", "83 40 1\n83 64 1\n", 40},
        ListCase{"LastLineWithoutLineEnd", "2 24 800\n83 77 1", 77},
        ListCase{"CrLfLineEnds", "# list\r\n\r\n83 48 200\r\n", 48},
        ListCase{"LeadingBlanksAndTextAfter", " \t83   56 9 plu.pgm\n", 56},
        ListCase{"SignsAreRead", "+83 -5 0\n", -5},
        ListCase{"CommasAreNoSeparators", "83,120,5000\n", std::nullopt},
        ListCase{"NulEndsTheLine", std::string("83\0 120 5\n", 10), std::nullopt},
        ListCase{"CarriageReturnFirstIsEmpty", "\r83 120 5\n", std::nullopt},
        // A long line is read in pieces of 99: the piece after the first 99 characters is a
        // line of its own, so a comment longer than 99 characters can end in an entry.
        ListCase{"SecondPieceOfALongLine", Repeat('x', 99) + "83 55 1\n", 55},
        ListCase{"LongCommentEndsInAnEntry", "#" + Repeat('-', 98) + "83 66 1\n", 66},
        ListCase{"NumbersCutAtThePieceEnd", Repeat(' ', 93) + "83 12 34\n83 9 9\n", 9},
        ListCase{"ExactlyNinetyNineThenLineEnd", Repeat(' ', 90) + "83 12 345\n83 1 1\n", 12},
        ListCase{"NoEntryFor83", "2 24 800\n18 16 100\n", std::nullopt},
        ListCase{"EmptyFile", "", std::nullopt}),
    [](const testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

TEST(RegisterFileList, AMissingFileHasNoEntries) {
    test::TempFolder folder;
    EXPECT_EQ(FirstRecordSize(folder.File("1000.dat"), 2), std::nullopt);
    // False tells that the list could not be read; the visitor must not run at all, and its return
    // value is there just to give the lambda its type.
    EXPECT_FALSE(ScanRegisterFileList(folder.File("1000.dat"), [](const FileListEntry&) {
        ADD_FAILURE() << "an entry of a missing list";
        return true;
    }));
}

TEST(RegisterFileList, VisitsEveryEntryInOrderUntilTold) {
    test::TempFolder folder;
    // File 2 stands here twice, and its second entry has no line end; both must be visited.
    const std::string path = folder.Write("1000.dat", "# x\n2 24 800\n18 16 7\n83 48 200\n2 30 1");
    std::vector<int> numbers;
    EXPECT_TRUE(ScanRegisterFileList(path, [&](const FileListEntry& entry) {
        numbers.push_back(entry.fileNumber);
        return true;
    }));
    EXPECT_EQ(numbers, (std::vector<int>{2, 18, 83, 2}));

    numbers.clear();
    ScanRegisterFileList(path, [&](const FileListEntry& entry) {
        numbers.push_back(entry.fileNumber);
        // Returning false stops the scan after the current entry, so 18 is still recorded and 83
        // is not.
        return entry.fileNumber != 18;
    });
    EXPECT_EQ(numbers, (std::vector<int>{2, 18}));
    // Of the two entries for file 2, with 24 and 30, the first one counts.
    EXPECT_EQ(FirstRecordSize(path, 2), 24);
    EXPECT_EQ(FirstRecordSize(path, 18), 16);
}

TEST(RegisterFileList, ReadsALongListAcrossBlocks) {
    test::TempFolder folder;
    std::string text;
    // These lines come to about 189,000 bytes and vary in length, so block ends fall at changing
    // places within a line.
    for (int i = 0; i < 20000; ++i) {
        text += "7 " + std::to_string(i) + " 1\n";
    }
    text += "83 201 1\n";
    const std::string path = folder.Write("1000.dat", text);
    EXPECT_EQ(FirstRecordSize(path, kPluProgramFileNumber), 201);
    int entries = 0;
    // The comma expression counts the entry and then returns true to go on.
    ScanRegisterFileList(path, [&](const FileListEntry&) { return ++entries, true; });
    EXPECT_EQ(entries, 20001);
}

}  // namespace
}  // namespace ecr
