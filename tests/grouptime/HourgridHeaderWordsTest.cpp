/*
 * One sample header is put through the title, counter and date lines with the words of five
 * languages, and each result is compared whole or by its fixed start. The header bytes stay the
 * same throughout, so differences between the cases come from the words alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "GroupFolder.h"
#include "grouptime/GroupReport.h"

namespace ecr::grouptime {
namespace {

using test::Bytes;
using test::SampleHeader;

// Hourgrid's header lines in the languages whose words differ.
TEST(HourgridHeaderWords, FollowTheLanguage) {
    struct Case {
        int language;
        std::string titleLine;
        std::string counterStart;  // kind, level and report word
        std::string dateLine;
        std::string heading;
    };
    // Four of the five cases share this column heading; language 5 has its own word for the count.
    const std::string countHeading = "TIME PERIOD   COUNT        TOTAL AV/TRNS";
    const Case cases[] = {
        {0, "GROUP BY TIME PERIOD REPORT", "Z1 REPORT    ",
         "DATE        05/03/2010      TIME   14:30", countHeading},
        {1, "GRUPOS POR HORAS INFORME", "Z1 INFORME   ", "FECHA       05/03/2010      HORA   14:30",
         countHeading},
        {5, "GROUP BY TIME PERIOD RELAT\xD3RIO", "Z1 RELAT\xD3RIO ",
         "DATA        05/03/2010      HORA   14:30", "TIME PERIOD     QTD        TOTAL AV/TRNS"},
        // "TIEMPO" is wider than its five columns and pushes the time one column on.
        {6, "GROUP BY TIME PERIOD REPORT", "Z1 REPORT    ",
         "FECHA       05/03/2010      TIEMPO  14:30", countHeading},
        {8, "GROUP BY TIME PERIOD BERICHT", "Z1 BERICHT   ",
         "DATUM       05/03/2010      ZEIT   14:30", countHeading},
    };
    ReportHeader header;
    const Bytes bytes = SampleHeader();
    // The header is filled with raw bytes, so its date, time and counter are decoded by the line
    // functions under test.
    std::copy(bytes.begin(), bytes.end(), header.bytes.begin());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        const HeaderWords words = HourgridHeaderWords(c.language);
        EXPECT_EQ(TitleLine(words), c.titleLine);
        // The first 13 columns hold the kind, level and padded report word. A longer word takes up
        // padding: six letters leave four blanks, nine leave one.
        EXPECT_EQ(CounterLine(header, words).substr(0, 13), c.counterStart);
        EXPECT_EQ(DateLine(header, words), c.dateLine);
        EXPECT_EQ(words.heading, c.heading);
        EXPECT_EQ(words.ruleWidth, 40);
    }
}

}  // namespace
}  // namespace ecr::grouptime
