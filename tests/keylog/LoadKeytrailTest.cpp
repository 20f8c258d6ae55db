#include "keylog/Keytrail.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "KeylogFolder.h"
#include "output/LineStore.h"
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

// The load reads the trail a megabyte at a time: an entry that the end of a block cuts off is
// taken whole from the two blocks.
TEST(LoadKeytrail, EntriesAcrossTheEndOfAReadBlock) {
    constexpr std::size_t kBlock = std::size_t{1} << 20;
    struct Case {
        const char* name;
        std::size_t dateAt;  // where the date entry (three words) starts
    };
    const Case cases[] = {
        {"ending on the block's end", kBlock - 6},
        {"its last operand in the next block", kBlock - 4},
        {"both operands in the next block", kBlock - 2},
        {"starting the next block", kBlock},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::KeylogFolder folder;
        sample::Bytes trail;
        while (trail.size() < c.dateAt) {
            sample::AppendLe16(trail, 9988);
        }
        for (const int word : {9986, 29015, 615, 9990, 9986, 29015}) {  // the last date is cut
            sample::AppendLe16(trail, word);
        }
        folder.Write("keytrail.pgm", trail);
        const std::vector<std::string> rows = Load();
        const std::size_t before = c.dateAt / 2;
        ASSERT_EQ(rows.size(), before + 2);
        EXPECT_EQ(rows[before - 1], std::to_string(before) + "|ALL CLEAR");
        EXPECT_EQ(rows[before], std::to_string(before + 1) + "|15/03/2024 10:15");
        EXPECT_EQ(rows[before + 1], std::to_string(before + 2) + "|REG MODE");
    }
}

// A trail of 3 MiB of zero words, one "[F] KEY CODE 0" row per word: the load tells the bytes
// read after each block and stops where it is told to, with the rows of the blocks before.
TEST(LoadKeytrail, AStopAskedForKeepsTheRowsOfTheBlocksRead) {
    constexpr std::int64_t kBlock = std::int64_t{1} << 20;
    constexpr std::size_t kRowsPerBlock = kBlock / 2;
    struct Case {
        int stopAt;  // the progress call that says stop; 0 for none
        std::vector<std::pair<std::int64_t, std::int64_t>> calls;
        std::size_t rows;
    };
    const Case cases[] = {
        {1, {{kBlock, 3 * kBlock}}, 0},
        {2, {{kBlock, 3 * kBlock}, {2 * kBlock, 3 * kBlock}}, kRowsPerBlock},
        {0,
         {{kBlock, 3 * kBlock}, {2 * kBlock, 3 * kBlock}, {3 * kBlock, 3 * kBlock}},
         3 * kRowsPerBlock},
    };
    test::KeylogFolder folder;
    ASSERT_EQ(::truncate(folder.Write("keytrail.pgm", "").c_str(), 3 * kBlock), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stopAt);
        std::vector<std::pair<std::int64_t, std::int64_t>> calls;
        LineStore lines(2);
        const bool loaded = LoadKeytrail({}, 0, lines, [&](std::int64_t done, std::int64_t total) {
            calls.emplace_back(done, total);
            return static_cast<int>(calls.size()) != c.stopAt;
        });
        EXPECT_TRUE(loaded);
        EXPECT_EQ(calls, c.calls);
        ASSERT_EQ(lines.Count(), c.rows);
        if (c.rows > 0) {
            EXPECT_EQ(lines.Text(c.rows - 1, 0), std::to_string(c.rows));
            EXPECT_EQ(lines.Text(c.rows - 1, 1), "[F] KEY CODE 0");
        }
    }
}

// Memory grows with the rows made: where the list can keep no more, the load ends there, false,
// and the list holds the rows before it.
TEST(LoadKeytrail, AFullListEndsTheLoadWithTheRowsItHolds) {
    test::KeylogFolder folder;
    ASSERT_EQ(::truncate(folder.Write("keytrail.pgm", "").c_str(), std::int64_t{64} << 20), 0);
    LineStore lines(2);
    lines.SetLimits({.rows = 1000, .bytes = std::size_t{1} << 20});
    EXPECT_FALSE(LoadKeytrail({}, 0, lines));
    EXPECT_TRUE(lines.Refused());
    ASSERT_EQ(lines.Count(), 1000u);
    EXPECT_EQ(lines.Text(999, 0), "1000");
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
