/*
 * Checks how KeyTrailDecoder splits a byte buffer into entries. It reads little-endian 16-bit
 * words: a code, then one operand for 9981, 9984, 9985 and 9987, two for 9986 and none for the
 * other codes tried here. Decode calls Next until it returns false and then takes the position,
 * which shows how many bytes were left over.
 */
#include "keylog/KeyTrailDecoder.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "KeylogFolder.h"

namespace ecr::keylog {
namespace {

using sample::Bytes;

// Operands that a code does not take are expected to be 0.
struct Entry {
    int code, operand1, operand2;
    bool operator==(const Entry&) const = default;
};

// The entries, and the position where the decoder stopped.
std::pair<std::vector<Entry>, std::size_t> Decode(const Bytes& bytes) {
    std::vector<Entry> out;
    KeyTrailDecoder decoder(bytes);
    KeyEntry e;
    while (decoder.Next(e)) {
        out.push_back({e.code, e.operand1, e.operand2});
    }
    EXPECT_FALSE(decoder.Next(e)) << "the end stays the end";
    // The position is read after the extra call to Next, so that call must not move it either.
    return {out, decoder.Position()};
}

struct DecodeCase {
    const char* name;
    Bytes bytes;
    std::vector<Entry> entries;
    std::size_t rest;  // the bytes after the last entry: a cut entry or an odd byte
};

TEST(KeyTrailDecoder, TakesEachCodeWithItsOperands) {
    // The bytes 0x02 0x27 make 0x2702, which is 9986. An entry cut short gives no row, and the
    // position stays in front of its code: in the last case the first entry takes 4 of the 7
    // bytes, leaving 3.
    const std::vector<DecodeCase> cases = {
        {"empty file", {}, {}, 0},
        {"odd last byte ignored", {0x34, 0x12, 0x99}, {{0x1234, 0, 0}}, 1},
        {"little-endian words",
         {0x4E, 0x00, 0xF8, 0x2A, 0xFF, 0xFF},
         {{78, 0, 0}, {11000, 0, 0}, {65535, 0, 0}},
         0},
        {"one operand: sign-on, memory clear, item selection, error",
         test::Words({9981, 3, 9984, 7, 9985, 12, 9987, 65534}),
         {{9981, 3, 0}, {9984, 7, 0}, {9985, 12, 0}, {9987, 65534, 0}},
         0},
        {"date and time takes two", {0x02, 0x27, 0x57, 0x71, 0x67, 0x02}, {{9986, 29015, 615}}, 0},
        {"no operands for keys and the other events",
         test::Words({9982, 9983, 9988, 9993, 9994, 11001, 800}),
         {{9982, 0, 0},
          {9983, 0, 0},
          {9988, 0, 0},
          {9993, 0, 0},
          {9994, 0, 0},
          {11001, 0, 0},
          {800, 0, 0}},
         0},
        {"date cut after one operand: no row", test::Words({1, 9986, 29015}), {{1, 0, 0}}, 4},
        {"operand cut in its middle ends the trail",
         {0x00, 0x27, 0x07, 0x00, 0x00, 0x27, 0x07},
         {{9984, 7, 0}},
         3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [entries, position] = Decode(c.bytes);
        EXPECT_EQ(entries, c.entries);
        EXPECT_EQ(c.bytes.size() - position, c.rest);
    }
}

}  // namespace
}  // namespace ecr::keylog
