#include "grouptime/ProgramFiles.h"

#include <gtest/gtest.h>

#include "GroupFolder.h"

namespace ecr::grouptime {
namespace {

using test::Bytes;

TimePeriod PeriodOf(std::initializer_list<std::uint8_t> bytes) {
    TimePeriod period;
    std::copy(bytes.begin(), bytes.end(), period.bytes.begin());
    return period;
}

TEST(TimePeriod, InUseShownAndText) {
    struct Case {
        TimePeriod period;
        bool inUse, shown;
        std::string text;
    };
    // Bit 0x02 alone decides whether a period is in use: 0xFD has the other seven bits set and is
    // not. A period is shown if it is in use and neither of its times is 99:99; 99:98 does not
    // count as undefined.
    const std::vector<Case> cases = {
        {PeriodOf({0x09, 0x00, 0x09, 0x59, 0x02}), true, true, "09:00 - 09:59"},
        {PeriodOf({0x09, 0x00, 0x09, 0x59, 0x00}), false, false, "09:00 - 09:59"},
        {PeriodOf({0x09, 0x00, 0x09, 0x59, 0xFD}), false, false, "09:00 - 09:59"},
        {PeriodOf({0x23, 0x00, 0x23, 0x59, 0x03}), true, true, "23:00 - 23:59"},
        {PeriodOf({0x99, 0x99, 0x99, 0x99, 0x02}), true, false, "99:99 - 99:99"},
        {PeriodOf({0x22, 0x00, 0x99, 0x99, 0x02}), true, false, "22:00 - 99:99"},
        {PeriodOf({0x99, 0x99, 0x07, 0x59, 0x02}), true, false, "99:99 - 07:59"},
        {PeriodOf({0x99, 0x98, 0x07, 0x59, 0x02}), true, true, "99:98 - 07:59"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.period.InUse(), c.inUse) << c.text;
        EXPECT_EQ(c.period.Shown(), c.shown) << c.text;
        EXPECT_EQ(c.period.Text(), c.text);
    }
}

TEST(GroupDescriptor, EndsAtTheFirstNulOrAfterTwelveCharacters) {
    GroupDescriptor coffee;
    // The length is given because the text has a NUL inside, which would otherwise end the view at
    // "COFFEE".
    const std::string_view bytes("COFFEE\0XYZ", 10);
    std::copy(bytes.begin(), bytes.end(), coffee.bytes.begin());
    EXPECT_EQ(coffee.Text(), "COFFEE");
    GroupDescriptor twelve;
    const std::string_view letters = "DELICATESSENXXXXXXXX";
    std::copy(letters.begin(), letters.end(), twelve.bytes.begin());
    EXPECT_EQ(twelve.Text(), "DELICATESSEN");
}

TEST(ProgramFiles, ReadByPositionIntoClearedBuffers) {
    test::GroupFolder folder;
    folder.Period({0x09, 0x00, 0x09, 0x59}, 0x02, {}).Groups({"BREAD", "MILK"});
    const ReportSettings settings = folder.Write();
    test::MessageLog messages;
    RegisterRecords records(settings.fileTable, messages);

    TimePeriod period = PeriodOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    ASSERT_TRUE(ReadTimePeriod(records, settings, 0, period).ok());
    EXPECT_EQ(period.Text(), "09:00 - 09:59");
    EXPECT_EQ(period.bytes[11], 0);

    GroupDescriptor group;
    ASSERT_TRUE(ReadGroupDescriptor(records, settings, 1, group).ok());
    EXPECT_EQ(group.Text(), "MILK");
    // The program holds two groups; the report still has 99.
    ASSERT_TRUE(ReadGroupDescriptor(records, settings, 98, group).ok());
    EXPECT_EQ(group.Text(), "");
    EXPECT_TRUE(messages.texts.empty());
}

}  // namespace
}  // namespace ecr::grouptime
