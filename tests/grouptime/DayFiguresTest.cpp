/*
 * Checks that the figures kept for a day agree with the report lines made in the same build. The
 * fixture writes a sample folder, rebuilds the report from it and gives out the day inside its
 * report state, while the lines go to a separate store that PeriodLines reads back. Zero
 * suppression changes which periods and groups are listed, but not the day's totals. A build
 * stopped early has figures for the lines it made and no total.
 */
#include "grouptime/DayFigures.h"

#include <gtest/gtest.h>

#include "GroupFolder.h"
#include "PeriodLines.h"
#include "grouptime/GroupReport.h"

namespace ecr::grouptime {
namespace {

using test::GroupFolder;
using test::MessageLog;
using test::PeriodLines;
using test::RecordBytes;

// Start hour, start minute, end hour and end minute, two decimal digits to a byte: this one is
// shown as "09:00 - 09:59".
constexpr std::array<int, 4> kNine = {0x09, 0x00, 0x09, 0x59};
constexpr std::array<int, 4> kTen = {0x10, 0x00, 0x10, 0x59};
constexpr std::array<int, 4> kEleven = {0x11, 0x00, 0x11, 0x59};
// No time of day, so the period gets no line of its own.
constexpr std::array<int, 4> kUndefined = {0x99, 0x99, 0x99, 0x99};
constexpr int kInUse = 0x02;

// One or two decimals are accepted, and a single one counts as tenths: "1234.5" gives 123450. A
// point needs digits on both sides, and a minus may stand only in front.
TEST(HundredthsOfText, ReadsTheColumnTextsOfTheReport) {
    const struct {
        const char* text;
        std::optional<Hundredths> value;
    } cases[] = {
        {"3", 300},
        {"1.50", 150},
        {"0.05", 5},
        {"-0.07", -7},
        {"1234.5", 123450},
        {"123456789.99", 12345678999},
        {"", std::nullopt},
        {"-", std::nullopt},
        {".50", std::nullopt},
        {"1.234", std::nullopt},
        {"1,50", std::nullopt},
        {"12a", std::nullopt},
        {"--5", std::nullopt},
        {"1.-5", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(HundredthsOfText(c.text), c.value);
    }
}

class DayFiguresTest : public ::testing::Test {
  protected:
    const DayFigures& Build(int zeroSkip) { return Build(folder, zeroSkip); }
    // The options are set after Write, whose result replaces the whole settings. The reference
    // returned points into the fixture's state, so the next Build changes what it shows.
    const DayFigures& Build(const GroupFolder& from, int zeroSkip) {
        settings = from.Write();
        settings.zeroSkipScreen = zeroSkip;
        settings.currencySymbol = "$";
        EXPECT_TRUE(RebuildReport(settings, lines, messages, state));
        return state.day;
    }

    GroupFolder folder;
    ReportSettings settings;
    LineStore lines;
    MessageLog messages;
    GroupReportState state;
};

// A day with a period without sales, an undefined period and a return.
GroupFolder& FillDay(GroupFolder& folder) {
    // Period figures and group figures are set independently: at nine the group amounts add up to
    // the period's 12345 (378 + 11967), but the group counts give 350 against 300.
    return folder.Groups({"BREAD", "MILK", "COFFEE"})
        .Period(kNine, kInUse,
                RecordBytes().Period(300, 12345).Group(0, 200, 378).Group(2, 150, 11967))
        .Period(kTen, kInUse, RecordBytes())
        .Period(kUndefined, kInUse, RecordBytes().Period(100, 500).Group(1, 100, 500))
        .Period(kEleven, kInUse, RecordBytes().Period(100, -250).Group(2, 100, -250));
}

TEST_F(DayFiguresTest, ArePeriodLinesOfTheReportWithAndWithoutZeroSuppression) {
    const struct {
        int zeroSkip;
        std::vector<std::string> times;
    } cases[] = {
        {0, {"09:00 - 09:59", "10:00 - 10:59", "11:00 - 11:59"}},
        {1, {"09:00 - 09:59", "11:00 - 11:59"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zeroSkip);
        GroupFolder dayFolder;
        const DayFigures& day = Build(FillDay(dayFolder), c.zeroSkip);
        const std::vector<test::PeriodLine> shown = PeriodLines(lines);
        ASSERT_EQ(day.periods.size(), c.times.size());
        ASSERT_EQ(shown.size(), c.times.size());
        for (std::size_t i = 0; i < shown.size(); ++i) {
            SCOPED_TRACE(shown[i].time);
            EXPECT_EQ(day.periods[i].time, c.times[i]);
            EXPECT_EQ(day.periods[i].time, shown[i].time);
            EXPECT_EQ(day.periods[i].count, shown[i].count);
            EXPECT_EQ(day.periods[i].amount, shown[i].amount);
        }
        // The undefined period counts in the TOTAL, as on the TOTAL line.
        EXPECT_EQ(day.totalCount, 500);
        // The counts give 300 + 100 + 100 = 500. The empty ten o'clock period adds nothing, so
        // both settings of zero suppression share these totals.
        EXPECT_EQ(day.totalAmount, 12345 + 500 - 250);
    }
}

TEST_F(DayFiguresTest, KeepTheGroupLinesOfEveryPeriodAndTheSellingGroups) {
    FillDay(folder);
    const DayFigures& day = Build(1);
    ASSERT_EQ(day.periods.size(), 2u);
    ASSERT_EQ(day.periods[0].groups.size(), 2u);
    EXPECT_EQ(day.periods[0].groups[0].group, 0);
    EXPECT_EQ(day.periods[0].groups[0].count, 200);
    EXPECT_EQ(day.periods[0].groups[0].amount, 378);
    // MILK has zeros at nine and is suppressed, so the second entry is group 2: a position in this
    // list is not a group number.
    EXPECT_EQ(day.periods[0].groups[1].group, 2);
    EXPECT_EQ(day.periods[0].groups[1].amount, 11967);
    ASSERT_EQ(day.periods[1].groups.size(), 1u);
    EXPECT_EQ(day.periods[1].groups[0].amount, -250);
    EXPECT_EQ(day.groupNames[0], "BREAD");
    EXPECT_EQ(day.groupNames[2], "COFFEE");
    // MILK sells only in the period the report does not show.
    EXPECT_EQ(day.SellingGroups(), (std::vector<int>{0, 2}));
}

TEST_F(DayFiguresTest, WithoutZeroSuppressionAGroupShownWithZerosSellsNothing) {
    FillDay(folder);
    const DayFigures& day = Build(0);
    // Each group has an entry here, so having one is no sign of a sale; SellingGroups goes by the
    // figures.
    EXPECT_EQ(day.periods[0].groups.size(), static_cast<std::size_t>(kGroupCount));
    EXPECT_EQ(day.SellingGroups(), (std::vector<int>{0, 2}));
}

TEST_F(DayFiguresTest, AStoppedBuildKeepsTheFiguresOfItsLinesAndNoTotal) {
    FillDay(folder);
    // Build takes no progress callback, so the report is rebuilt directly here.
    settings = folder.Write();
    state.day.periods.resize(7);  // what an earlier build left
    const Progress stopAfterFirst = [](std::int64_t done, std::int64_t) {
        return done < 5;
    };  // 4 sums, 1 period
    // Being stopped is not a failure: the call still returns true, and the seven old periods are
    // replaced by the one that was finished.
    EXPECT_TRUE(RebuildReport(settings, lines, messages, state, stopAfterFirst));
    ASSERT_EQ(state.day.periods.size(), 1u);
    EXPECT_EQ(PeriodLines(lines).size(), 1u);
    // The total stays without a value rather than holding a partial sum.
    EXPECT_FALSE(state.day.totalAmount);
}

}  // namespace
}  // namespace ecr::grouptime
