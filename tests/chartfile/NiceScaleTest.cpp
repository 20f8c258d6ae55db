#include "chartfile/NiceScale.h"

#include <gtest/gtest.h>

namespace ecr::chartfile {
namespace {

TEST(NiceScale, RoundNumbersFromZeroOverTheHighestValueAndASeventhMore) {
    const struct {
        double lowest;
        double highest;
        Scale scale;
    } cases[] = {
        {0, 262.55, {0, 400, 5, 100, 0}},
        {0, 11, {0, 15, 4, 5, 0}},
        {0, 3.5, {0, 5, 6, 1, 0}},
        {-12.5, 40, {-20, 60, 5, 20, 0}},
        {0, 0.5, {0, 1, 6, 2, 1}},  // at least up to 1, in fifths
        {0, 1234567, {0, 1500000, 4, 500000, 0}},
        {-4.5, 90.05, {-50, 150, 5, 50, 0}},
        {-12.5, 3.5, {-15, 5, 5, 5, 0}},
        {0, 10, {0, 15, 4, 5, 0}},
        {0, 3, {0, 4, 5, 1, 0}},
        {0, 250, {0, 300, 4, 100, 0}},
        {0, 1, {0, 1.5, 4, 5, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.lowest) + " to " + std::to_string(c.highest));
        const Scale scale = NiceScale(c.lowest, c.highest);
        EXPECT_DOUBLE_EQ(scale.low, c.scale.low);
        EXPECT_DOUBLE_EQ(scale.high, c.scale.high);
        EXPECT_EQ(scale.ticks, c.scale.ticks);
        EXPECT_EQ(scale.stepUnits, c.scale.stepUnits);
        EXPECT_EQ(scale.decimals, c.scale.decimals);
    }
}

}  // namespace
}  // namespace ecr::chartfile
