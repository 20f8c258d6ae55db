#include "register/ReportHeader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "sample/Bytes.h"
#include "support/RecordedLines.h"
#include "support/SampleHeader.h"
#include "support/TempFolder.h"

namespace ecr {
namespace {

using sample::Bytes;
using test::SampleHeader;

// The words of the group-by-time-period report in English.
const std::string kPeriodHeading = "TIME PERIOD   COUNT        TOTAL AV/TRNS";
// It copies from kPeriodHeading and so has to stand below it, as the variables of a file are
// initialised in order. The last number is the width of the rule, here as wide as the heading.
const HeaderWords kWords{"GROUP BY TIME PERIOD", "REPORT", "DATE", "TIME", kPeriodHeading, 40};

// The copy does not check lengths: bytes must hold no more than header.bytes does.
ReportHeader HeaderOf(const Bytes& bytes) {
    ReportHeader header;
    std::copy(bytes.begin(), bytes.end(), header.bytes.begin());
    return header;
}

TEST(HeaderFilePath, ReplacesTheLastThreeCharactersOfAnyLength) {
    EXPECT_EQ(HeaderFilePath("/shop/GR_TM001.REP"), "/shop/GR_TM001.inf");
    EXPECT_EQ(HeaderFilePath("gr_tm001.frt"), "gr_tm001.inf");
    // A folder name of 300 characters shows that the path is not cut to a fixed length; no file is
    // opened here.
    const std::string deep = "/" + std::string(300, 'd') + "/GR_TM001.REP";
    EXPECT_EQ(HeaderFilePath(deep), deep.substr(0, deep.size() - 3) + "inf");
    // With fewer than three characters there is nothing to replace, and the result is empty.
    EXPECT_EQ(HeaderFilePath("ab"), "");
    EXPECT_EQ(HeaderFilePath(""), "");
}

TEST(HeaderLines, AreLaidOutInTheRegistersColumns) {
    const ReportHeader header = HeaderOf(SampleHeader());
    const HeaderWords& words = kWords;
    EXPECT_EQ(DateLine(header, words), "DATE        05/03/2010      TIME   14:30");
    EXPECT_EQ(WideDateLine(header, words),
              "DATE            05/03/2010              TIME       14:30");
    EXPECT_EQ(TitleLine(words), "GROUP BY TIME PERIOD REPORT");
    EXPECT_EQ(CounterLine(header, words), "Z1 REPORT    " + std::string(23, ' ') + "0042");
    EXPECT_EQ(CounterLine(header, words).size(), 40U);
    // The wide line takes 13 + 60 + 4 = 77 characters, the narrow one 13 + 23 + 4 = 40.
    EXPECT_EQ(WideCounterLine(header, words), "Z1 REPORT    " + std::string(60, ' ') + "0042");
}

TEST(HeaderLines, ShowTheBytesAsTheyStand) {
    Bytes bytes = SampleHeader();
    bytes[0] = 2;  // level 3
    bytes[1] = 'X';
    // Two decimal digits stand in each byte, and this one holds the first two of the year, so 2010
    // turns into 9910.
    bytes[3] = 0x99;  // year 9910
    // The line shows the stored counter plus one. The fifth digit is not cut off, so the line
    // grows from 40 to 41 characters.
    bytes[9] = 0x99;  // counter 9999 shows as 10000
    bytes[10] = 0x99;
    const ReportHeader header = HeaderOf(bytes);
    const HeaderWords& words = kWords;
    EXPECT_EQ(DateLine(header, words).substr(12, 10), "05/03/9910");
    EXPECT_EQ(CounterLine(header, words), "X3 REPORT    " + std::string(23, ' ') + "10000");
}

TEST(HeaderLines, EndAtANulKindLetter) {
    Bytes bytes = SampleHeader();
    // The kind letter comes first in the line, so a NUL there leaves nothing of it.
    bytes[1] = 0;
    EXPECT_EQ(CounterLine(HeaderOf(bytes), kWords), "");
}

class ComposeHeaderTest : public ::testing::Test {
  protected:
    test::TempFolder folder;
    // Built from folder, which therefore has to be declared before it.
    std::string report = folder.File("GR_TM001.REP");
    test::RecordedLines lines;
    KeptHeaderLines kept;
};

TEST_F(ComposeHeaderTest, AppendsTheHeaderLinesAndKeepsTheWideOnes) {
    folder.Write("GR_TM001.INF", SampleHeader());  // found without regard to case
    EXPECT_TRUE(ComposeHeader(report, kWords, lines, kept));
    EXPECT_EQ(lines.lines, (std::vector<std::string>{
                               "DATE        05/03/2010      TIME   14:30",
                               "GROUP BY TIME PERIOD REPORT",
                               "Z1 REPORT    " + std::string(23, ' ') + "0042",
                               "TIME PERIOD   COUNT        TOTAL AV/TRNS",
                               std::string(40, '-'),
                           }));
    EXPECT_EQ(kept.wideDateLine, "DATE            05/03/2010              TIME       14:30");
    EXPECT_EQ(kept.titleLine, "GROUP BY TIME PERIOD REPORT");
    EXPECT_EQ(kept.wideCounterLine.size(), 77U);
}

TEST_F(ComposeHeaderTest, WithoutAHeaderFileBeginsWithTheHeadingAndKeepsEarlierLines) {
    kept = {"earlier date", "earlier title", "earlier counter"};
    const std::string heading = "TIME PERIOD     QTD        TOTAL AV/TRNS";
    HeaderWords words = kWords;
    words.heading = heading;
    EXPECT_TRUE(ComposeHeader(report, words, lines, kept));
    EXPECT_EQ(lines.lines, (std::vector<std::string>{
                               heading,
                               std::string(40, '-'),
                           }));
    EXPECT_EQ(kept.titleLine, "earlier title");
}

TEST_F(ComposeHeaderTest, AShortHeaderFileCountsAsZeros) {
    Bytes bytes = SampleHeader();
    bytes.resize(7);  // up to the day
    folder.Write("GR_TM001.inf", bytes);
    EXPECT_TRUE(ComposeHeader(report, kWords, lines, kept));
    EXPECT_EQ(lines.lines.at(0), "DATE        05/03/2010      TIME   00:00");
    EXPECT_EQ(lines.lines.at(2), "Z1 REPORT    " + std::string(23, ' ') + "0001");
}

TEST_F(ComposeHeaderTest, TakesTheWordsHeadingAndRuleOfAnotherReport) {
    folder.Write("GR_TM001.inf", SampleHeader());
    const std::string heading(49, '#');
    const HeaderWords words{"PLU STOCK", "REPORT", "DATUM", "ZEIT", heading, 49};
    EXPECT_TRUE(ComposeHeader(report, words, lines, kept));
    EXPECT_EQ(lines.lines.at(0), "DATUM       05/03/2010      ZEIT   14:30");
    EXPECT_EQ(lines.lines.at(1), "PLU STOCK REPORT");
    EXPECT_EQ(lines.lines.at(3), heading);
    EXPECT_EQ(lines.lines.at(4), std::string(49, '-'));
}

}  // namespace
}  // namespace ecr
