/*
 * Checks that RowNumberText gives the same decimal text as std::to_string. One object serves a
 * whole test, so anything left over from an earlier number would show up in a later text.
 */
#include "journal/RowNumberText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace ecr::journal {
namespace {

TEST(RowNumberText, CountsUpAsDecimalText) {
    RowNumberText text;
    // The range passes every carry that adds a digit, from 9 to 10 up to 99999 to 100000.
    for (int number = 0; number <= 100'100; ++number) {
        ASSERT_EQ(text.For(number), std::to_string(number));
    }
}

TEST(RowNumberText, CountsOnPastTheLargestInt) {
    constexpr std::int64_t kLargestInt = std::numeric_limits<int>::max();
    RowNumberText text;
    // The counter is 64 bits wide because the run ends at 2147483649, which an int cannot hold.
    for (std::int64_t number = kLargestInt - 2; number <= kLargestInt + 2; ++number) {
        ASSERT_EQ(text.For(number), std::to_string(number));
    }
}

TEST(RowNumberText, FormatsAnyOtherNumberAnew) {
    struct Case {
        std::int64_t number;
        std::string text;
    };
    // The order matters: 3 to 4 and 999 to 1000 are steps of one after a jump, -1 to 0 drops the
    // sign, and the last pair goes from the largest value to the smallest.
    const Case cases[] = {
        {7, "7"},
        {3, "3"},
        {4, "4"},
        {999, "999"},
        {1000, "1000"},
        {-1, "-1"},
        {0, "0"},
        {std::numeric_limits<int>::max() - 1, "2147483646"},
        {std::numeric_limits<int>::max(), "2147483647"},
        {std::numeric_limits<int>::min(), "-2147483648"},
        {std::numeric_limits<int>::min() + 1, "-2147483647"},
        {std::numeric_limits<std::int64_t>::max(), "9223372036854775807"},
        {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
    };
    RowNumberText text;
    for (const Case& c : cases) {
        EXPECT_EQ(text.For(c.number), c.text) << c.number;
    }
}

}  // namespace
}  // namespace ecr::journal
