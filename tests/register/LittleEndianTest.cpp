/*
 * Reads the same four bytes as 16-bit and 32-bit numbers, unsigned and signed, and compares each
 * with a known value. The 16-bit reads use the first two bytes only: FE FF 01 00 gives -2 there
 * but 131070 as a signed 32-bit number.
 */
#include "register/LittleEndian.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace ecr {
namespace {

// Each byte in its place, and the high bit of the last byte as the sign.
TEST(LittleEndian, ReadsTheLowByteFirst) {
    struct Case {
        std::array<std::uint8_t, 4> bytes;
        std::uint16_t le16;
        std::int16_t signedLe16;
        std::uint32_t le32;
        std::int32_t signedLe32;
    };
    const Case cases[] = {
        {{0x00, 0x00, 0x00, 0x00}, 0, 0, 0, 0},
        {{0x34, 0x12, 0x78, 0x56}, 0x1234, 0x1234, 0x56781234, 0x56781234},
        {{0xFF, 0x7F, 0xFF, 0x7F}, 0x7FFF, 32767, 0x7FFF7FFF, 0x7FFF7FFF},
        {{0x00, 0x80, 0x00, 0x80}, 0x8000, -32768, 0x80008000, -2147450880},
        {{0xFF, 0xFF, 0xFF, 0xFF}, 0xFFFF, -1, 0xFFFFFFFF, -1},
        {{0xFE, 0xFF, 0x01, 0x00}, 0xFFFE, -2, 0x0001FFFE, 131070},
    };
    // For 00 80 00 80 the unsigned value is 0x80008000, and taking 2^32 from it gives the signed
    // -2147450880.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.bytes));
        EXPECT_EQ(Le16(c.bytes.data()), c.le16);
        EXPECT_EQ(SignedLe16(c.bytes.data()), c.signedLe16);
        EXPECT_EQ(Le32(c.bytes.data()), c.le32);
        EXPECT_EQ(SignedLe32(c.bytes.data()), c.signedLe32);
    }
}

}  // namespace
}  // namespace ecr
