#include "register/RegisterRecords.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sample/Bytes.h"
#include "sample/Sample.h"
#include "support/RecordedMessages.h"
#include "support/TempFolder.h"

namespace ecr {
namespace {

using sample::Bytes;

// Run with files held in memory whole, and read record by record from the open file.
class RegisterRecordsTest : public ::testing::TestWithParam<std::int64_t> {
  protected:
    void SetUp() override {
        // File 5: three records of 4 bytes; file 6: record length 0; file 7: negative length.
        sample::WriteFileTable(folder.Path() / "file_tab.pgm", {{5, 3, 4}, {6, 3, 0}, {7, 3, -4}});
        // Ten bytes are less than the three records of 4 that the table gives file 5: record 2 has
        // only the bytes 9 and 10.
        data = folder.Write("data.pgm", Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    }

    std::array<std::uint8_t, 6> Read(RegisterRecords& records, int file, int index,
                                     Status* result = nullptr) {
        std::array<std::uint8_t, 6> dest;
        dest.fill(0xEE);
        Status read = records.ReadRegisterRecord(file, index, data, dest);
        if (result != nullptr) {
            *result = std::move(read);
        }
        return dest;
    }

    // The count as the table holds it, or nothing for a failure.
    static std::optional<int> Count(RegisterRecords& records, int file) {
        const Result<int> count = records.ReadRecordCount(file);
        return count.ok() ? std::optional<int>(*count) : std::nullopt;
    }

    test::TempFolder folder;
    std::string data;
    test::RecordedMessages messages;
};

using Six = std::array<std::uint8_t, 6>;

TEST_P(RegisterRecordsTest, ReadsRecordsAtIndexTimesLength) {
    RegisterRecords records(folder.File("file_tab.pgm"), messages, GetParam());
    Status result = Status::Failure("not read");
    EXPECT_EQ(Read(records, 5, 1, &result), (Six{5, 6, 7, 8, 0xEE, 0xEE}));
    EXPECT_TRUE(result.ok());
    // Past the end of the file: the bytes it lacks stay as they were.
    EXPECT_EQ(Read(records, 5, 2), (Six{9, 10, 0xEE, 0xEE, 0xEE, 0xEE}));
    EXPECT_EQ(Read(records, 5, 9), (Six{0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE}));
    EXPECT_EQ(Count(records, 5), 3);
    EXPECT_TRUE(messages.texts.empty());
}

TEST_P(RegisterRecordsTest, NeverReadsPastTheBufferOrForALengthOfZeroOrLess) {
    sample::WriteFileTable(folder.Path() / "file_tab.pgm", {{5, 1, 1000}, {6, 3, 0}, {7, 3, -4}});
    RegisterRecords records(folder.File("file_tab.pgm"), messages, GetParam());
    std::array<std::uint8_t, 8> guarded;
    guarded.fill(0xEE);
    EXPECT_TRUE(records.ReadRegisterRecord(5, 0, data, std::span(guarded).first(3)).ok());
    EXPECT_EQ(guarded, (std::array<std::uint8_t, 8>{1, 2, 3, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE}));
    EXPECT_EQ(Read(records, 6, 1), (Six{0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE}));
    EXPECT_EQ(Read(records, 7, 1), (Six{0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE}));
}

TEST_P(RegisterRecordsTest, AFileNumberBeyondTheTableHasNoRecords) {
    RegisterRecords records(folder.File("file_tab.pgm"), messages, GetParam());
    EXPECT_EQ(Count(records, 300), 0);
    EXPECT_EQ(Read(records, 300, 0), (Six{0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE}));
}

TEST_P(RegisterRecordsTest, ReportsAFileThatCannotBeOpenedEveryTimeItIsAskedFor) {
    RegisterRecords noTable(folder.File("missing.pgm"), messages, GetParam());
    // The message given, the failures carry nothing more.
    Status result;
    Read(noTable, 5, 0, &result);
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.message(), "");
    EXPECT_EQ(Count(noTable, 80), std::nullopt);
    RegisterRecords records(folder.File("file_tab.pgm"), messages, GetParam());
    EXPECT_FALSE(records.ReadRegisterRecord(5, 0, folder.File("nodata.pgm"), {}).ok());
    EXPECT_FALSE(records.ReadRegisterRecord(5, 0, "", {}).ok());
    const std::string table = folder.File("missing.pgm");
    EXPECT_EQ(messages.texts,
              (std::vector<std::string>{"FILE OPEN ERROR : " + table, "FILE OPEN ERROR : " + table,
                                        "FILE OPEN ERROR : " + folder.File("nodata.pgm"),
                                        "FILE OPEN ERROR : "}));
}

// The message is Windows-1252 text: a file name joins it in its Windows-1252 form.
TEST_P(RegisterRecordsTest, NamesAFileOutsideAsciiInItsWindows1252Form) {
    RegisterRecords records(folder.File("caf\xC3\xA9.pgm"), messages, GetParam());
    EXPECT_EQ(Count(records, 5), std::nullopt);
    EXPECT_EQ(messages.texts,
              std::vector<std::string>{"FILE OPEN ERROR : " + folder.File("caf\xE9.pgm")});
}

TEST_P(RegisterRecordsTest, OpensEachFileOnceAndANewObjectSeesTheFilesAfresh) {
    RegisterRecords records(folder.File("file_tab.pgm"), messages, GetParam());
    Read(records, 5, 0);
    Read(records, 5, 1);
    EXPECT_GE(Count(records, 5), 0);
    EXPECT_EQ(records.FileOpens(), 2);

    folder.Write("data.pgm", Bytes{42, 43, 44, 45});
    sample::WriteFileTable(folder.Path() / "file_tab.pgm", {{5, 1, 2}});
    RegisterRecords next(folder.File("file_tab.pgm"), messages, GetParam());
    EXPECT_EQ(Read(next, 5, 1), (Six{44, 45, 0xEE, 0xEE, 0xEE, 0xEE}));
    EXPECT_EQ(Count(next, 5), 1);
}

TEST_P(RegisterRecordsTest, ReadsCountAndLengthAsSigned16BitNumbers) {
    folder.Write("file_tab.pgm",
                 Bytes{0xFF, 0xFF, 0x04, 0x00, 0, 0, 0, 0, 0, 0, 0, 0, 0x34, 0x12, 0x00, 0x00});
    RegisterRecords records(folder.File("file_tab.pgm"), messages, GetParam());
    // A count of -1 is the table's own, not a failure.
    EXPECT_EQ(Count(records, 0), -1);
    EXPECT_EQ(Count(records, 1), 0x1234);  // the table ends inside the entry
}

// The parameter is the limit passed to RegisterRecords; with 0 the files are read record by
// record.
INSTANTIATE_TEST_SUITE_P(HeldOrNot, RegisterRecordsTest, ::testing::Values(kHeldFileLimit, 0),
                         [](const auto& info) {
                             return std::string(info.param == 0 ? "RecordByRecord" : "Held");
                         });

}  // namespace
}  // namespace ecr
