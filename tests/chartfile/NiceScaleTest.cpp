#include "chartfile/NiceScale.h"

#include <gtest/gtest.h>

#include "chartfile/ScaleWithRoom.h"

namespace ecr::chartfile {
namespace {

void ExpectScale(const Scale& scale, const Scale& expected) {
    EXPECT_DOUBLE_EQ(scale.low, expected.low);
    EXPECT_DOUBLE_EQ(scale.high, expected.high);
    EXPECT_EQ(scale.ticks, expected.ticks);
    EXPECT_EQ(scale.stepUnits, expected.stepUnits);
    EXPECT_EQ(scale.decimals, expected.decimals);
}

TEST(NiceScale, RoundNumbersFromZeroOverTheHighestValue) {
    const struct {
        double lowest;
        double highest;
        Steps steps;
        Scale scale;
    } cases[] = {
        {0, 262.55, Steps::Round, {0, 300, 4, 100, 0}},
        {0, 11, Steps::Round, {0, 15, 4, 5, 0}},
        {0, 3.5, Steps::Round, {0, 4, 5, 1, 0}},
        {-12.5, 40, Steps::Round, {-20, 40, 4, 20, 0}},
        {0, 0.5, Steps::Round, {0, 1, 6, 2, 1}},  // at least up to 1, in fifths
        {0, 1234567, Steps::Round, {0, 1500000, 4, 500000, 0}},
        {-4.5, 90.05, Steps::Round, {-20, 100, 7, 20, 0}},
        {-12.5, 3.5, Steps::Round, {-15, 5, 5, 5, 0}},
        {0, 10, Steps::Round, {0, 10, 6, 2, 0}},
        {0, 250, Steps::Round, {0, 300, 4, 100, 0}},
        {0, 1.2, Steps::Round, {0, 1.5, 4, 5, 1}},
        // Counts step by whole numbers.
        {0, 0, Steps::Whole, {0, 1, 2, 1, 0}},
        {0, 1.5, Steps::Whole, {0, 2, 3, 1, 0}},
        {0, 2.12, Steps::Whole, {0, 3, 4, 1, 0}},
        {0, 52, Steps::Whole, {0, 60, 4, 20, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.lowest) + " to " + std::to_string(c.highest));
        ExpectScale(NiceScale(c.lowest, c.highest, c.steps), c.scale);
    }
}

// On an axis of 500 pixels: each value keeps its pixels beyond it, away from zero.
TEST(ScaleWithRoom, WidensToTheNextRoundNumbersUntilEveryValueHasItsRoom) {
    const struct {
        const char* name;
        std::vector<ValueRoom> values;
        Steps steps;
        Scale scale;
    } cases[] = {
        {"room enough already", {{262.55, 50}}, Steps::Round, {0, 300, 4, 100, 0}},
        {"a figure over the highest bar", {{1300, 90}}, Steps::Round, {0, 2000, 5, 500, 0}},
        {"the room of a lower value",
         {{1300, 10}, {1200, 150}},
         Steps::Round,
         {0, 2000, 5, 500, 0}},
        {"below zero", {{-90, 60}, {100, 0}}, Steps::Round, {-200, 100, 4, 100, 0}},
        {"a count's mark", {{3, 6}}, Steps::Whole, {0, 4, 5, 1, 0}},
        {"a room of half the axis is not given",
         {{100, 250}, {50, 10}},
         Steps::Round,
         {0, 100, 6, 20, 0}},
        {"none", {}, Steps::Round, {0, 1, 6, 2, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Scale scale = ScaleWithRoom(c.values, 500, c.steps);
        ExpectScale(scale, c.scale);
        for (const ValueRoom& v : c.values) {
            if (v.pixels < 250) {
                const double beyond = v.value >= 0 ? scale.high - v.value : v.value - scale.low;
                EXPECT_GE(beyond / (scale.high - scale.low) * 500, v.pixels) << v.value;
            }
        }
    }
}

}  // namespace
}  // namespace ecr::chartfile
