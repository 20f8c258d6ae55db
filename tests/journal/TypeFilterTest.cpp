#include <gtest/gtest.h>

#include "journal/FilterBoxes.h"
#include "journal/TypeFilter.h"
#include "journal/TypeList.h"

namespace ecr::journal {
namespace {

TEST(PassesFilter, ListsARecordSharingATickedType) {
    struct Case {
        std::uint16_t ticked;
        std::uint16_t typeMask;
        bool listed;
    };
    // One shared type is enough: 0x0100 and 0x0101 have bit 8 in common. Bits 14 and 15 must be
    // left out of the comparison, or 0xC000 against 0xC000 would be listed.
    const Case cases[] = {
        {kAllTransactionTypes, 0x0001, true},
        {kAllTransactionTypes, 0x2000, true},   // clerk interrupt, the highest type
        {kAllTransactionTypes, 0x0000, false},  // no type at all
        {kAllTransactionTypes, 0xC000, false},  // bits 14 and 15 stand for no type
        {0x0000, 0x3FFF, false},                // every box cleared
        {0x0100, 0x0101, true},                 // only CANCEL ticked: cancel and cash
        {0x0100, 0x0001, false},                // only CANCEL ticked: cash alone
        {0xC000, 0xC000, false},                // ticks beyond the fourteen boxes count for nothing
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PassesFilter(TypeFilter{c.ticked}, c.typeMask), c.listed)
            << std::hex << "ticked " << c.ticked << " mask " << c.typeMask;
    }
}

TEST(TypeFilter, SetsAndReadsOneTypeAtATime) {
    TypeFilter filter{0};
    filter.SetTicked(13, true);
    filter.SetTicked(0, true);
    filter.SetTicked(14, true);  // no such box
    filter.SetTicked(-1, true);
    // Bits 13 and 0 make 0x2001; the calls for 14 and -1 change nothing.
    EXPECT_EQ(filter.tickedTypes, 0x2001);
    filter.SetTicked(0, false);
    EXPECT_EQ(filter.tickedTypes, 0x2000);
    EXPECT_TRUE(filter.IsTicked(13));
    EXPECT_FALSE(filter.IsTicked(0));
    // Bit 14 is set in this mask, yet the answer is false because the type number is out of range.
    EXPECT_FALSE(TypeFilter{0xFFFF}.IsTicked(14));
}

TEST(FilterBoxes, StartWithAllFifteenTicked) {
    const FilterBoxes boxes;
    for (int box = 0; box < kFilterBoxCount; ++box) {
        EXPECT_TRUE(IsBoxTicked(boxes, box)) << box;
    }
}

TEST(FilterBoxes, CheckAllSetsTheFourteenTypeBoxesToItsTick) {
    FilterBoxes boxes;
    SetBoxTicked(boxes, kCheckAllBox, false);  // the box has toggled itself
    OnCheckAll(boxes);
    EXPECT_EQ(boxes, (FilterBoxes{false, TypeFilter{0}}));

    SetBoxTicked(boxes, TypeBox(4), true);
    SetBoxTicked(boxes, kCheckAllBox, true);
    OnCheckAll(boxes);
    EXPECT_EQ(boxes, (FilterBoxes{true, TypeFilter{kAllTransactionTypes}}));
}

TEST(FilterBoxes, ATypeBoxLeavesCheckAllAsItIs) {
    FilterBoxes boxes;
    SetBoxTicked(boxes, TypeBox(0), false);
    EXPECT_TRUE(IsBoxTicked(boxes, kCheckAllBox));
    EXPECT_FALSE(PassesFilter(boxes.types, 0x0001));
    EXPECT_TRUE(PassesFilter(boxes.types, 0x0003));

    SetBoxTicked(boxes, TypeBox(13), false);
    EXPECT_EQ(boxes.types.tickedTypes, 0x1FFE);
    SetBoxTicked(boxes, kFilterBoxCount, false);  // no filter box
    SetBoxTicked(boxes, -1, false);
    EXPECT_EQ(boxes, (FilterBoxes{true, TypeFilter{0x1FFE}}));
    EXPECT_FALSE(IsBoxTicked(FilterBoxes{}, kFilterBoxCount));
    EXPECT_FALSE(IsBoxTicked(FilterBoxes{}, -1));
}

TEST(SetAllTypeBoxes, TouchesOnlyTheTypeBoxes) {
    FilterBoxes boxes;
    SetAllTypeBoxes(boxes, false);
    // The tick of the check-all box itself stays, unlike the fourteen below it.
    EXPECT_EQ(boxes, (FilterBoxes{true, TypeFilter{0}}));
    SetAllTypeBoxes(boxes, true);
    EXPECT_EQ(boxes, FilterBoxes{});
}

TEST(ParseTypeList, ReadsTypeNumbersAllAndNone) {
    struct Case {
        const char* list;
        std::optional<std::uint16_t> ticked;
    };
    // Numbers become bits, so "0,2,10" gives 0x0001 + 0x0004 + 0x0400 = 0x0405, and a repeated
    // number counts once. One bad item, a space or an empty place rejects the whole list. "none"
    // is a valid filter with no ticks, which differs from the empty optional of a rejected list.
    const Case cases[] = {
        {"all", kAllTransactionTypes},
        {"none", 0},
        {"0", 0x0001},
        {"13", 0x2000},
        {"0,2,10", 0x0405},
        {"7,7", 0x0080},
        {"14", std::nullopt},
        {"-1", std::nullopt},
        {"", std::nullopt},
        {"1,", std::nullopt},
        {",1", std::nullopt},
        {"1,,2", std::nullopt},
        {"1 ,2", std::nullopt},
        {"x", std::nullopt},
        {"ALL", std::nullopt},
        {"99999999999", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<TypeFilter> filter = ParseTypeList(c.list);
        // This has to stop the test on a mismatch, since the line below reads c.ticked whenever a
        // filter came back.
        ASSERT_EQ(filter.has_value(), c.ticked.has_value()) << '"' << c.list << '"';
        if (filter) {
            EXPECT_EQ(filter->tickedTypes, *c.ticked) << c.list;
        }
    }
}

}  // namespace
}  // namespace ecr::journal
