#include "ui/daychart/DayChart.h"

#include <gtest/gtest.h>

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QLineSeries>
#include <QValueAxis>

#include "ChartApplication.h"
#include "DayFolder.h"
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
    static void SetUpTestSuite() { test::EnsureChartApplication(); }

    void Build(const GroupFolder& folder, int zeroSkip) {
        ReportSettings settings = folder.Write();
        settings.zeroSkipScreen = zeroSkip;
        ASSERT_TRUE(grouptime::RebuildReport(settings, lines, messages, state));
    }

    LineStore lines;
    MessageLog messages;
    grouptime::GroupReportState state;
};

TEST_F(DayChartTest, ItsSeriesAreThePeriodLinesOfTheReport) {
    const struct {
        int periods;
        int zeroSkip;
    } cases[] = {{1, 0}, {7, 0}, {7, 1}, {15, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.periods << " periods, zero skip " << c.zeroSkip);
        GroupFolder folder;
        Build(Day(folder, c.periods), c.zeroSkip);
        const std::unique_ptr<QChart> chart = MakeDayChart(state.day, lines.Caption(), 0);
        EXPECT_EQ(chart->title(), "GROUP BY TIME PERIOD : GR_TM001.REP");

        const QList<QAbstractSeries*> series = chart->series();
        ASSERT_EQ(series.size(), 2);
        auto* bars = qobject_cast<QBarSeries*>(series[0]);
        auto* counts = qobject_cast<QLineSeries*>(series[1]);
        ASSERT_NE(bars, nullptr);
        ASSERT_NE(counts, nullptr);
        ASSERT_EQ(bars->count(), 1);
        const QBarSet* amounts = bars->barSets().front();
        auto* times = qobject_cast<QBarCategoryAxis*>(chart->axes(Qt::Horizontal).front());
        ASSERT_NE(times, nullptr);
        // One amount axis on the left and the counts' own on the right.
        EXPECT_EQ(chart->axes(Qt::Vertical, bars).front()->alignment(), Qt::AlignLeft);
        EXPECT_EQ(chart->axes(Qt::Vertical, counts).front()->alignment(), Qt::AlignRight);

        const std::vector<grouptime::test::PeriodLine> shown = PeriodLines(lines);
        ASSERT_FALSE(shown.empty());
        ASSERT_EQ(amounts->count(), static_cast<qsizetype>(shown.size()));
        ASSERT_EQ(counts->count(), static_cast<qsizetype>(shown.size()));
        ASSERT_EQ(times->count(), static_cast<qsizetype>(shown.size()));
        for (std::size_t i = 0; i < shown.size(); ++i) {
            SCOPED_TRACE(shown[i].time);
            const auto at = static_cast<qsizetype>(i);
            EXPECT_EQ(times->at(at).toStdString(), shown[i].time);
            EXPECT_DOUBLE_EQ(amounts->at(at), static_cast<double>(shown[i].amount) / 100);
            EXPECT_DOUBLE_EQ(counts->at(at).x(), static_cast<double>(i));
            EXPECT_DOUBLE_EQ(counts->at(at).y(), static_cast<double>(shown[i].count) / 100);
        }
    }
}

TEST_F(DayChartTest, AnAmountBelowZeroTakesTheAxisBelowZero) {
    GroupFolder folder;
    Build(Day(folder, 7), 1);
    const std::unique_ptr<QChart> chart = MakeDayChart(state.day, lines.Caption(), 0);
    const auto* amountAxis =
        qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical, chart->series()[0]).front());
    ASSERT_NE(amountAxis, nullptr);
    EXPECT_LE(amountAxis->min(), -4.5);
    EXPECT_GE(amountAxis->max(), 70.05);
}

TEST_F(DayChartTest, AReportWithoutPeriodsIsAnEmptyChart) {
    Build(GroupFolder(), 1);
    const std::unique_ptr<QChart> chart = MakeDayChart(state.day, lines.Caption(), 0);
    ASSERT_EQ(chart->series().size(), 2);
    EXPECT_EQ(qobject_cast<QBarSeries*>(chart->series()[0])->barSets().front()->count(), 0);
}

}  // namespace
}  // namespace ecr::daychart
