/*
 * Draws a made-up day into a list of shapes in memory and checks that list against the day's
 * figures. The shapes are sorted by kind and colour into bars and points of the count line, then
 * matched with the periods in order. Heights are checked as proportions: the scales come from the
 * first bar and the first two points, so no pixel position is fixed here.
 */
#include "chartfile/DayChartDrawing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ecr::chartfile {
namespace {

// The periods' times, counts and amounts (hundredths).
grouptime::DayFigures Day(int periods) {
    grouptime::DayFigures day;
    for (int i = 0; i < periods; ++i) {
        const std::string hour = (i < 3 ? "0" : "") + std::to_string(7 + i);
        // Counts run 0, 100, 200, 300 and start again; amounts are 1250, 0, 2650, 3350 and so on.
        // The first amount and the difference of the first two counts serve as divisors in the
        // test, so neither may become zero.
        day.periods.push_back(
            {hour + ":00 - " + hour + ":59", (i % 4) * 100, i == 1 ? 0 : 1250 + 700 * i, {}});
    }
    return day;
}

template <typename Kind>
std::vector<Kind> ShapesOf(const ChartDrawing& drawing) {
    std::vector<Kind> shapes;
    for (const Shape& shape : drawing.shapes) {
        if (const auto* s = std::get_if<Kind>(&shape)) {
            shapes.push_back(*s);
        }
    }
    return shapes;
}

// The test finds the bars and the count line by these colours, so they have to equal the ones the
// drawing uses.
constexpr Colour kBar{0x20, 0x9f, 0xdf};
constexpr Colour kLine{0x99, 0xca, 0x53};

TEST(DayChartDrawing, EveryPeriodIsABarOfItsAmountUnderItsFigureAndAPointOfTheCountLine) {
    for (const int periods : {3, 12}) {
        SCOPED_TRACE(std::to_string(periods) + " periods");
        const grouptime::DayFigures day = Day(periods);
        const ChartDrawing drawing = DrawDayChart(day, "  GROUP BY TIME PERIOD : GR_TM001.REP", 0);
        EXPECT_EQ(drawing.width, kChartFileWidth);
        EXPECT_EQ(drawing.height, kChartFileHeight);

        const std::vector<Label> labels = ShapesOf<Label>(drawing);
        ASSERT_FALSE(labels.empty());
        EXPECT_EQ(labels.front().text, "GROUP BY TIME PERIOD : GR_TM001.REP");
        const auto labelled = [&](const std::string& text, bool upright) {
            return std::any_of(labels.begin(), labels.end(), [&](const Label& l) {
                return l.text == text && l.upright == upright;
            });
        };
        EXPECT_TRUE(labelled("AMOUNT", true));
        EXPECT_TRUE(labelled("COUNT", true));

        std::vector<FilledRect> bars;
        for (const FilledRect& r : ShapesOf<FilledRect>(drawing)) {
            if (r.colour == kBar && r.width > 10) {  // not the legend's square
                bars.push_back(r);
            }
        }
        std::vector<Point> points;
        for (const Line& l : ShapesOf<Line>(drawing)) {
            if (l.colour == kLine) {
                // A segment has to begin where the one before it ended; n segments thus give n + 1
                // points, the first being the start of the first segment.
                if (points.empty()) {
                    points.push_back(l.from);
                }
                EXPECT_DOUBLE_EQ(points.back().x, l.from.x);
                EXPECT_DOUBLE_EQ(points.back().y, l.from.y);
                points.push_back(l.to);
            }
        }
        // Fatal checks, because the code below indexes both lists and steps through the bars
        // without looking for their end.
        ASSERT_EQ(points.size(), day.periods.size());
        ASSERT_EQ(bars.size(), day.periods.size() - 1);  // the period without sales has none
        const double perHundredth = bars[0].height / static_cast<double>(day.periods[0].amount);
        const double perCount = (points[0].y - points[1].y) /
                                static_cast<double>(day.periods[1].count - day.periods[0].count);
        auto bar = bars.begin();
        for (std::size_t i = 0; i < day.periods.size(); ++i) {
            const grouptime::PeriodFigures& period = day.periods[i];
            SCOPED_TRACE(period.time);
            EXPECT_TRUE(labelled(period.time, periods > 8));
            EXPECT_NEAR(points[0].y - points[i].y,
                        static_cast<double>(period.count - day.periods[0].count) * perCount, 0.01);
            // Every amount but the zero ends in 50 hundredths: its figure in one decimal.
            const std::string figure = std::to_string(period.amount / 100) + ".5";
            EXPECT_EQ(labelled(figure, true), period.amount != 0) << figure;
            // The bar iterator moves on only for a period with an amount, so the third period
            // (2650, shown as 26.5) meets the second bar.
            if (period.amount != 0) {
                EXPECT_NEAR(bar->height, static_cast<double>(period.amount) * perHundredth, 0.01);
                EXPECT_NEAR(bar->x + bar->width / 2, points[i].x, 0.01);  // under its point
                ++bar;
            }
        }
    }
}

}  // namespace
}  // namespace ecr::chartfile
