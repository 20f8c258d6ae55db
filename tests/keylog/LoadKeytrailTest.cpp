/*
 * Checks the whole way from a key-trail file in the current folder to numbered rows in a
 * LineStore. LoadKeytrail takes the entries from the file, turns them into key or event texts and
 * adds one row for each. The KeylogFolder has to be made before any load, since it is what sets
 * the current folder.
 */
#include "keylog/Keytrail.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KeylogFolder.h"
#include "platform/Cp1252.h"

namespace ecr::keylog {
namespace {

// Every row as "number|text".
std::vector<std::string> Rows(const LineStore& lines) {
    std::vector<std::string> rows;
    for (std::size_t i = 0; i < lines.Count(); ++i) {
        rows.push_back(std::string(lines.Text(i, 0)) + "|" + std::string(lines.Text(i, 1)));
    }
    return rows;
}

// Each load gets a fresh store, and it must report success even when the file yields no rows.
std::vector<std::string> Load(int language = 0) {
    LineStore lines(2);
    EXPECT_TRUE(LoadKeytrail({}, language, lines));
    return Rows(lines);
}

TEST(LoadKeytrail, OneNumberedRowPerEntry) {
    test::KeylogFolder folder;
    // The 16 words make ten whole entries. There are no program files here, so the keys show their
    // numbers: 601 - 600 = 1, 1002 - 1001 = 1 and 11001 - 11002 = -1.
    folder.Write("keytrail.pgm", test::Words({9990, 9981, 3, 9988, 9984, 7, 601, 9986, 29015, 615,
                                              9987, 65534, 9982, 1002, 11001, 9985}));
    EXPECT_EQ(Load(), (std::vector<std::string>{
                          "1|REG MODE",
                          "2|3 EMPLOYEE IS SIGN ON",
                          "3|ALL CLEAR",
                          "4|MEMORY CLEAR - [7]",
                          "5|[K] KEY LINK 1",
                          "6|15/03/2024 10:15",
                          "7|ERROR - [2]",
                          "8|UNKNOWN",
                          "9|[P] NLU1",
                          "10|[P] NLU-1",
                      }));  // 9985 without its operand is left out
    EXPECT_EQ(Load(11)[1], Utf8ToCp1252("2|3 MYYJÄ  IS SIGN ON"));
}

TEST(LoadKeytrail, ReadsKeytrailPgmBeforeKeytrailRep) {
    test::KeylogFolder folder;
    folder.Write("keytrail_.rep", test::Words({9989}));
    EXPECT_EQ(Load(), (std::vector<std::string>{"1|POWER FAIL"}));
    folder.Write("keytrail.pgm", test::Words({9991, 9992}));
    // With both files present only keytrail.pgm is read; the rows are not joined.
    EXPECT_EQ(Load(), (std::vector<std::string>{"1|REP MODE", "2|PGM MODE"}));
}

TEST(LoadKeytrail, ShortFiles) {
    test::KeylogFolder folder;
    folder.Write("keytrail.pgm", sample::Bytes{0x0C, 0x27, 0x01});  // 9996 and an odd byte
    EXPECT_EQ(Load(), (std::vector<std::string>{"1|UNKNOWN"}));
    folder.Write("keytrail.pgm", test::Words({9986, 29015}));
    // The date lacks its time word, so the file opens but gives no row. That is still a success,
    // unlike having no file at all.
    EXPECT_EQ(Load(), (std::vector<std::string>{}));
    folder.Write("keytrail.pgm", sample::Bytes{});
    EXPECT_EQ(Load(), (std::vector<std::string>{}));
}

TEST(LoadKeytrail, NegativeWithoutEitherFile) {
    test::KeylogFolder folder;
    LineStore lines(2);
    EXPECT_FALSE(LoadKeytrail({}, 0, lines));
    // The failed load must not leave rows behind.
    EXPECT_EQ(lines.Count(), 0u);
}

}  // namespace
}  // namespace ecr::keylog
