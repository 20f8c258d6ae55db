// The journal list over the file's bytes gives the rows LoadJournal gives, in any order they are
// asked for, and finds the same record again; its index holds a bit per record.
#include "journal/JournalRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "JournalBytes.h"
#include "journal/JournalIndex.h"
#include "journal/JournalLoad.h"
#include "support/TempFolder.h"

namespace ecr::journal {
namespace {

using RowList = std::vector<std::pair<std::string, std::string>>;

RowList RowsOf(std::shared_ptr<const JournalRows> rows) {
    return test::Rows(LineStore::Over(std::move(rows)));
}

// A journal that crosses the index's words and blocks of words: record i has the types of
// i % 7 (0: none, so never listed) and a line with 0x14 and 0xAC in it.
sample::Bytes MixedJournal(int records) {
    sample::Bytes bytes;
    for (int i = 0; i < records; ++i) {
        const std::string line = "LINE " + std::to_string(i) + "\x14\xAC";
        sample::AppendJournalRecord(bytes, line, i % 7 == 0 ? 0 : 1 << (i % 7));
    }
    return bytes;
}

class JournalRowsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        state.filePath = folder.Write("ej_0001.rep", MixedJournal(64 * 64 + 700));
    }

    RowList Loaded(const TypeFilter& filter) {
        LineStore list(2);
        JournalState loaded = state;
        EXPECT_TRUE(LoadJournal(loaded, filter, list));
        return test::Rows(list);
    }

    test::TempFolder folder;
    JournalState state;
};

TEST_F(JournalRowsTest, GivesTheRowsOfTheLoadUnderEveryFilter) {
    TypeFilter few;
    few.tickedTypes = 1 << 3;
    TypeFilter none;
    none.tickedTypes = 0;
    for (const TypeFilter& filter : {TypeFilter{}, few, none}) {
        SCOPED_TRACE(filter.tickedTypes);
        const std::shared_ptr<JournalRows> rows = JournalRows::Open(state, 1'000'000);
        ASSERT_NE(rows, nullptr);
        const JournalListing listing = rows->Index(filter, std::nullopt, {});
        EXPECT_EQ(listing.titleLine, "ELECTRONIC JOURNAL REPORT");
        EXPECT_EQ(rows->Caption(), "ELECTRONIC JOURNAL");
        EXPECT_EQ(RowsOf(rows), Loaded(filter));
        EXPECT_FALSE(rows->Refused());
    }
}

TEST_F(JournalRowsTest, RowsAskedForOutOfOrderAreTheSame) {
    const auto rows = JournalRows::Open(state, 1'000'000);
    static_cast<void>(rows->Index({}, std::nullopt, {}));
    const RowList loaded = Loaded({});
    // Backwards, then jumps across blocks of words, then one after another from there.
    for (std::size_t row = loaded.size(); row-- > 0;) {
        ASSERT_EQ(std::string(rows->Text(row, 1)), loaded[row].second) << row;
    }
    for (const std::size_t row : {std::size_t{3700}, std::size_t{5}, std::size_t{3511},
                                  std::size_t{3512}, std::size_t{3513}, std::size_t{1}}) {
        EXPECT_EQ(std::string(rows->Text(row, 1)), loaded[row].second) << row;
        EXPECT_EQ(std::string(rows->Text(row, 0)), loaded[row].first) << row;
    }
    EXPECT_EQ(rows->Text(1, 2), "");
}

TEST_F(JournalRowsTest, FindsTheRecordToFindAsTheLoadDoes) {
    TypeFilter cashOnly;
    cashOnly.tickedTypes = 1 << 1;
    for (const std::int64_t row : {0, 1, 40, 3000}) {
        SCOPED_TRACE(row);
        const ListedRecord toFind{TypeFilter{}, row};
        JournalState loaded = state;
        loaded.recordToFind = toFind;
        LineStore list(2);
        ASSERT_TRUE(LoadJournal(loaded, cashOnly, list));
        const auto rows = JournalRows::Open(state, 1'000'000);
        EXPECT_EQ(rows->Index(cashOnly, toFind, {}).rowFound, loaded.rowFound);
    }
}

TEST_F(JournalRowsTest, KeepsNoMoreRowsThanItMayAndSaysSo) {
    const std::shared_ptr<JournalRows> rows = JournalRows::Open(state, 100);
    static_cast<void>(rows->Index({}, std::nullopt, {}));
    EXPECT_TRUE(rows->Refused());
    ASSERT_EQ(rows->Count(), 100u);
    const RowList loaded = Loaded({});
    EXPECT_EQ(RowsOf(rows), RowList(loaded.begin(), loaded.begin() + 100));
}

TEST_F(JournalRowsTest, AStoppedIndexKeepsTheRowsOfTheBlocksRead) {
    const std::shared_ptr<JournalRows> rows = JournalRows::Open(state, 1'000'000);
    static_cast<void>(
        rows->Index({}, std::nullopt, [](std::int64_t, std::int64_t) { return false; }));
    EXPECT_EQ(RowsOf(rows), (RowList{{"0", "ELECTRONIC JOURNAL REPORT"}}));
    EXPECT_FALSE(rows->Refused());
}

TEST(JournalRows, AJournalThatCannotBeOpenedGivesNone) {
    JournalState state;
    state.filePath = "/nonexistent/ej_0001.rep";
    EXPECT_EQ(JournalRows::Open(state, 10), nullptr);
}

// The index's readers see the records of whole words until it is finished.
TEST(JournalIndex, PublishesWholeWordsAndFindsEveryListedRecord) {
    JournalIndex index(1'000'000);
    std::vector<std::uint64_t> listed;
    for (std::uint64_t record = 0; record < 64 * 64 * 3 + 10; ++record) {
        const bool isListed = record % 3 == 0 || (record > 5000 && record < 9000);
        ASSERT_TRUE(index.Add(isListed));
        if (isListed) {
            listed.push_back(record);
        }
    }
    index.Publish();
    const std::size_t inWholeWords =
        std::count_if(listed.begin(), listed.end(), [](std::uint64_t r) { return r < 12288; });
    EXPECT_EQ(index.Listed(), inWholeWords);
    index.Finish();
    ASSERT_EQ(index.Listed(), listed.size());
    EXPECT_FALSE(index.Add(true)) << "nothing after the end";
    for (std::size_t i = 0; i < listed.size(); ++i) {
        ASSERT_EQ(index.RecordOf(i), listed[i]) << i;
        const std::optional<std::uint64_t> next = index.NextListedAfter(listed[i]);
        ASSERT_EQ(next, i + 1 < listed.size() ? std::optional(listed[i + 1]) : std::nullopt) << i;
    }
}

TEST(JournalIndex, RefusesAListedRecordPastItsMost) {
    JournalIndex index(2);
    EXPECT_TRUE(index.Add(true));
    EXPECT_TRUE(index.Add(false));
    EXPECT_TRUE(index.Add(true));
    EXPECT_TRUE(index.Add(false)) << "an unlisted record costs no row";
    EXPECT_FALSE(index.Add(true));
    index.Finish();
    EXPECT_EQ(index.Listed(), 2u);
    EXPECT_EQ(index.RecordOf(1), 2u);
}

}  // namespace
}  // namespace ecr::journal
