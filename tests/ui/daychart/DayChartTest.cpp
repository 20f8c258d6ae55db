// Hourgrid's day as the chart drawing the window, its print and its files share, built from
// the report of a register folder.
#include <gtest/gtest.h>

#include <algorithm>

#include "DayFolder.h"
#include "chartfile/DayChartDrawing.h"
#include "grouptime/GroupFolder.h"
#include "grouptime/GroupReport.h"
#include "grouptime/PeriodLines.h"

namespace ecr::daychart {
namespace {

using grouptime::test::GroupFolder;
using grouptime::test::MessageLog;
using grouptime::test::PeriodLines;

using test::Day;

class DayChartTest : public ::testing::Test {
  protected:
    void Build(const GroupFolder& folder, int zeroSkip) {
        ReportSettings settings = folder.Write();
        settings.zeroSkipScreen = zeroSkip;
        ASSERT_TRUE(grouptime::RebuildReport(settings, lines, messages, state));
    }

    LineStore lines;
    MessageLog messages;
    grouptime::GroupReportState state;
};

// The shapes of a chart drawing by what they show.
struct Parts {
    std::vector<std::string> labels;
    std::vector<std::string> hoverTimes;  // the first line of each hover text
    std::vector<chartfile::FilledRect> bars;
    std::vector<chartfile::FilledRect> countPoints;
};

Parts PartsOf(const chartfile::ChartDrawing& drawing) {
    constexpr chartfile::Colour kBarColour{0x20, 0x9f, 0xdf};
    constexpr chartfile::Colour kLineColour{0x99, 0xca, 0x53};
    Parts parts;
    for (const chartfile::HoverText& hover : drawing.hovers) {
        parts.hoverTimes.push_back(hover.text.substr(0, hover.text.find('\n')));
    }
    for (const chartfile::Shape& shape : drawing.shapes) {
        if (const auto* label = std::get_if<chartfile::Label>(&shape)) {
            parts.labels.push_back(label->text);
        } else if (const auto* rect = std::get_if<chartfile::FilledRect>(&shape)) {
            if (rect->colour == kBarColour && rect->width > 10) {  // not the legend's square
                parts.bars.push_back(*rect);
            } else if (rect->colour == kLineColour && rect->width == 6) {
                parts.countPoints.push_back(*rect);
            }
        }
    }
    return parts;
}

TEST_F(DayChartTest, ItsBarsAndCountPointsAreThePeriodLinesOfTheReport) {
    const struct {
        int periods;
        int zeroSkip;
    } cases[] = {{1, 0}, {7, 0}, {7, 1}, {15, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.periods << " periods, zero skip " << c.zeroSkip);
        GroupFolder folder;
        Build(Day(folder, c.periods), c.zeroSkip);
        const Parts parts = PartsOf(chartfile::DrawDayChart(state.day, lines.Caption(), 0));
        EXPECT_NE(std::find(parts.labels.begin(), parts.labels.end(),
                            "GROUP BY TIME PERIOD : GR_TM001.REP"),
                  parts.labels.end());

        const std::vector<grouptime::test::PeriodLine> shown = PeriodLines(lines);
        ASSERT_FALSE(shown.empty());
        ASSERT_EQ(parts.countPoints.size(), shown.size());
        // The times in the report's order, each over its point of the count line, its hour
        // under it.
        ASSERT_EQ(parts.hoverTimes.size(), shown.size());
        std::size_t selling = 0;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            SCOPED_TRACE(shown[i].time);
            EXPECT_EQ(parts.hoverTimes[i], shown[i].time);
            EXPECT_NE(
                std::find(parts.labels.begin(), parts.labels.end(), shown[i].time.substr(0, 2)),
                parts.labels.end());
            selling += shown[i].amount != 0 ? 1 : 0;
            if (i > 0) {
                EXPECT_GT(parts.countPoints[i].x, parts.countPoints[i - 1].x);
            }
        }
        EXPECT_EQ(parts.bars.size(), selling);
    }
}

TEST_F(DayChartTest, AnAmountBelowZeroTakesTheAxisBelowZero) {
    GroupFolder folder;
    Build(Day(folder, 7), 1);
    const Parts parts = PartsOf(chartfile::DrawDayChart(state.day, lines.Caption(), 0));
    EXPECT_TRUE(std::any_of(parts.labels.begin(), parts.labels.end(),
                            [](const std::string& text) { return text.starts_with('-'); }));
}

TEST_F(DayChartTest, AReportWithoutPeriodsIsAnEmptyChart) {
    Build(GroupFolder(), 1);
    const Parts parts = PartsOf(chartfile::DrawDayChart(state.day, lines.Caption(), 0));
    EXPECT_TRUE(parts.bars.empty());
    EXPECT_TRUE(parts.countPoints.empty());
}

}  // namespace
}  // namespace ecr::daychart
