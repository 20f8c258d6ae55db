#include "register/PluProgram.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "support/PluRecords.h"
#include "support/TempFolder.h"

namespace ecr {
namespace {

using test::Join;
using test::PluCodeOf;
using test::PluRecord;

std::optional<std::string> Find(const PluIndex& index, std::uint64_t plu) {
    const sample::Bytes code = PluCodeOf(plu);
    std::size_t next = 0;
    const auto found = index.Find(code.data(), next);
    return found ? std::optional<std::string>(std::string(*found)) : std::nullopt;
}

TEST(PluIndex, DescriptorsRunToTheFirstNulOrTwentyCharacters) {
    test::TempFolder folder;
    sample::Bytes full = PluRecord(3, "", 40);
    // The code fills bytes 0 to 8 and the descriptor bytes 9 to 28. A reader that looked for a NUL
    // beyond the twentieth character would add the 0x55 to the text.
    std::memcpy(full.data() + 9, "ABCDEFGHIJKLMNOPQRST", 20);  // no terminator; byte 29 is 0x55
    full[29] = 0x55;
    const std::string path = folder.Write(
        "plu.pgm",
        Join({PluRecord(1, "COLA", 40), PluRecord(2, "TEA  ", 40), full, PluRecord(4, "", 40)}));
    const PluIndex index = PluIndex::Load(path, 40);
    EXPECT_EQ(Find(index, 1), "COLA");
    // Trailing spaces are part of the descriptor and are not trimmed.
    EXPECT_EQ(Find(index, 2), "TEA  ");
    EXPECT_EQ(Find(index, 3), "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(Find(index, 4), "");
    EXPECT_EQ(Find(index, 5), std::nullopt);
    EXPECT_EQ(index.Size(), 4u);
}

TEST(PluIndex, FirstRecordOfACodeWinsAndAPartRecordIsNotRead) {
    test::TempFolder folder;
    sample::Bytes bytes = Join({PluRecord(7, "FIRST", 32), PluRecord(8, "OTHER", 32),
                                PluRecord(7, "SECOND", 32), PluRecord(9, "CUT OFF", 32)});
    // Of 127 bytes, three records of 32 take 96, and the 31 left over are not a record, although
    // the code and the descriptor of 9 lie within them.
    bytes.resize(bytes.size() - 1);  // the last record lacks one byte
    const PluIndex index = PluIndex::Load(folder.Write("plu.pgm", bytes), 32);
    EXPECT_EQ(Find(index, 7), "FIRST");
    EXPECT_EQ(Find(index, 8), "OTHER");
    EXPECT_EQ(Find(index, 9), std::nullopt);
}

TEST(PluIndex, RecordSizesOutsideTheBufferFindNothing) {
    test::TempFolder folder;
    sample::Bytes bytes;
    for (int i = 0; i < 300; ++i) {
        test::AppendField(bytes, PluRecord(1, "COLA", 29));
    }
    const std::string path = folder.Write("plu.pgm", bytes);
    // A record needs 9 bytes of code and 20 of descriptor, so 28 is one too small; 257 is one
    // above the largest size accepted. The file has 8700 bytes, enough for whole records of 257,
    // so it is the size that is refused and not a short file.
    for (int size : {-1, 0, 1, 28, 257}) {
        EXPECT_EQ(Find(PluIndex::Load(path, size), 1), std::nullopt) << size;
    }
    EXPECT_EQ(Find(PluIndex::Load(path, 29), 1), "COLA");
    EXPECT_EQ(Find(PluIndex::Load(folder.File("missing.pgm"), 29), 1), std::nullopt);
    EXPECT_EQ(Find(PluIndex(), 1), std::nullopt);

    // The code looked up is in the second record, so finding it also shows that the step from
    // record to record is the full 256 bytes.
    const std::string largest =
        folder.Write("big.pgm", Join({PluRecord(5, "SOAP", 256), PluRecord(6, "SALT", 256)}));
    EXPECT_EQ(Find(PluIndex::Load(largest, 256), 6), "SALT");
}

// Against a scan from the start for every code, on programs of many records across several
// read blocks: in code order, in code order up to a late break followed by repeated codes, and in
// no order with repeats and codes that differ in their first byte only. Lookups come in the
// program's order and in random order, for codes present and absent.
struct ProgramLayout {
    const char* name;
    std::vector<std::uint64_t> (*plus)(std::mt19937&);
};

// A one and 17 zeros: added to a small code, it changes the eighteenth decimal digit and leaves
// the lower ones alone.
constexpr std::uint64_t kHighDigit = 100000000000000000ULL;

std::vector<std::uint64_t> Rising(std::mt19937&) {
    std::vector<std::uint64_t> plus;
    for (std::uint64_t i = 0; i < 40000; ++i) {
        // Gives 1, 4, 7 and so on up to 119998. The gaps matter: one more than any of these codes
        // is absent.
        plus.push_back(i * 3 + 1);
    }
    return plus;
}

std::vector<std::uint64_t> RisingThenRepeats(std::mt19937& random) {
    std::vector<std::uint64_t> plus = Rising(random);
    for (int i = 0; i < 5000; ++i) {
        // Two of three added codes repeat one from the rising part; the third is one higher, such
        // as 5 after 4, and so is new to that part.
        plus.push_back((random() % 40000) * 3 + 1 + (i % 3 == 0 ? 1 : 0));
    }
    return plus;
}

std::vector<std::uint64_t> Unordered(std::mt19937& random) {
    std::vector<std::uint64_t> plus;
    for (int i = 0; i < 40000; ++i) {
        // There are 50000 possible codes for 40000 draws, so repeats are to be expected.
        plus.push_back(random() % 25000 + (random() % 2 == 0 ? 0 : kHighDigit));
    }
    return plus;
}

class PluIndexAgainstScan : public testing::TestWithParam<ProgramLayout> {};

TEST_P(PluIndexAgainstScan, FindsWhatTheScanFinds) {
    test::TempFolder folder;
    constexpr int kSize = 37;
    std::mt19937 random(7);
    const std::vector<std::uint64_t> plus = GetParam().plus(random);
    sample::Bytes bytes;
    for (std::size_t i = 0; i < plus.size(); ++i) {
        test::AppendField(bytes, PluRecord(plus[i], "P" + std::to_string(i), kSize));
    }
    const PluIndex index = PluIndex::Load(folder.Write("plu.pgm", bytes), kSize);
    auto scan = [&](const std::uint8_t* code) -> std::optional<std::string> {
        for (std::size_t at = 0; at + kSize <= bytes.size(); at += kSize) {
            if (std::memcmp(bytes.data() + at, code, 9) == 0) {
                return std::string(DescriptorText(bytes.data() + at + 9, 20));
            }
        }
        return std::nullopt;
    };
    std::vector<std::uint64_t> wanted(plus.begin(), plus.begin() + 300);
    for (int i = 0; i < 700; ++i) {
        wanted.push_back(plus[random() % plus.size()] + (i % 4 == 0 ? 1 : 0));
    }
    std::size_t next = 0;
    for (const std::uint64_t plu : wanted) {
        const sample::Bytes code = PluCodeOf(plu);
        const auto found = index.Find(code.data(), next);
        EXPECT_EQ(found ? std::optional<std::string>(std::string(*found)) : std::nullopt,
                  scan(code.data()))
            << plu;
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, PluIndexAgainstScan,
                         testing::Values(ProgramLayout{"Rising", &Rising},
                                         ProgramLayout{"RisingThenRepeats", &RisingThenRepeats},
                                         ProgramLayout{"Unordered", &Unordered}),
                         [](const testing::TestParamInfo<ProgramLayout>& info) {
                             // GoogleTest puts this into the test's name, so a layout's name may
                             // hold only letters, digits and underscores and must be unique.
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace ecr
