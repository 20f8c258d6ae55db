#include "chartfile/FigurePlacement.h"

#include <gtest/gtest.h>

#include "chartfile/DayChartStyle.h"

namespace ecr::chartfile {
namespace {

// A bar 30 pixels wide at x 200 in a plot from y 100 to 600, its figure "123.45" 72 pixels long
// upright, 20 high level; the count line level across the bar at `line`.
TEST(FigurePlacement, PastTheBarElseInsideItElsePastTheCountLineElseNowhere) {
    const struct {
        const char* name;
        FigureBar bar;
        bool upright;
        double line;
        double plotTop;
        std::optional<Label> figure;
    } cases[] = {
        {"past the end, the line far below",
         {200, 15, 600, 300},
         true,
         590,
         100,
         Label{{200, 294}, "123.45", Anchor::Start, true, 2, kTextColour}},
        {"level past the end",
         {200, 15, 600, 300},
         false,
         590,
         100,
         Label{{200, 284}, "123.45", Anchor::Middle, false, 2, kTextColour}},
        {"inside, the line over the end",
         {200, 15, 600, 300},
         true,
         290,
         100,
         Label{{200, 306}, "123.45", Anchor::End, true, 2, kOnBarTextColour}},
        {"past the line, the bar too short to hold it",
         {200, 15, 600, 560},
         true,
         550,
         100,
         Label{{200, 546}, "123.45", Anchor::Start, true, 2, kTextColour}},
        {"level, too wide for the bar, past the line",
         {200, 15, 600, 300},
         false,
         290,
         100,
         Label{{200, 276}, "123.45", Anchor::Middle, false, 2, kTextColour}},
        {"nowhere: past the line is out of the plot",
         {200, 15, 600, 560},
         true,
         520,
         460,
         std::nullopt},
        {"below zero, down past the end",
         {200, 15, 300, 400},
         true,
         100,
         100,
         Label{{200, 406}, "123.45", Anchor::End, true, 2, kTextColour}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Label> figure = PlaceFigure(
            "123.45", c.bar, c.upright, {{100, c.line}, {300, c.line}}, {c.plotTop, 600});
        ASSERT_EQ(figure.has_value(), c.figure.has_value());
        if (figure) {
            EXPECT_DOUBLE_EQ(figure->at.x, c.figure->at.x);
            EXPECT_DOUBLE_EQ(figure->at.y, c.figure->at.y);
            EXPECT_EQ(figure->anchor, c.figure->anchor);
            EXPECT_EQ(figure->upright, c.figure->upright);
            EXPECT_EQ(figure->text, c.figure->text);
            EXPECT_EQ(figure->scale, c.figure->scale);
            EXPECT_EQ(figure->colour, c.figure->colour);
        }
    }
}

}  // namespace
}  // namespace ecr::chartfile
