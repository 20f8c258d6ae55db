#include "grouptime/ColumnTexts.h"

#include <gtest/gtest.h>

#include "GroupFolder.h"

namespace ecr::grouptime {
namespace {

using test::Bytes;

// The packed count fills bytes 0 to 3 and the packed amount the 5 bytes from offset 4; the tests
// that spoil byte 3 rely on this.
std::array<std::uint8_t, kTotalsEntrySize> EntryOf(std::int64_t count, std::int64_t amount) {
    std::array<std::uint8_t, kTotalsEntrySize> entry{};
    const Bytes c = sample::PackedSigned(count, 4);
    const Bytes a = sample::PackedSigned(amount, 5);
    std::copy(c.begin(), c.end(), entry.begin());
    std::copy(a.begin(), a.end(), entry.begin() + 4);
    return entry;
}

TEST(ColumnTexts, CountsDropDotZeroZeroAndAmountsKeepTwoDecimals) {
    struct Case {
        std::int64_t stored;
        std::string count, amount;
    };
    const std::vector<Case> cases = {
        {150, "1.50", "1.50"},
        {300, "3", "3.00"},
        {5, "0.05", "0.05"},
        {0, "0", "0.00"},
        {-1250, "-12.50", "-12.50"},
        {-7, "-0.07", "-0.07"},
        {9999999, "99999.99", "99999.99"},
    };
    for (const Case& c : cases) {
        const auto entry = EntryOf(c.stored, c.stored);
        std::string text;
        ASSERT_TRUE(CountText(entry, text).ok()) << c.stored;
        EXPECT_EQ(text, c.count);
        ASSERT_TRUE(AmountText(entry, text).ok()) << c.stored;
        EXPECT_EQ(text, c.amount);
    }
}

TEST(ColumnTexts, InvalidPackedDataFailsTheText) {
    std::array<std::uint8_t, kTotalsEntrySize> entry = {0x00, 0x0A, 0x12, 0x3C, 0,
                                                        0,    0,    0x12, 0x3E};
    std::string text;
    EXPECT_FALSE(CountText(entry, text).ok());
    EXPECT_FALSE(AmountText(entry, text).ok());
}

TEST(ColumnTexts, ZeroEntriesAreSkippedOnlyWhenAsked) {
    const std::array<std::uint8_t, kTotalsEntrySize> zero{};
    EXPECT_TRUE(IsSkippedZero(zero, 1));
    EXPECT_FALSE(IsSkippedZero(zero, 0));
    EXPECT_FALSE(IsSkippedZero(EntryOf(0, 1), 1));
    std::array<std::uint8_t, kTotalsEntrySize> minusZero{};
    // A count of minus zero has the value zero but not zero bytes, and it is not skipped.
    minusZero[3] = 0x0D;
    EXPECT_FALSE(IsSkippedZero(minusZero, 1));
}

TEST(AverageText, IsCutOffAfterTwoDecimals) {
    // `formed` false: the average cannot be formed; `text` nothing: there is none.
    struct Case {
        std::int64_t amount, count;
        bool formed;
        std::optional<std::string> text;
    };
    const std::vector<Case> cases = {
        {12345, 300, true, "41.15"},
        {100, 300, true, "0.33"},
        {200, 300, true, "0.66"},  // never rounded
        {999999999, 1, true, "999999999.00"},
        {500, 150, true, "3.33"},
        {0, 300, true, std::nullopt},
        {-500, 300, true, std::nullopt},
        {500, 0, true, std::nullopt},
        {500, -300, true, std::nullopt},
        {-123456789, 300, false, std::nullopt},  // ten characters
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.amount) + " / " + std::to_string(c.count));
        const auto entry = EntryOf(c.count, c.amount);
        const Result<std::optional<std::string>> average =
            AverageText(AmountField(entry), CountField(entry));
        ASSERT_EQ(average.ok(), c.formed);
        if (c.formed) {
            EXPECT_EQ(*average, c.text);
        }
        EXPECT_EQ(AverageColumn(AmountField(entry), CountField(entry)), c.text.value_or(""));
    }
    // An amount of ten digits cannot be averaged.
    const Bytes amount = sample::PackedSigned(1234567890, 8);
    const Bytes count = sample::PackedSigned(100, 7);
    EXPECT_FALSE(AverageText(amount, count).ok());
    EXPECT_EQ(AverageColumn(amount, count), "");
}

TEST(Totals, SumTheEntriesAndGiveTheTotalTexts) {
    Totals totals;
    ASSERT_TRUE(AddToTotals(totals, EntryOf(150, 12345)).ok());
    ASSERT_TRUE(AddToTotals(totals, EntryOf(150, -345)).ok());
    EXPECT_EQ(totals.count, (std::array<std::uint8_t, 7>{0, 0, 0, 0, 0, 0x30, 0x0C}));
    std::string count;
    std::string amount;
    ASSERT_TRUE(TotalCountText(totals, count).ok());
    ASSERT_TRUE(TotalAmountText(totals, amount).ok());
    EXPECT_EQ(count, "3");
    EXPECT_EQ(amount, "120.00");

    std::array<std::uint8_t, kTotalsEntrySize> bad = EntryOf(1, 1);
    bad[3] = 0x1E;
    EXPECT_FALSE(AddToTotals(totals, bad).ok());
}

}  // namespace
}  // namespace ecr::grouptime
