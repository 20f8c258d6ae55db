#include "grouptime/GroupReport.h"

#include <gtest/gtest.h>

#include "GroupFolder.h"
#include "output/LineStore.h"

namespace ecr::grouptime {
namespace {

using test::AllLines;
using test::GroupFolder;
using test::MessageLog;
using test::RecordBytes;
using test::SampleHeader;
using Lines = std::vector<std::string>;

// Binary coded decimal, start hour and minute and then end hour and minute; this one prints as
// "09:00 - 09:59".
constexpr std::array<int, 4> kNine = {0x09, 0x00, 0x09, 0x59};
constexpr std::array<int, 4> kTen = {0x10, 0x00, 0x10, 0x59};
// A period with these times gets no block of its own, but its entry still counts in the total.
constexpr std::array<int, 4> kUndefined = {0x99, 0x99, 0x99, 0x99};
// A period whose flag byte is 0 is neither shown nor summed.
constexpr int kInUse = 0x02;

const std::string kRule(40, '-');
const std::string kHeading = "TIME PERIOD   COUNT        TOTAL AV/TRNS";
const std::string kDescriptors = "  DESCRIPTOR          COUNT        TOTAL";
// Closes each period's block and the total; it is the 3 in the line counts below.
const Lines kBlockEnd = {std::string(40, ' '), "", std::string(40, '_')};

// Lets an expected report be written as literal lines with kBlockEnd in between.
Lines Join(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

class GroupReportTest : public ::testing::Test {
  protected:
    // Lines, messages and state belong to the fixture, so a second call in one test works on what
    // the first one left.
    bool Build() { return RebuildReport(settings, lines, messages, state); }

    GroupFolder folder;
    ReportSettings settings;
    LineStore lines;
    MessageLog messages;
    GroupReportState state;
};

// Counts and amounts are stored in hundredths: 300 prints as 3, 150 as 1.50 and 12345 as 123.45.
// The average is 123.45 / 3 = 41.15. MILK has no entry, so zero suppression leaves it out.
TEST_F(GroupReportTest, ComposesThePeriodItsGroupsAndTheTotal) {
    folder.Header(SampleHeader())
        .Groups({"BREAD", "MILK", "COFFEE"})
        .Period(kNine, kInUse,
                RecordBytes().Period(300, 12345).Group(0, 200, 378).Group(2, 150, 11967));
    settings = folder.Write();
    settings.zeroSkipScreen = 1;
    settings.currencySymbol = "$";
    EXPECT_TRUE(Build());
    EXPECT_EQ(AllLines(lines),
              Join({{"DATE        05/03/2010      TIME   14:30", "GROUP BY TIME PERIOD REPORT",
                     "Z1 REPORT    " + std::string(23, ' ') + "0042", kHeading, kRule,
                     "09:00 - 09:59     3      $123.45   41.15", kDescriptors,
                     "  BREAD                   2        $3.78",
                     "  COFFEE               1.50      $119.67"},
                    kBlockEnd,
                    {"TOTAL             3      $123.45   41.15"},
                    kBlockEnd}));
    EXPECT_EQ(lines.Caption(), "  GROUP BY TIME PERIOD : GR_TM001.REP");
    EXPECT_EQ(state.totalCountText, "3");
    // The text in the state has no currency symbol, unlike the total line.
    EXPECT_EQ(state.totalAmountText, "123.45");
    EXPECT_EQ(state.header.titleLine, "GROUP BY TIME PERIOD REPORT");
    EXPECT_TRUE(messages.texts.empty());
}

// A list that keeps no more rows ends the report at that line, wherever it falls: the header,
// a period, its groups, the block ends or the TOTAL; the lines before stay, as the full report
// begins.
TEST_F(GroupReportTest, AListThatKeepsNoMoreRowsEndsTheReportWithTheLinesBefore) {
    folder.Header(SampleHeader())
        .Groups({"BREAD", "MILK"})
        .Period(kNine, kInUse,
                RecordBytes().Period(300, 12345).Group(0, 200, 378).Group(1, 100, 99))
        .Period(kTen, kInUse, RecordBytes().Period(100, 500).Group(0, 100, 500));
    settings = folder.Write();
    settings.zeroSkipScreen = 1;
    ASSERT_TRUE(Build());
    const Lines whole = AllLines(lines);
    ASSERT_EQ(whole.size(), 5u + 7u + 6u + 4u);
    for (std::size_t kept = 0; kept < whole.size(); ++kept) {
        SCOPED_TRACE(kept);
        LineStore limited;
        limited.SetLimits({.rows = kept, .bytes = std::size_t{1} << 20});
        GroupReportState limitedState;
        EXPECT_FALSE(RebuildReport(settings, limited, messages, limitedState));
        EXPECT_TRUE(limited.Refused());
        EXPECT_EQ(AllLines(limited), Lines(whole.begin(), whole.begin() + kept));
    }
    EXPECT_TRUE(messages.texts.empty());
}

// The build tells the periods done of its two passes over them, and stops where it is told to:
// the lines made until then stay, and the TOTAL is not reached.
TEST_F(GroupReportTest, AStopAskedForKeepsTheLinesMadeWithoutTheTotal) {
    folder.Groups({"BREAD"})
        .Period(kNine, kInUse, RecordBytes().Period(200, 1000).Group(0, 200, 1000))
        .Period(kTen, kInUse, RecordBytes().Period(100, 500).Group(0, 100, 500));
    settings = folder.Write();
    settings.zeroSkipScreen = 1;
    struct Case {
        int stopAt;  // the progress call that says stop; 0 for none
        std::vector<std::int64_t> done;
        std::size_t lines;  // heading and rule; per period its line, heading, group, block end
        std::string totalCount;
    };
    const Case cases[] = {
        {1, {0}, 2, ""},
        {4, {0, 1, 2, 3}, 2 + 6, ""},
        {0, {0, 1, 2, 3}, 2 + 6 + 6 + 4, "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stopAt);
        std::vector<std::int64_t> done;
        EXPECT_TRUE(RebuildReport(settings, lines, messages, state,
                                  [&](std::int64_t at, std::int64_t total) {
                                      EXPECT_EQ(total, 4);
                                      done.push_back(at);
                                      return static_cast<int>(done.size()) != c.stopAt;
                                  }));
        EXPECT_EQ(done, c.done);
        EXPECT_EQ(lines.Count(), c.lines);
        EXPECT_EQ(state.totalCountText, c.totalCount);
    }
}

TEST_F(GroupReportTest, WithoutZeroSuppressionEveryPeriodInUseShowsAll99Groups) {
    folder.AllGroups()
        .Period(kNine, kInUse, RecordBytes())
        .Period(kTen, 0, RecordBytes().Period(100, 100))
        .Period(kTen, kInUse, RecordBytes().Group(98, 100, 5));
    settings = folder.Write();
    ASSERT_TRUE(Build());
    // Heading and rule; two blocks of period line, heading, 99 groups and block end; the total.
    ASSERT_EQ(lines.Count(), 2 + 2 * (1 + 1 + 99 + 3) + 1 + 3);
    // With a count of zero the average column stays blank.
    EXPECT_EQ(lines.Text(2), "09:00 - 09:59     0         0.00        ");
    EXPECT_EQ(lines.Text(4), "  G1                      0         0.00");
    EXPECT_EQ(lines.Text(106), "10:00 - 10:59     0         0.00        ");
    EXPECT_EQ(lines.Text(206), "  G99                     1         0.05");
    // The period that is not in use is neither shown nor summed.
    EXPECT_EQ(lines.Text(210), "TOTAL             0         0.00        ");
}

// The period's own entry decides whether its block appears. The first period has a group with
// sales but a zero entry at 891, so the block is dropped together with that group.
TEST_F(GroupReportTest, ZeroSuppressionLeavesOutZeroPeriodsAndGroups) {
    folder.AllGroups()
        .Period(kNine, kInUse, RecordBytes().Group(0, 100, 100))  // groups, but no period total
        .Period(kTen, kInUse, RecordBytes().Period(100, 250).Group(4, 100, 250));
    settings = folder.Write();
    settings.zeroSkipScreen = 1;
    ASSERT_TRUE(Build());
    EXPECT_EQ(AllLines(lines), Join({{kHeading, kRule, "10:00 - 10:59     1         2.50    2.50",
                                      kDescriptors, "  G5                      1         2.50"},
                                     kBlockEnd,
                                     {"TOTAL             1         2.50    2.50"},
                                     kBlockEnd}));
}

// The total takes in both periods: 2 + 1 = 3 and 10.00 + 5.00 = 15.00, which averages 5.00.
TEST_F(GroupReportTest, AnUndefinedPeriodIsSummedButNotShown) {
    folder.Groups({"BREAD"})
        .Period(kNine, kInUse, RecordBytes().Period(200, 1000).Group(0, 200, 1000))
        .Period(kUndefined, kInUse, RecordBytes().Period(100, 500).Group(0, 100, 500));
    settings = folder.Write();
    settings.zeroSkipScreen = 1;
    ASSERT_TRUE(Build());
    EXPECT_EQ(AllLines(lines), Join({{kHeading, kRule, "09:00 - 09:59     2        10.00    5.00",
                                      kDescriptors, "  BREAD                   2        10.00"},
                                     kBlockEnd,
                                     {"TOTAL             3        15.00    5.00"},
                                     kBlockEnd}));
}

TEST_F(GroupReportTest, WithNoTimePeriodsTheReportIsTheHeaderAndAZeroTotal) {
    folder.Header(SampleHeader());
    settings = folder.Write();
    settings.currencySymbol = "$";
    ASSERT_TRUE(Build());
    const Lines all = AllLines(lines);
    // Three lines from the header file, the heading and the rule, then the total and its block
    // end.
    ASSERT_EQ(all.size(), 5U + 1 + 3);
    EXPECT_EQ(all[5], "TOTAL             0        $0.00        ");
    EXPECT_EQ(state.totalCountText, "0");
    EXPECT_EQ(state.totalAmountText, "0.00");
}

// The average is left blank as well, although the count is not zero.
TEST_F(GroupReportTest, ANegativeAmountShowsWithoutTheCurrencySymbol) {
    folder.Groups({"BOTTLE RET."})
        .Period(kNine, kInUse, RecordBytes().Period(300, -75).Group(0, 300, -75));
    settings = folder.Write();
    settings.zeroSkipScreen = 1;
    settings.currencySymbol = "EUR";
    ASSERT_TRUE(Build());
    EXPECT_EQ(lines.Text(2), "09:00 - 09:59     3        -0.75        ");
    EXPECT_EQ(lines.Text(4), "  BOTTLE RET.             3        -0.75");
    EXPECT_EQ(lines.Text(8), "TOTAL             3        -0.75        ");
}

TEST_F(GroupReportTest, TheCurrencySymbolHasAtMostThreeCharacters) {
    folder.Groups({"BREAD"}).Period(kNine, kInUse,
                                    RecordBytes().Period(100, 100).Group(0, 100, 100));
    settings = folder.Write();
    settings.currencySymbol = "EURO";
    ASSERT_TRUE(Build());
    // The symbol is cut to "EUR" and stands directly before the digits, using up padding, so the
    // amount still ends in the same column.
    EXPECT_EQ(lines.Text(2), "09:00 - 09:59     1      EUR1.00    1.00");
}

TEST_F(GroupReportTest, Language9HasTheWiderDescriptorHeading) {
    // The literal is split because a hexadecimal escape takes in every hexadecimal digit that
    // follows; unsplit, the D would become part of the escape.
    folder
        .Groups({"BR\xD8"
                 "D"})
        .Period(kNine, kInUse, RecordBytes().Period(100, 100).Group(0, 100, 100));
    settings = folder.Write();
    settings.languageIndex = 9;
    ASSERT_TRUE(Build());
    EXPECT_EQ(lines.Text(3), "  DESCRIPTOR           COUNT        TOTAL");
    // One character more than the heading used in the other tests.
    EXPECT_EQ(lines.Text(3).size(), 41U);
    EXPECT_EQ(lines.Text(4),
              "  BR\xD8"
              "D                    1         1.00");
}

// The two amounts add up to 1999999998 hundredths. The total line prints that sum but leaves the
// average blank, while each period, at half the amount, still gets one.
TEST_F(GroupReportTest, ATotalTooLargeToAverageStillShowsItsLineAndBlockEnd) {
    folder.Groups({"BREAD"})
        .Period(kNine, kInUse, RecordBytes().Period(100, 999999999))
        .Period(kTen, kInUse, RecordBytes().Period(100, 999999999));
    settings = folder.Write();
    settings.zeroSkipScreen = 1;
    ASSERT_TRUE(Build());
    const Lines all = AllLines(lines);
    ASSERT_EQ(all.size(), 2 + 2 * (2 + 3) + 1 + 3);
    // The average, placed last, overwrites the end of the amount column.
    EXPECT_EQ(all[2], "09:00 - 09:59     1   9999999.9999999.99");
    EXPECT_EQ(all[12], "TOTAL             2  19999999.98        ");
    EXPECT_EQ(Lines(all.end() - 3, all.end()), kBlockEnd);
}

// What a build leaves when a register file is missing or a shown or summed entry is invalid.
struct Failure {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    // Runs after the folder is written and before the build, so it can change the settings or the
    // files on disk.
    std::function<void(ReportSettings&, GroupFolder&)> spoil;
    std::size_t linesLeft;    // after the header lines (the heading and the rule)
    const char* missingFile;  // the file named in the one message, or none
};

class GroupReportFailure : public GroupReportTest, public ::testing::WithParamInterface<Failure> {};

TEST_P(GroupReportFailure, StopsWithOneMessageAndKeepsTheLinesMadeSoFar) {
    const Failure& failure = GetParam();
    folder.Header(SampleHeader())
        .Groups({"BREAD", "MILK"})
        .Period(kNine, kInUse,
                RecordBytes().Period(300, 12345).Group(0, 200, 378).Group(1, 100, 1000));
    settings = folder.Write();
    // A leftover text from an earlier build; the last check shows that a failed build clears it
    // instead of keeping an old total.
    state.totalCountText = "stale";
    failure.spoil(settings, folder);
    EXPECT_FALSE(Build());
    const Lines all = AllLines(lines);
    // The 5 stands for three header lines, the heading and the rule, which are there even when the
    // first register file cannot be opened.
    ASSERT_EQ(all.size(), 5 + failure.linesLeft);
    EXPECT_EQ(all[3], kHeading);
    if (failure.missingFile != nullptr) {
        EXPECT_EQ(messages.texts,
                  Lines{"FILE OPEN ERROR : " + folder.folder.File(failure.missingFile)});
    } else {
        EXPECT_TRUE(messages.texts.empty());
    }
    EXPECT_EQ(state.totalCountText, "");
}

void Remove(GroupFolder& folder, const char* name) {
    // Removing a file that does not exist is not an error here, so a misspelt name would show up
    // only as a build that unexpectedly succeeds.
    std::filesystem::remove(folder.folder.File(name));
}

// Rewrites the report with the bytes of group 1's count (bytes 9-12) or the period's count
// (891-894) made invalid.
void SpoilReport(GroupFolder& folder, std::size_t offset) {
    sample::Bytes bytes(900, 0);
    // Must hold the same values as the record in the test above, so that the damaged count is the
    // only difference.
    RecordBytes record = RecordBytes().Period(300, 12345).Group(0, 200, 378).Group(1, 100, 1000);
    bytes = record.bytes();
    // The last of the count's four bytes, which holds the final digit and the sign; the build has
    // to reject a sign half of E.
    bytes[offset + 3] = 0x1E;
    folder.folder.Write("GR_TM001.REP", bytes);
}

// The lines left show where each build stops. Without the group file, the period line and
// descriptor heading are already out, which makes 2. With group 1 damaged, the line for BREAD is
// out as well, which makes 3. A damaged period entry stops the build before that period's line,
// which makes 0. Invalid entries end the build without a message, hence the null file names.
INSTANTIATE_TEST_SUITE_P(
    Failures, GroupReportFailure,
    ::testing::Values(
        Failure{"FileTable", [](ReportSettings&, GroupFolder& f) { Remove(f, "file_tab.pgm"); }, 0,
                "file_tab.pgm"},
        Failure{"TimePeriods", [](ReportSettings&, GroupFolder& f) { Remove(f, "time_per.pgm"); },
                0, "time_per.pgm"},
        Failure{"Report",
                [](ReportSettings&, GroupFolder& f) {
                    // The contents stay in the folder under another name, so the build fails on
                    // the name in the settings.
                    std::filesystem::rename(f.folder.File("GR_TM001.REP"),
                                            f.folder.File("GR_TM001.OLD"));
                },
                0, "GR_TM001.REP"},
        Failure{"Groups", [](ReportSettings&, GroupFolder& f) { Remove(f, "group.pgm"); }, 2,
                "group.pgm"},
        Failure{"ShownGroupEntry", [](ReportSettings&, GroupFolder& f) { SpoilReport(f, 9); }, 3,
                nullptr},
        Failure{"SummedPeriodEntry", [](ReportSettings&, GroupFolder& f) { SpoilReport(f, 891); },
                0, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GroupReportTest, AnEmptyFileTableSettingIsReportedWithNothingAfterTheColon) {
    settings = folder.Write();
    settings.fileTable.clear();
    EXPECT_FALSE(Build());
    EXPECT_EQ(messages.texts, Lines{"FILE OPEN ERROR : "});
    // No header file was written, so the heading and rule come first, and no total follows the
    // failure.
    EXPECT_EQ(AllLines(lines), (Lines{kHeading, kRule}));
}

TEST_F(GroupReportTest, OpensEachFileOnceABuildAndSeesChangesAtTheNextBuild) {
    folder.AllGroups();
    for (int i = 0; i < 24; ++i) {
        folder.Period(kNine, kInUse, RecordBytes().Period(100, 100 + i));
    }
    settings = folder.Write();
    // Created here rather than through Build, so that the number of opens can be read after the
    // build.
    RegisterRecords records(settings.fileTable, messages);
    ASSERT_TRUE(RebuildReport(settings, records, lines, state));
    // One open each for the file table, the time periods, the groups and the report, however many
    // of the 24 periods and their groups are read.
    EXPECT_EQ(records.FileOpens(), 4);
    EXPECT_EQ(lines.Count(), 2 + 24 * (2 + 99 + 3) + 1 + 3);

    // Leaves a single 16-byte group record. The period and report files keep their 24 records, but
    // the new file table declares only one of each.
    folder.folder.Write("group.pgm", std::string(16, 'X'));
    sample::WriteFileTable(folder.folder.Path() / "file_tab.pgm",
                           {{1, 1, 16}, {80, 1, 8}, {115, 1, 900}});
    ASSERT_TRUE(Build());
    // Only the second build's lines are counted, so a rebuild replaces the earlier ones. All 99
    // groups are still listed although only one has a record now.
    EXPECT_EQ(lines.Count(), 2 + (2 + 99 + 3) + 1 + 3);
    // The name fills 16 bytes in the file, but the report shows just 12 characters of it.
    EXPECT_EQ(lines.Text(4), "  XXXXXXXXXXXX            0         0.00");
}

}  // namespace
}  // namespace ecr::grouptime
