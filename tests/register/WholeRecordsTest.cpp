#include "register/WholeRecords.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "sample/Bytes.h"
#include "support/TempFolder.h"

namespace ecr {
namespace {

using sample::Bytes;

// Bytes that differ from one record to the next whatever the record size.
Bytes Pattern(std::size_t size) {
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
    }
    return bytes;
}

constexpr std::size_t kHalfMegabyte = std::size_t{1} << 19;

// Every whole record, in file order, read across block ends whether or not they fall on a
// record's end; a short last record is left out.
TEST(WholeRecordReader, GivesEveryWholeRecordInFileOrder) {
    struct Case {
        const char* name;
        std::size_t fileSize;
        std::size_t recordSize;
    };
    const Case cases[] = {
        {"EmptyFile", 0, 45},
        {"ShorterThanOneRecord", 44, 45},
        {"OneRecord", 45, 45},
        {"ShortLastRecord", 10 * 45 + 7, 45},
        {"ManyBlocksCutInsideRecords", 3 * kHalfMegabyte + 5, 45},
        {"ManyBlocksOnRecordEnds", 4 * kHalfMegabyte, 256},
        {"RecordsLargerThanABlock", 2 * kHalfMegabyte + kHalfMegabyte / 2, kHalfMegabyte + 3},
        {"SingleBytes", kHalfMegabyte + 9, 1},
    };
    test::TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes bytes = Pattern(c.fileSize);
        std::optional<RegisterFile> file = RegisterFile::Open(folder.Write("records.dat", bytes));
        ASSERT_TRUE(file);
        WholeRecordReader reader(*file, c.recordSize);
        std::size_t records = 0;
        while (const std::uint8_t* record = reader.Next()) {
            const std::size_t at = records * c.recordSize;
            ASSERT_LE(at + c.recordSize, bytes.size());
            ASSERT_TRUE(Bytes(record, record + c.recordSize) ==
                        Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                              bytes.begin() + static_cast<std::ptrdiff_t>(at + c.recordSize)))
                << "record " << records;
            ++records;
        }
        EXPECT_EQ(records, c.fileSize / c.recordSize);
        EXPECT_EQ(reader.Next(), nullptr);
    }
}

// A file that grows while it is read is read to its end, even past the size it had when the
// reader was made.
TEST(WholeRecordReader, ReadsWhatTheFileGainsMeanwhile) {
    test::TempFolder folder;
    const std::string path = folder.Write("records.dat", Pattern(10 * 45));
    std::optional<RegisterFile> file = RegisterFile::Open(path);
    ASSERT_TRUE(file);
    WholeRecordReader reader(*file, 45);
    const Bytes grown = Pattern(15 * 45 + 3);
    folder.Write("records.dat", grown);
    std::size_t records = 0;
    while (const std::uint8_t* record = reader.Next()) {
        EXPECT_EQ(record[0], grown[records * 45]) << "record " << records;
        ++records;
    }
    EXPECT_EQ(records, 15u);
}

TEST(ForEachWholeRecord, StopsWhenTheVisitSaysSo) {
    test::TempFolder folder;
    std::optional<RegisterFile> file = RegisterFile::Open(folder.Write("records.dat", Pattern(90)));
    ASSERT_TRUE(file);
    std::vector<std::uint8_t> firstBytes;
    ForEachWholeRecord(*file, 9, [&](const std::uint8_t* record) {
        firstBytes.push_back(record[0]);
        return firstBytes.size() < 3;
    });
    EXPECT_EQ(firstBytes, (std::vector<std::uint8_t>{0, 63, 126}));
}

}  // namespace
}  // namespace ecr
