#include "chartfile/DayChartDrawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "chartfile/DayChartStyle.h"
#include "chartfile/LabelBox.h"

namespace ecr::chartfile {
namespace {

// A period of the day: its start hour and minute, its count and its amount in hundredths.
struct Period {
    int hour;
    int minute;
    grouptime::Hundredths count;
    grouptime::Hundredths amount;
};

// The periods as the report gives them, each "hh:mm - hh:mm" up to the next one's start.
grouptime::DayFigures DayOf(const std::vector<Period>& periods, int length = 60) {
    const auto clock = [](int minutes) {
        const auto twoDigits = [](int n) {
            return std::string(n < 10 ? "0" : "") + std::to_string(n);
        };
        return twoDigits(minutes / 60 % 24) + ':' + twoDigits(minutes % 60);
    };
    grouptime::DayFigures day;
    for (const Period& p : periods) {
        const int start = p.hour * 60 + p.minute;
        day.periods.push_back(
            {clock(start) + " - " + clock(start + length - 1), p.count, p.amount, {}});
    }
    return day;
}

// The sample's day: the counts rise and fall with the amounts, so the count line runs close over
// the bars' ends, where their figures go.
const std::vector<Period> kSampleDay = {
    {7, 0, 400, 8970},    {8, 0, 1400, 32495},   {9, 0, 1700, 37799},   {10, 0, 2400, 54426},
    {11, 0, 3100, 71397}, {12, 0, 4800, 105645}, {13, 0, 3400, 73998},  {14, 0, 1700, 39914},
    {15, 0, 1700, 38578}, {16, 0, 2300, 51822},  {17, 0, 4400, 104066}, {18, 0, 4400, 93647},
    {19, 0, 2600, 58717}, {20, 0, 1100, 25674},  {21, 0, 500, 9596},
};

// Whole hours from 7 o'clock with these counts and amounts.
grouptime::DayFigures Hours(
    const std::vector<std::pair<grouptime::Hundredths, grouptime::Hundredths>>& figures) {
    std::vector<Period> periods;
    for (const auto& [count, amount] : figures) {
        periods.push_back({7 + static_cast<int>(periods.size()), 0, count, amount});
    }
    return DayOf(periods);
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

std::vector<FilledRect> Bars(const ChartDrawing& drawing) {
    std::vector<FilledRect> bars;
    for (const FilledRect& r : ShapesOf<FilledRect>(drawing)) {
        if (r.colour == kBarColour && r.width > 10) {  // not the legend's square
            bars.push_back(r);
        }
    }
    return bars;
}

std::vector<Line> CountSegments(const ChartDrawing& drawing) {
    std::vector<Line> segments;
    for (const Line& l : ShapesOf<Line>(drawing)) {
        if (l.colour == kCountLineColour) {
            segments.push_back(l);
        }
    }
    return segments;
}

std::vector<FilledRect> CountMarks(const ChartDrawing& drawing) {
    std::vector<FilledRect> marks;
    for (const FilledRect& r : ShapesOf<FilledRect>(drawing)) {
        if (r.colour == kCountLineColour && r.width == kCountMark) {
            marks.push_back(r);
        }
    }
    return marks;
}

// "89.70" as 8970; nothing for a text that is not a figure of two decimals.
std::optional<grouptime::Hundredths> TwoDecimals(const std::string& text) {
    const std::size_t point = text.find('.');
    if (point == std::string::npos || point == 0 || text.size() != point + 3) {
        return std::nullopt;
    }
    std::string digits = text.substr(0, point) + text.substr(point + 1);
    const bool negative = digits.front() == '-';
    if (negative) {
        digits.erase(0, 1);
    }
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), ::isdigit)) {
        return std::nullopt;
    }
    return (negative ? -1 : 1) * std::stoll(digits);
}

// The labels the drawing writes beside its count axis, at the right of the plot.
std::vector<Label> CountAxisLabels(const ChartDrawing& drawing) {
    std::vector<Label> labels;
    for (const Label& l : ShapesOf<Label>(drawing)) {
        if (!l.upright && l.anchor == Anchor::Start && l.at.x > kChartFileWidth - 130) {
            labels.push_back(l);
        }
    }
    return labels;
}

// The lowest line across the plot: its axis of periods.
double PlotBottom(const ChartDrawing& drawing) {
    double bottom = 0;
    for (const Line& l : ShapesOf<Line>(drawing)) {
        if (l.from.y == l.to.y && l.to.x - l.from.x > kChartFileWidth / 2.0) {
            bottom = std::max(bottom, l.from.y);
        }
    }
    return bottom;
}

TEST(DayChartDrawing, EveryPeriodIsABarOfItsAmountAboveItsNameAndAPointOfTheCountLine) {
    for (const int periods : {3, 12}) {
        SCOPED_TRACE(std::to_string(periods) + " periods");
        std::vector<std::pair<grouptime::Hundredths, grouptime::Hundredths>> figures;
        for (int i = 0; i < periods; ++i) {
            figures.emplace_back((i % 4) * 100, i == 1 ? 0 : 1250 + 700 * i);
        }
        const grouptime::DayFigures day = Hours(figures);
        const ChartDrawing drawing = DrawDayChart(day, "  GROUP BY TIME PERIOD : GR_TM001.REP", 0);
        EXPECT_EQ(drawing.width, kChartFileWidth);
        EXPECT_EQ(drawing.height, kChartFileHeight);

        const std::vector<Label> labels = ShapesOf<Label>(drawing);
        ASSERT_FALSE(labels.empty());
        EXPECT_EQ(labels.front().text, "GROUP BY TIME PERIOD : GR_TM001.REP");
        const auto labelled = [&](const std::string& text) {
            return std::any_of(labels.begin(), labels.end(),
                               [&](const Label& l) { return l.text == text; });
        };
        const auto uprightLabel = [&](const std::string& text) {
            return std::any_of(labels.begin(), labels.end(),
                               [&](const Label& l) { return l.text == text && l.upright; });
        };
        EXPECT_TRUE(uprightLabel("AMOUNT"));
        EXPECT_TRUE(uprightLabel("COUNT"));

        const std::vector<FilledRect> bars = Bars(drawing);
        std::vector<Point> points;
        for (const Line& l : CountSegments(drawing)) {
            if (points.empty()) {
                points.push_back(l.from);
            }
            EXPECT_DOUBLE_EQ(points.back().x, l.from.x);
            EXPECT_DOUBLE_EQ(points.back().y, l.from.y);
            points.push_back(l.to);
        }
        ASSERT_EQ(points.size(), day.periods.size());
        ASSERT_EQ(bars.size(), day.periods.size() - 1);  // the period without sales has none
        const double perHundredth = bars[0].height / static_cast<double>(day.periods[0].amount);
        const double perCount = (points[0].y - points[1].y) /
                                static_cast<double>(day.periods[1].count - day.periods[0].count);
        auto bar = bars.begin();
        for (std::size_t i = 0; i < day.periods.size(); ++i) {
            const grouptime::PeriodFigures& period = day.periods[i];
            SCOPED_TRACE(period.time);
            EXPECT_TRUE(labelled(period.time.substr(0, 2)));  // "07" of "07:00 - 07:59"
            EXPECT_FALSE(labelled(period.time));
            EXPECT_NEAR(points[0].y - points[i].y,
                        static_cast<double>(period.count - day.periods[0].count) * perCount, 0.01);
            if (period.amount != 0) {
                EXPECT_NEAR(bar->height, static_cast<double>(period.amount) * perHundredth, 0.01);
                EXPECT_NEAR(bar->x + bar->width / 2, points[i].x, 0.01);  // under its point
                ++bar;
            }
        }
    }
}

// Each figure written in two decimals, whole within the plot under the legend, and neither the
// count line nor a mark of it through it; on the sample's day, where the line runs over the bars'
// ends, under a tall bar whose figure needs room above it, and beside amounts below zero.
TEST(DayChartDrawing, EveryBarsFigureHasTwoDecimalsAndStandsClearOfTheCountLineInThePlot) {
    const struct {
        const char* name;
        grouptime::DayFigures day;
    } cases[] = {
        {"the sample's day", DayOf(kSampleDay)},
        {"a tall bar", Hours({{300, 130055}, {1200, 8000}, {500, 40000}, {100, 120000}})},
        {"returns", Hours({{200, -12050}, {900, 30000}, {0, -500}, {400, 8970}})},
        {"one period", Hours({{100, 1}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ChartDrawing drawing = DrawDayChart(c.day, "GROUP BY TIME PERIOD", 0);
        const std::vector<Line> segments = CountSegments(drawing);
        const std::vector<FilledRect> marks = CountMarks(drawing);
        std::vector<grouptime::Hundredths> figures;
        for (const Label& label : ShapesOf<Label>(drawing)) {
            const std::optional<grouptime::Hundredths> figure = TwoDecimals(label.text);
            if (!figure) {
                continue;
            }
            SCOPED_TRACE(label.text);
            figures.push_back(*figure);
            const Box box = LabelBox(label);
            EXPECT_GE(box.top, 90) << "below the legend";
            EXPECT_LE(box.bottom, PlotBottom(drawing));
            EXPECT_GE(box.left, 130);
            EXPECT_LE(box.right, kChartFileWidth - 130);
            for (const Line& segment : segments) {
                EXPECT_FALSE(SegmentMeets(segment.from, segment.to, box.Grown(1)))
                    << "the count line from " << segment.from.x << "," << segment.from.y;
            }
            for (const FilledRect& mark : marks) {
                EXPECT_FALSE(box.Meets({mark.x, mark.y, mark.x + mark.width, mark.y + mark.height}))
                    << "the mark at " << mark.x << "," << mark.y;
            }
        }
        std::vector<grouptime::Hundredths> amounts;
        for (const grouptime::PeriodFigures& period : c.day.periods) {
            if (period.amount != 0) {
                amounts.push_back(period.amount);
            }
        }
        std::sort(figures.begin(), figures.end());
        std::sort(amounts.begin(), amounts.end());
        EXPECT_EQ(figures, amounts);
    }
}

TEST(DayChartDrawing, TheCountAxisCountsInWholeNumbersUpToTheHighestCount) {
    const struct {
        grouptime::Hundredths highest;
        const char* top;
    } cases[] = {{0, "1"},   {100, "2"},   {150, "2"},  {212, "3"},
                 {300, "4"}, {4800, "50"}, {5200, "60"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.highest);
        const ChartDrawing drawing =
            DrawDayChart(Hours({{c.highest / 2, 1000}, {c.highest, 2000}, {0, 500}}), "", 0);
        const std::vector<Label> ticks = CountAxisLabels(drawing);
        ASSERT_GE(ticks.size(), 2u);
        EXPECT_EQ(ticks.front().text, "0");
        EXPECT_EQ(ticks.back().text, c.top);
        for (std::size_t i = 1; i < ticks.size(); ++i) {
            EXPECT_EQ(ticks[i].text.find('.'), std::string::npos) << ticks[i].text;
            EXPECT_LT(ticks[i].at.y, ticks[i - 1].at.y);
        }
    }
}

// Whole hours are named by the hour, other periods by their start; level under their bars where
// the longest fits, so the plot keeps the height; upright, and only every so many, where they
// would touch.
TEST(DayChartDrawing, PeriodsAreNamedShortUnderTheirBars) {
    std::vector<Period> hours;
    std::vector<Period> halves;
    std::vector<Period> quarters;
    for (int i = 0; i < 96; ++i) {
        quarters.push_back({i / 4, i % 4 * 15, 100, 1000});
        if (i < 24) {
            hours.push_back({i, 0, 100, 1000});
            halves.push_back({7 + i / 2, i % 2 * 30, 100, 1000});
        }
    }
    const struct {
        const char* name;
        grouptime::DayFigures day;
        std::vector<std::string> firstNames;
        bool upright;
        std::size_t names;
    } cases[] = {
        {"the sample's hours", DayOf(kSampleDay), {"07", "08", "09"}, false, 15},
        {"a day of hours", DayOf(hours), {"00", "01", "02"}, false, 24},
        {"half hours", DayOf(halves, 30), {"07:00", "07:30", "08:00"}, true, 24},
        {"quarter hours", DayOf(quarters, 15), {"00:00", "00:45", "01:30"}, true, 32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ChartDrawing drawing = DrawDayChart(c.day, "", 0);
        const double bottom = PlotBottom(drawing);
        std::vector<Label> names;
        for (const Label& label : ShapesOf<Label>(drawing)) {
            if (LabelBox(label).top > bottom) {
                names.push_back(label);
            }
        }
        ASSERT_EQ(names.size(), c.names);
        for (std::size_t i = 0; i < c.firstNames.size(); ++i) {
            EXPECT_EQ(names[i].text, c.firstNames[i]);
            EXPECT_EQ(names[i].upright, c.upright);
        }
        for (std::size_t i = 1; i < names.size(); ++i) {
            EXPECT_LE(LabelBox(names[i - 1]).right, LabelBox(names[i]).left) << names[i].text;
        }
        // The names and the margin under them take a seventh of the height at most.
        EXPECT_GE(bottom, kChartFileHeight - 100);
    }
}

TEST(DayChartDrawing, EveryPeriodsColumnNamesItsWholeTimeAmountAndCount) {
    const grouptime::DayFigures day = Hours({{400, 8970}, {212, 0}, {-100, -50}});
    for (const auto& [language, words] :
         {std::pair{0, std::pair{"AMOUNT", "COUNT"}}, {8, {"BETRAG", "COUNT"}}}) {
        SCOPED_TRACE(language);
        const ChartDrawing drawing = DrawDayChart(day, "", language);
        const std::string amount = words.first;
        const std::string count = words.second;
        const std::vector<std::string> texts = {
            "07:00 - 07:59\n" + amount + " 89.70\n" + count + " 4",
            "08:00 - 08:59\n" + amount + " 0.00\n" + count + " 2.12",
            "09:00 - 09:59\n" + amount + " -0.50\n" + count + " -1",
        };
        ASSERT_EQ(drawing.hovers.size(), texts.size());
        const std::vector<Line> segments = CountSegments(drawing);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const HoverText& hover = drawing.hovers[i];
            EXPECT_EQ(hover.text, texts[i]);
            // Across its column, from the plot's top down through its name.
            const double middle = i == 0 ? segments[0].from.x : segments[i - 1].to.x;
            EXPECT_NEAR(hover.x + hover.width / 2, middle, 0.01);
            EXPECT_NEAR(hover.width, (kChartFileWidth - 260) / 3.0, 0.01);
            EXPECT_LE(hover.y, 100);
            EXPECT_EQ(hover.y + hover.height, kChartFileHeight);
        }
    }
}

}  // namespace
}  // namespace ecr::chartfile
