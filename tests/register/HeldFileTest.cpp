#include "register/HeldFile.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "sample/Bytes.h"
#include "support/TempFolder.h"

namespace ecr {
namespace {

using sample::Bytes;

constexpr std::int64_t kMaxOffset = std::numeric_limits<std::int64_t>::max();

// Run with the file held in memory whole, and read record by record from the open file.
class HeldFileReads : public ::testing::TestWithParam<std::int64_t> {
  protected:
    void SetUp() override {
        Bytes tenBytes;
        for (int i = 0; i < 10; ++i) {
            tenBytes.push_back(static_cast<std::uint8_t>(0x10 + i));
        }
        std::optional<RegisterFile> opened = RegisterFile::Open(folder_.Write("REC.DAT", tenBytes));
        ASSERT_TRUE(opened);
        file_.emplace(std::move(*opened), GetParam());
    }

    // The bytes written into a guarded buffer; a byte past them that was touched fails the test.
    template <typename Read>
    Bytes Guarded(Read read) {
        std::array<std::uint8_t, 8> buffer{};
        buffer.fill(0xEE);
        const std::size_t n = read(buffer.data());
        for (std::size_t i = n; i < buffer.size(); ++i) {
            EXPECT_EQ(buffer[i], 0xEE) << "byte " << i;
        }
        return Bytes(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(n));
    }

    test::TempFolder folder_;
    std::optional<HeldFile> file_;
};

TEST_P(HeldFileReads, ReadRecordNeverWritesPastTheCapacity) {
    struct Case {
        std::int64_t index;
        int recordLength;
        std::size_t capacity;
        Bytes want;
    };
    const std::vector<Case> cases = {
        {0, 4, 4, {0x10, 0x11, 0x12, 0x13}},
        {1, 4, 4, {0x14, 0x15, 0x16, 0x17}},
        {2, 4, 4, {0x18, 0x19}},     // the last record is cut short by the end
        {3, 4, 4, {}},               // after the end
        {1, 6, 2, {0x16, 0x17}},     // capacity smaller than the record
        {0, 4, 0, {}},               // no room at all
        {0, 0, 4, {}},               // zero length
        {1, -4, 4, {}},              // negative length
        {-1, 4, 4, {}},              // negative index
        {kMaxOffset / 2, 4, 4, {}},  // index x length past any offset
        {kMaxOffset / 4, 4, 4, {}},  // the largest offset: nothing there
        {0, std::numeric_limits<int>::max(), 6, {0x10, 0x11, 0x12, 0x13, 0x14, 0x15}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "record " << c.index << " of " << c.recordLength);
        EXPECT_EQ(Guarded([&](std::uint8_t* dest) {
                      return file_->ReadRecord(c.index, c.recordLength, dest, c.capacity);
                  }),
                  c.want);
    }
}

TEST_P(HeldFileReads, ReadAtStopsAtTheEnd) {
    struct Case {
        std::int64_t offset;
        std::size_t length;
        Bytes want;
    };
    const std::vector<Case> cases = {
        {0, 3, {0x10, 0x11, 0x12}}, {8, 5, {0x18, 0x19}}, {10, 4, {}}, {-1, 4, {}},
        {kMaxOffset, 4, {}},        {3, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "offset " << c.offset);
        EXPECT_EQ(
            Guarded([&](std::uint8_t* dest) { return file_->ReadAt(c.offset, dest, c.length); }),
            c.want);
    }
}

INSTANTIATE_TEST_SUITE_P(HeldOrNot, HeldFileReads, ::testing::Values(kHeldFileLimit, 0),
                         [](const auto& info) {
                             return std::string(info.param == 0 ? "RecordByRecord" : "Held");
                         });

}  // namespace
}  // namespace ecr
