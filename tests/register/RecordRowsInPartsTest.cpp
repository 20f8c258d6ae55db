// Rows of fixed-size records made on several threads, a chunk of records each: the rows follow
// in file order over several chunks and not a whole number of them, and a row the list refuses
// ends them there, on one thread as on several.
#include "register/RecordRowsInParts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "register/LittleEndian.h"
#include "sample/Bytes.h"
#include "support/RecordedLines.h"
#include "support/TempFolder.h"

namespace ecr {
namespace {

constexpr std::size_t kRecordSize = 4;
constexpr std::size_t kChunkRecords = 1000;
constexpr std::uint32_t kRecords = 5 * 1000 + 3;

// Records holding their own index, little-endian, and a short last record.
sample::Bytes NumberedRecords() {
    sample::Bytes bytes;
    for (std::uint32_t i = 0; i < kRecords; ++i) {
        sample::AppendLe16(bytes, static_cast<int>(i & 0xFFFF));
        sample::AppendLe16(bytes, static_cast<int>(i >> 16));
    }
    bytes.push_back(0x7F);
    return bytes;
}

struct Made {
    bool taken = false;
    std::vector<std::string> lines;
};

// The rows "n TAB R<index>" of every record of the file at `path`.
Made RowsOn(const std::string& path, unsigned threads, const std::string& refused) {
    std::optional<RegisterFile> file = RegisterFile::Open(path);
    EXPECT_TRUE(file.has_value());
    WholeRecordReader reader(*file, kRecordSize);
    test::RecordedLinesInParts lines(threads, refused);
    Made made;
    made.taken = AppendRecordRowsInParts<ReportLines>(
        reader, kRecordSize, kChunkRecords, lines,
        [](std::span<const std::uint8_t> records) {
            return static_cast<std::int64_t>(records.size() / kRecordSize);
        },
        [](std::span<const std::uint8_t> records, std::int64_t rowsBefore, ReportLines& part,
           unsigned) {
            for (std::size_t at = 0; at < records.size(); at += kRecordSize) {
                const std::uint32_t index =
                    Le16(records.data() + at) | std::uint32_t{Le16(records.data() + at + 2)} << 16;
                if (!part.AppendRow(std::to_string(++rowsBefore), "R" + std::to_string(index))) {
                    return false;
                }
            }
            return true;
        });
    made.lines = std::move(lines.lines);
    return made;
}

TEST(RecordRowsInParts, FollowInFileOrderUntilARowIsRefused) {
    const test::TempFolder folder;
    const std::string path = folder.Write("records.dat", NumberedRecords());
    struct Case {
        const char* refused;
        std::uint32_t rows;  // the rows kept
    };
    for (const Case c : {Case{"none", kRecords}, Case{"R4000", 4'000}, Case{"R0", 0}}) {
        std::vector<std::string> expected;
        for (std::uint32_t i = 0; i < c.rows; ++i) {
            expected.push_back(std::to_string(i + 1) + "\tR" + std::to_string(i));
        }
        for (const unsigned threads : {1u, 2u, 4u}) {
            const Made made = RowsOn(path, threads, c.refused);
            EXPECT_EQ(made.taken, c.rows == kRecords) << c.refused << " on " << threads;
            EXPECT_EQ(made.lines, expected) << c.refused << " on " << threads;
        }
    }
}

}  // namespace
}  // namespace ecr
