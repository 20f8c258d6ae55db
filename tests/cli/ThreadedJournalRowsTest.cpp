// A journal's data rows made on several threads, a chunk of records each: the bytes written are
// those of one thread, with a filter that lists some records alone, and a fill that stops midway
// writes what one thread writes.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cli/OutputFormats.h"
#include "cli/OutputStream.h"
#include "cli/StreamedDataRows.h"
#include "core/UserMessages.h"
#include "journal/JournalDataRows.h"
#include "sample/JournalSample.h"
#include "support/FirstDifference.h"
#include "support/TempFolder.h"

namespace ecr::cli {
namespace {

class NoMessages final : public UserMessages {
  public:
    void ShowMessage(std::string_view message) override { ADD_FAILURE() << message; }
};

// More records than a few chunks of rows hold, and not a whole number of them: lines of
// varying length with a comma, a double quote or the double-width mark, of types that change
// every few records, so that the row number, the types and the quoting differ from row to row.
sample::Bytes ManyChunksJournal() {
    sample::Bytes bytes;
    const std::vector<std::string> lines = {"TOTAL     12,50", "\"SALE\" 3", "\x14WIDE LINE",
                                            "PLU 0001  1.99", ""};
    constexpr int kRecords = 5 * 16'384 + 123;
    for (int i = 0; i < kRecords; ++i) {
        sample::AppendJournalRecord(bytes, lines[i % lines.size()] + std::to_string(i),
                                    1 << ((i / 7) % 14));
    }
    return bytes;
}

struct Written {
    std::string bytes;
    std::size_t rows = 0;
    std::string currentLine;
};

// The rows of the journal at `path` in `format` on `threads` threads, as the tool writes them
// to -o; `progress` as the fill is given it.
Written RowsOf(const std::string& path, const test::TempFolder& folder, const char* format,
               unsigned threads, const journal::TypeFilter& filter, const Progress& progress) {
    const std::string out = folder.File(std::string(format) + std::to_string(threads));
    OutputStream stream(out);
    const DataFormat& data = *OutputFormatNamed(format)->data;
    StreamedDataRows rows("reg", journal::kJournalDataColumns, data, stream, threads);
    WriteDataHeader(data, rows.Columns(), stream);
    journal::JournalState state;
    state.filePath = path;
    NoMessages messages;
    EXPECT_TRUE(journal::FillJournalDataRows(state, filter, rows, messages, progress));
    EXPECT_TRUE(stream.Finish().ok());
    std::ifstream in(out, std::ios::binary);
    return {std::string(std::istreambuf_iterator<char>(in), {}), rows.Count(),
            std::string(state.currentLine.Text())};
}

journal::TypeFilter SomeTypes() {
    journal::TypeFilter filter{0};
    for (int type : {0, 3, 4, 9, 13}) {
        filter.SetTicked(type, true);
    }
    return filter;
}

TEST(ThreadedJournalRows, AreTheBytesOfOneThreadUnderAFilter) {
    const test::TempFolder folder;
    const std::string path = folder.Write("ej_0001.rep", ManyChunksJournal());
    const journal::TypeFilter filter = SomeTypes();
    for (const char* format : {"csv", "jsonl"}) {
        const Written one = RowsOf(path, folder, format, 1, filter, {});
        ASSERT_GT(one.rows, 4u * 16'384 * 5 / 14);
        ASSERT_LT(one.rows, 5u * 16'384);
        for (unsigned threads : {2u, 3u, 4u}) {
            const Written many = RowsOf(path, folder, format, threads, filter, {});
            EXPECT_EQ(test::FirstDifference(many.bytes, one.bytes), "")
                << format << " on " << threads << " threads";
            EXPECT_EQ(many.rows, one.rows);
            EXPECT_EQ(many.currentLine, one.currentLine);
        }
    }
}

// A progress that stops the reading once it has been told `bytes` read, as a failed write does.
Progress StopAfter(std::int64_t bytes) {
    return [bytes](std::int64_t done, std::int64_t) { return done < bytes; };
}

TEST(ThreadedJournalRows, AFillStoppedMidwayWritesWhatOneThreadWrites) {
    const test::TempFolder folder;
    const sample::Bytes journal = ManyChunksJournal();
    const std::string path = folder.Write("ej_0001.rep", journal);
    const journal::TypeFilter filter = SomeTypes();
    const auto half = static_cast<std::int64_t>(journal.size() / 2);
    const Written one = RowsOf(path, folder, "csv", 1, filter, StopAfter(half));
    const Written whole = RowsOf(path, folder, "csv", 1, filter, {});
    ASSERT_GT(one.rows, 0u);
    ASSERT_LT(one.rows, whole.rows);
    const Written many = RowsOf(path, folder, "csv", 4, filter, StopAfter(half));
    EXPECT_EQ(many.rows, one.rows);
    EXPECT_EQ(test::FirstDifference(many.bytes, one.bytes), "");
}

}  // namespace
}  // namespace ecr::cli
