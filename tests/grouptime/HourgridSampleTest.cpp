/*
 * Generated sample files are checked against the report built from them. SetUp writes the sample
 * and keeps the raw bytes of the period, report and group files; the main test decodes those bytes
 * with its own helpers and walks the report's lines in step with the records. The helpers share no
 * code with the report, so a decoding error there cannot hide itself here. Further tests check
 * which hours the sample shows, and how its files depend on the two numbers given to the
 * generator.
 */
#include "sample/HourgridSample.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "GroupFolder.h"
#include "grouptime/GroupReport.h"
#include "output/LineStore.h"

namespace ecr::grouptime {
namespace {

using test::AllLines;
using test::Bytes;
using test::MessageLog;

// A file that cannot be opened gives an empty result, not an error, so callers check sizes before
// they index.
Bytes FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// A signed packed field as a number, decoded here on its own terms.
std::int64_t Packed(const Bytes& bytes, std::size_t offset, std::size_t length) {
    // Each byte holds two decimal digits, except the last, which holds one digit and the sign. The
    // bytes 00 12 34 5D give 12345 and then, for the 0x0D, -12345; another sign value leaves the
    // number positive.
    std::int64_t value = 0;
    for (std::size_t i = 0; i < length; ++i) {
        const int byte = bytes[offset + i];
        value = value * 10 + (byte >> 4);
        if (i + 1 < length) {
            value = value * 10 + (byte & 0x0F);
        } else if ((byte & 0x0F) == 0x0D) {
            value = -value;
        }
    }
    return value;
}

std::string Hundredths(std::int64_t value, bool dropZeroCents) {
    // The sign is written apart from the digits, because -5 / 100 is 0 and would lose it: -5
    // becomes "-0.05". With dropZeroCents, 200 becomes "2" while 250 stays "2.50".
    const std::int64_t magnitude = value < 0 ? -value : value;
    std::string text = (value < 0 ? "-" : "") + std::to_string(magnitude / 100);
    if (!dropZeroCents || magnitude % 100 != 0) {
        text += (magnitude % 100 < 10 ? ".0" : ".") + std::to_string(magnitude % 100);
    }
    return text;
}

// The end of a line from column `from` (1-based) with its blanks removed.
std::string Field(const std::string& line, std::size_t from, std::size_t to) {
    // Both columns are included. A blank field ends up empty: the first erase removes everything,
    // and the second then starts at 0, since npos + 1 wraps round.
    std::string text = line.substr(from - 1, to - from + 1);
    text.erase(0, text.find_first_not_of(' '));
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

class HourgridSampleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The files must be written before the three reads below, which keep the bytes the
        // expectations are worked out from.
        sample::WriteSample(folder.Path(), {});
        settings.reportFile = folder.File("GR_TM001.REP");
        settings.reportName = "GR_TM001.REP";
        settings.fileTable = folder.File("file_tab.pgm");
        settings.timePeriodFile = folder.File("time_per.pgm");
        settings.groupFile = folder.File("group.pgm");
        settings.currencySymbol = "$";
        periods = FileBytes(folder.Path() / "time_per.pgm");
        report = FileBytes(folder.Path() / "GR_TM001.REP");
        groups = FileBytes(folder.Path() / "group.pgm");
    }

    ecr::test::TempFolder folder;
    ReportSettings settings;
    Bytes periods, report, groups;
};

TEST_F(HourgridSampleTest, TheReportShowsWhatTheFilesHold) {
    LineStore lines;
    MessageLog messages;
    GroupReportState state;
    ASSERT_TRUE(RebuildReport(settings, lines, messages, state));
    EXPECT_TRUE(messages.texts.empty());
    const std::vector<std::string> all = AllLines(lines);
    ASSERT_GT(all.size(), 5U);
    EXPECT_EQ(all[0], "DATE        21/11/2025      TIME   23:04");
    EXPECT_EQ(all[2], "Z1 REPORT    " + std::string(23, ' ') + "0042");

    // Walk the files period by period and check every line the report should hold.
    std::size_t at = 5;
    std::int64_t totalCount = 0;
    std::int64_t totalAmount = 0;
    bool fractionalCount = false;
    bool negativeAmount = false;
    const int records = sample::SamplePeriodRecordCount({});
    // A period record is 8 bytes. This has to hold before the loop indexes the buffer by record
    // number.
    ASSERT_EQ(periods.size(), static_cast<std::size_t>(records) * 8);
    for (int i = 0; i < records; ++i) {
        const std::size_t p = static_cast<std::size_t>(i) * 8;
        // A report record is 900 bytes: 99 groups of 9 bytes each, then at 891 the period's own
        // count (4 bytes) and amount (5 bytes).
        const std::size_t r = static_cast<std::size_t>(i) * 900;
        const bool inUse = (periods[p + 4] & 2) != 0;
        const bool undefined = periods[p] == 0x99;
        const std::int64_t count = Packed(report, r + 891, 4);
        const std::int64_t amount = Packed(report, r + 895, 5);
        if (!inUse || (count == 0 && amount == 0)) {
            continue;
        }
        // Added before the test for an undefined time: such a period has no lines of its own, yet
        // its sales belong to the TOTAL line.
        totalCount += count;
        totalAmount += amount;
        if (undefined) {
            continue;
        }
        ASSERT_LT(at, all.size());
        const std::string& line = all[at++];
        char time[16];
        // The times are packed digits, so printing them in hexadecimal gives the decimal clock
        // time: 0x59 prints as 59.
        std::snprintf(time, sizeof time, "%02x:%02x - %02x:%02x", periods[p], periods[p + 1],
                      periods[p + 2], periods[p + 3]);
        EXPECT_EQ(line.substr(0, 13), time);
        EXPECT_EQ(Field(line, 14, 19), Hundredths(count, true)) << line;
        EXPECT_EQ(Field(line, 20, 32), "$" + Hundredths(amount, false)) << line;
        // The average is worked out in whole hundredths and cut, not rounded. An amount of 12345
        // and a count of 250 give 1234500 / 250 = 4938, shown as 49.38.
        EXPECT_EQ(Field(line, 33, 40), Hundredths(amount * 100 / count, false)) << line;
        EXPECT_EQ(all[at++], "  DESCRIPTOR          COUNT        TOTAL");
        for (std::size_t j = 0; j < 99; ++j) {
            const std::int64_t groupCount = Packed(report, r + 9 * j, 4);
            const std::int64_t groupAmount = Packed(report, r + 9 * j + 4, 5);
            if (groupCount == 0 && groupAmount == 0) {
                continue;
            }
            ASSERT_LT(at, all.size());
            const std::string& groupLine = all[at++];
            // Group records are 24 bytes, and the name is the first 12 of them up to a NUL, if
            // there is one.
            const std::string name(groups.begin() + static_cast<long>(24 * j),
                                   std::find(groups.begin() + static_cast<long>(24 * j),
                                             groups.begin() + static_cast<long>(24 * j + 12), 0));
            EXPECT_EQ(Field(groupLine, 1, 14), name);
            EXPECT_EQ(Field(groupLine, 15, 27), Hundredths(groupCount, true)) << groupLine;
            // The currency symbol is expected on amounts of zero or more; a negative amount stands
            // without it.
            EXPECT_EQ(Field(groupLine, 28, 40),
                      (groupAmount < 0 ? "" : "$") + Hundredths(groupAmount, false));
            // Remembered so that the end of the test can show that the sample really has
            // fractional counts and negative amounts, and that those formats were checked.
            fractionalCount = fractionalCount || groupCount % 100 != 0;
            negativeAmount = negativeAmount || groupAmount < 0;
        }
        // Three lines close a period block. Their text is not compared, but the width check at the
        // end covers them.
        at += 3;
    }
    // The TOTAL line and three more must end the report, so a surplus or lost line anywhere above
    // fails here.
    ASSERT_EQ(at + 4, all.size());
    const std::string& total = all[at];
    EXPECT_EQ(total.substr(0, 5), "TOTAL");
    EXPECT_EQ(Field(total, 6, 19), Hundredths(totalCount, true));
    EXPECT_EQ(Field(total, 20, 32), "$" + Hundredths(totalAmount, false));
    EXPECT_EQ(Field(total, 33, 40), Hundredths(totalAmount * 100 / totalCount, false));
    for (std::size_t i = 3; i < all.size(); ++i) {
        EXPECT_TRUE(all[i].empty() || all[i].size() == 40) << all[i];
    }
    EXPECT_TRUE(fractionalCount);
    EXPECT_TRUE(negativeAmount);
}

TEST_F(HourgridSampleTest, TheShopDayHasItsPeriodsInUseAndOutOfUse) {
    LineStore lines;
    MessageLog messages;
    GroupReportState state;
    settings.zeroSkipScreen = 1;
    ASSERT_TRUE(RebuildReport(settings, lines, messages, state));
    std::vector<std::string> shown;
    for (const std::string& line : AllLines(lines)) {
        // A period line is known by the colon and the dash of "07:00 - 07:59"; the length test
        // keeps both lookups inside the line.
        if (line.size() > 13 && line[2] == ':' && line[6] == '-') {
            shown.push_back(line.substr(0, 5));
        }
    }
    // 07:00 to 21:00; 05:00 and 06:00 are not in use, 22:00 sold nothing, 99:99 is not shown.
    std::vector<std::string> hours;
    for (int hour = 7; hour <= 21; ++hour) {
        char text[8];
        std::snprintf(text, sizeof text, "%02d:00", hour);
        hours.push_back(text);
    }
    EXPECT_EQ(shown, hours);
}

TEST(HourgridSample, IsTheSameForASeedAndGrowsWithTheScale) {
    ecr::test::TempFolder first;
    ecr::test::TempFolder second;
    ecr::test::TempFolder other;
    ecr::test::TempFolder large;
    // The braces hold the seed and then the scale. The same pair must give the same bytes, and
    // another seed different ones.
    const sample::FileTableEntries entries = sample::WriteHourgridSample(first.Path(), {7, 1});
    sample::WriteHourgridSample(second.Path(), {7, 1});
    sample::WriteHourgridSample(other.Path(), {8, 1});
    const sample::FileTableEntries largeEntries = sample::WriteHourgridSample(large.Path(), {7, 6});
    EXPECT_EQ(FileBytes(first.Path() / "GR_TM001.REP"), FileBytes(second.Path() / "GR_TM001.REP"));
    EXPECT_NE(FileBytes(first.Path() / "GR_TM001.REP"), FileBytes(other.Path() / "GR_TM001.REP"));
    EXPECT_EQ(entries.size(), 3U);
    EXPECT_EQ(sample::SampleOpenPeriodCount({7, 6}), 96);
    EXPECT_EQ(largeEntries[1].fileNumber, 80);
    // The file table's record count has to agree with the file itself, which is 100 records of 900
    // bytes.
    EXPECT_EQ(largeEntries[1].recordCount, 100);
    EXPECT_EQ(FileBytes(large.Path() / "GR_TM001.REP").size(), 100U * 900);
}

}  // namespace
}  // namespace ecr::grouptime
