// Short reads anywhere in a file through the one block kept: the bytes at the place asked for,
// wherever the block lies, fewer at the end of the file and none past it.
#include "register/CachedFileReads.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace ecr {
namespace {

// Byte i of the file is i % 251, so that every place reads differently.
std::vector<std::uint8_t> Expected(std::int64_t offset, std::size_t length) {
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < length; ++i) {
        bytes.push_back(static_cast<std::uint8_t>((offset + static_cast<std::int64_t>(i)) % 251));
    }
    return bytes;
}

class CachedFileReadsTest : public ::testing::Test {
  protected:
    static constexpr std::int64_t kSize = 200'000;  // three blocks and some

    CachedFileReads Open() {
        std::string bytes;
        for (std::int64_t i = 0; i < kSize; ++i) {
            bytes += static_cast<char>(i % 251);
        }
        std::optional<RegisterFile> file = RegisterFile::Open(folder_.Write("file.bin", bytes));
        EXPECT_TRUE(file.has_value());
        return CachedFileReads(std::move(*file));
    }

    test::TempFolder folder_;
};

TEST_F(CachedFileReadsTest, GivesTheBytesAtAnyPlaceInAnyOrder) {
    CachedFileReads reads = Open();
    // Forwards across a block's end, back before its start, far ahead, and back to the start.
    for (const std::int64_t offset :
         {std::int64_t{0}, std::int64_t{65'530}, std::int64_t{65'536}, std::int64_t{40'000},
          std::int64_t{1}, std::int64_t{150'000}, std::int64_t{0}}) {
        const std::span<const std::uint8_t> got = reads.Bytes(offset, 45);
        EXPECT_EQ(std::vector<std::uint8_t>(got.begin(), got.end()), Expected(offset, 45))
            << offset;
    }
}

TEST_F(CachedFileReadsTest, GivesFewerBytesAtTheEndAndNonePastIt) {
    CachedFileReads reads = Open();
    const std::span<const std::uint8_t> tail = reads.Bytes(kSize - 10, 384);
    EXPECT_EQ(std::vector<std::uint8_t>(tail.begin(), tail.end()), Expected(kSize - 10, 10));
    // Again from the block that holds the end, and from a place before it.
    EXPECT_EQ(reads.Bytes(kSize - 4, 384).size(), 4u);
    EXPECT_EQ(reads.Bytes(kSize - 300, 384).size(), 300u);
    EXPECT_TRUE(reads.Bytes(kSize, 6).empty());
    EXPECT_TRUE(reads.Bytes(kSize + 1'000'000, 6).empty());
}

}  // namespace
}  // namespace ecr
