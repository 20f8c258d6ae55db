/*
 * Checks the generated sample journal in memory and on disk. The byte buffers are walked record by
 * record in steps of kJournalRecordSize, and the file that WriteSample puts into a folder is read
 * back through LoadJournal.
 */
#include "sample/JournalSample.h"

#include <gtest/gtest.h>

#include "journal/JournalLoad.h"
#include "journal/JournalRecord.h"
#include "sample/Sample.h"
#include "support/TempFolder.h"

namespace ecr::journal {
namespace {

TEST(SampleJournal, HoldsEveryTransactionTypeAndTheRegistersOwnBytes) {
    const sample::Bytes bytes = sample::MakeJournalDays(sample::SampleOptions{}.seed, 3);
    ASSERT_EQ(bytes.size() % kJournalRecordSize, 0U);
    std::uint16_t types = 0;
    bool euro = false;
    bool doubleWidth = false;
    for (std::size_t offset = 0; offset < bytes.size(); offset += kJournalRecordSize) {
        const unsigned char* record = bytes.data() + offset;
        // The type bits are gathered with OR, so the final comparison also fails if one record
        // carries a bit outside kAllTransactionTypes.
        ASSERT_NE(RecordTypeMask(record) & kAllTransactionTypes, 0) << offset;
        types |= RecordTypeMask(record);
        const std::string_view line = RecordLineField(record);
        euro = euro || line.find('\xAC') != std::string_view::npos;
        doubleWidth = doubleWidth || line.find('\x14') != std::string_view::npos;
    }
    EXPECT_EQ(types, kAllTransactionTypes);
    EXPECT_TRUE(euro);
    EXPECT_TRUE(doubleWidth);
}

TEST(SampleJournal, IsCutToTheRecordCountAsked) {
    EXPECT_EQ(sample::MakeJournal(1, 12345).size(), 12345U * kJournalRecordSize);
    // The same seed and count must give the same bytes.
    EXPECT_EQ(sample::MakeJournal(1, 100), sample::MakeJournal(1, 100));
}

TEST(SampleJournal, TheSampleFolderJournalLoadsWhole) {
    test::TempFolder folder;
    sample::WriteSample(folder.Path(), {});
    JournalState state;
    state.filePath = folder.File("ej_0001.rep");
    LineStore list(2);
    ASSERT_TRUE(LoadJournal(state, {}, list));
    // The list holds one row more than the file has records, because row 0 is the title line.
    EXPECT_EQ(list.Count(), 1 + std::filesystem::file_size(state.filePath) / kJournalRecordSize);
}

}  // namespace
}  // namespace ecr::journal
