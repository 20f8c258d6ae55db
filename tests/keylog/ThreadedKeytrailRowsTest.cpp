// The key trail's data rows made on several threads, a chunk of entries each: entries of one, two
// and three words run across the chunks' ends and across the end of the reader's first block of
// 1 MiB, and a date is cut off by the end of the file. The rows of one thread are the list's
// rows with their fields, and those of several threads are the rows of one; so are the list's
// rows, whole or ended by a row it refuses.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "KeylogFolder.h"
#include "keylog/Keytrail.h"
#include "keylog/KeytrailDataRows.h"
#include "support/RecordedDataRows.h"
#include "support/RecordedLines.h"

namespace ecr::keylog {
namespace {

constexpr std::size_t kBlockBytes = std::size_t{1} << 20;

// A function key, a sign-on, a date, an NLU key and an error, 18 bytes, over and over past the
// first block (which ends 4 bytes into a round, inside a sign-on), then a date without its time.
sample::Bytes StraddlingTrail() {
    sample::Bytes trail;
    for (int i = 0; trail.size() < kBlockBytes + 20'000; ++i) {
        for (const int word : {1 + i % 200, 9981, i % 1000, 9986, 29000 + i % 28, i % 1440,
                               1002 + i % 3, 9987, 65536 - i % 100}) {
            sample::AppendLe16(trail, word);
        }
    }
    sample::AppendLe16(trail, 9986);
    sample::AppendLe16(trail, 29015);
    return trail;
}

// A progress that stops the reading once it has been told `bytes` read, as a failed write does.
Progress StopAfter(std::int64_t bytes) {
    return [bytes](std::int64_t done, std::int64_t) { return done < bytes; };
}

// A folder with the trail, its NLU keys named from the PLU program that every thread looks up.
class ThreadedKeytrailRows : public testing::Test {
  protected:
    static constexpr RecordSizes kSizes{0, 10, 0, 29};

    void SetUp() override {
        sample::Bytes nlu;
        sample::Bytes plu;
        for (std::uint8_t key = 1; key <= 3; ++key) {
            const PluCode code{0, 0, 0, 0, 0, 0, 0, 0, key};
            test::AppendCodeRecord(nlu, code, "", 10);
            test::AppendCodeRecord(plu, code, "ITEM" + std::to_string(key), 29);
        }
        folder_.Write("nlu.pgm", nlu);
        folder_.Write("plu.pgm", plu);
        folder_.Write("keytrail.pgm", StraddlingTrail());
    }

    static std::vector<std::string> RowsOn(unsigned threads, const Progress& progress = {}) {
        test::RecordedDataRows rows(threads);
        EXPECT_TRUE(FillKeytrailDataRows(kSizes, 0, rows, progress));
        return rows.rows;
    }

    test::KeylogFolder folder_;
};

// Field `index` of a recorded row.
std::string Field(const std::string& row, std::size_t index) {
    std::size_t from = 0;
    for (std::size_t i = 0; i < index; ++i) {
        from = row.find('|', from) + 1;
    }
    return row.substr(from, row.find('|', from) - from);
}

TEST_F(ThreadedKeytrailRows, OneThreadGivesTheListsRows) {
    const std::vector<std::string> rows = RowsOn(1);
    test::RecordedLines list;
    ASSERT_TRUE(LoadKeytrail(kSizes, 0, list));
    ASSERT_EQ(rows.size(), list.lines.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ASSERT_EQ(Field(rows[i], 1) + '\t' + Field(rows[i], 3), list.lines[i]);
    }
    EXPECT_EQ(rows[3], "keytrail.pgm|4|nlu_key|[P] ITEM1|1002||||");
    EXPECT_EQ(Field(rows.back(), 1), std::to_string(rows.size()));
    EXPECT_EQ(Field(rows.back(), 2), "error");
}

TEST_F(ThreadedKeytrailRows, SeveralThreadsGiveTheRowsOfOne) {
    const std::vector<std::string> one = RowsOn(1);
    for (const unsigned threads : {2u, 4u}) {
        const std::vector<std::string> many = RowsOn(threads);
        ASSERT_EQ(many.size(), one.size()) << threads << " threads";
        for (std::size_t i = 0; i < one.size(); ++i) {
            ASSERT_EQ(many[i], one[i]) << threads << " threads";
        }
    }
}

TEST_F(ThreadedKeytrailRows, AFillStoppedAfterTheFirstBlockGivesWhatOneThreadGives) {
    const std::vector<std::string> one = RowsOn(1, StopAfter(kBlockBytes + 1));
    ASSERT_GT(one.size(), 0u);
    // The sign-on the block cuts is not a row.
    EXPECT_EQ(Field(one.back(), 2), "function_key");
    EXPECT_EQ(one.size(), kBlockBytes / 18 * 5 + 1);
    EXPECT_EQ(RowsOn(4, StopAfter(kBlockBytes + 1)), one);
}

TEST_F(ThreadedKeytrailRows, TheListOnSeveralThreadsIsTheListOnOne) {
    test::RecordedLines one;
    ASSERT_TRUE(LoadKeytrail(kSizes, 0, one));
    test::RecordedLinesInParts many(4);
    EXPECT_TRUE(LoadKeytrail(kSizes, 0, many));
    EXPECT_EQ(many.lines, one.lines);
}

TEST_F(ThreadedKeytrailRows, ARefusedRowEndsTheListOnEveryThreadCount) {
    // Key 150 comes first in round 150, after 149 rounds of five entries.
    for (const unsigned threads : {1u, 4u}) {
        test::RecordedLinesInParts lines(threads, "[F] KEY CODE 150");
        EXPECT_FALSE(LoadKeytrail(kSizes, 0, lines));
        ASSERT_EQ(lines.lines.size(), 149u * 5) << threads << " threads";
        EXPECT_EQ(lines.lines.back(), "745\tERROR - [48]");
    }
}

}  // namespace
}  // namespace ecr::keylog
