// The stock report's data rows made on several threads, a chunk of records each, in both layouts:
// records with the count 0 (left out), with no number in the count field, named from the PLU
// program or not, over several chunks and not a whole number of them. The rows are those of one
// thread, whole and stopped after the first block read; so are the report's lines, whole and
// ended by a line the list refuses.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "StockFixtures.h"
#include "stock/StockDataRows.h"
#include "stock/StockReport.h"
#include "support/RecordedDataRows.h"
#include "support/RecordedLines.h"
#include "support/RecordedMessages.h"
#include "support/TempFolder.h"

namespace ecr::stock {
namespace {

constexpr int kRecords = 5 * 16'384 + 77;
constexpr int kPluRecordSize = 29;
// A prime above the record count: every record has a code of its own.
constexpr std::uint64_t kCodes = 99'991;

// Record `i`: every seventh counts 0, every eleventh holds no number in its count field.
std::initializer_list<int> CountBytesOf(int i) {
    static constexpr std::initializer_list<int> kZero = {0, 0, 0, 0};
    static constexpr std::initializer_list<int> kNoNumber = {0xAB, 0, 0, 0};
    static constexpr std::initializer_list<int> kSome = {0x00, 0x01, 0x23, 0x45};
    return i % 7 == 0 ? kZero : i % 11 == 0 ? kNoNumber : kSome;
}

sample::Bytes StockFile(bool withDescriptors) {
    sample::Bytes bytes;
    for (int i = 0; i < kRecords; ++i) {
        const std::uint64_t plu = 1000 + static_cast<std::uint64_t>(i) * 37 % kCodes;
        test::AppendField(bytes, withDescriptors
                                     ? test::StockRecordWithDescriptor(
                                           plu, "ITEM" + std::to_string(i % 90), CountBytesOf(i))
                                     : test::StockRecord(plu, CountBytesOf(i)));
    }
    bytes.push_back(0x01);  // a short last record
    return bytes;
}

// Every third PLU of the stock file is in the program.
sample::Bytes PluProgram() {
    sample::Bytes bytes;
    for (std::uint64_t plu = 1000; plu < 1000 + kCodes; plu += 3) {
        test::AppendField(bytes, test::PluRecord(plu, "P" + std::to_string(plu), kPluRecordSize));
    }
    return bytes;
}

// A progress that stops the reading once it has been told `bytes` read, as a failed write does.
Progress StopAfter(std::int64_t bytes) {
    return [bytes](std::int64_t done, std::int64_t) { return done < bytes; };
}

class ThreadedStockRows : public testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        folder_.Write("plu.pgm", PluProgram());
        settings_.reportFile = folder_.Write("STOCK001.REP", StockFile(GetParam()));
        settings_.reportName = "STOCK001.REP";
        settings_.descriptorFile = folder_.File("plu.pgm");
        settings_.hasDescriptor = GetParam() ? 1 : 0;
        settings_.hasDescriptorChosen = true;
        state_.pluRecordSize = kPluRecordSize;
    }

    std::vector<std::string> RowsOn(unsigned threads, const Progress& progress = {}) {
        test::RecordedDataRows rows(threads);
        test::RecordedMessages messages;
        EXPECT_TRUE(FillStockDataRows(settings_, state_, rows, messages, progress));
        EXPECT_TRUE(messages.texts.empty());
        return rows.rows;
    }

    test::TempFolder folder_;
    ReportSettings settings_;
    StockReportState state_;
};

TEST_P(ThreadedStockRows, SeveralThreadsGiveTheRowsOfOne) {
    const std::vector<std::string> one = RowsOn(1);
    ASSERT_EQ(one.size(), static_cast<std::size_t>(kRecords - (kRecords + 6) / 7));
    EXPECT_EQ(one[0], GetParam() ? "STOCK001.REP||||000000000000001037|ITEM1|123.45"
                                 : "STOCK001.REP||||000000000000001037||123.45");
    EXPECT_EQ(one[2], GetParam() ? "STOCK001.REP||||000000000000001111|ITEM3|123.45"
                                 : "STOCK001.REP||||000000000000001111|P1111|123.45");
    EXPECT_EQ(one[9], GetParam() ? "STOCK001.REP||||000000000000001407|ITEM11|"
                                 : "STOCK001.REP||||000000000000001407||");
    for (const unsigned threads : {2u, 4u}) {
        EXPECT_EQ(RowsOn(threads), one) << threads << " threads";
    }
}

TEST_P(ThreadedStockRows, AFillStoppedAfterTheFirstBlockGivesWhatOneThreadGives) {
    constexpr std::int64_t kFirstBlock = std::int64_t{1} << 19;
    const std::vector<std::string> one = RowsOn(1, StopAfter(kFirstBlock + 1));
    ASSERT_GT(one.size(), 0u);
    ASSERT_LT(one.size(), RowsOn(1).size());
    EXPECT_EQ(RowsOn(4, StopAfter(kFirstBlock + 1)), one);
}

TEST_P(ThreadedStockRows, TheReportsLinesOnSeveralThreadsAreThoseOfOne) {
    test::RecordedLines one;
    test::RecordedMessages messages;
    ASSERT_TRUE(RebuildStockReport(settings_, state_, one, messages));
    ASSERT_GT(one.lines.size(), static_cast<std::size_t>(kRecords) / 2);
    test::RecordedLinesInParts many(4);
    EXPECT_TRUE(RebuildStockReport(settings_, state_, many, messages));
    EXPECT_EQ(many.lines, one.lines);
    // A list that refuses a line in the fourth chunk keeps the lines before it.
    const std::size_t refused = 3 * 16'384 + 100;
    test::RecordedLinesInParts full(4, one.lines[refused]);
    EXPECT_TRUE(RebuildStockReport(settings_, state_, full, messages));
    EXPECT_EQ(full.lines, std::vector<std::string>(one.lines.begin(),
                                                   one.lines.begin() + static_cast<long>(refused)));
    EXPECT_TRUE(messages.texts.empty());
}

INSTANTIATE_TEST_SUITE_P(Layouts, ThreadedStockRows, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "WithDescriptors" : "Plain";
                         });

}  // namespace
}  // namespace ecr::stock
