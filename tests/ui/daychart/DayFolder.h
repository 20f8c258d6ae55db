#pragma once
// A register folder of a day for the chart tests, built byte by byte.
#include <cstdint>

#include "grouptime/GroupFolder.h"

namespace ecr::daychart::test {

// `periods` hours from 06:00, every third without sales, one with a return (09:00).
inline grouptime::test::GroupFolder& Day(grouptime::test::GroupFolder& folder, int periods) {
    folder.Groups({"BREAD", "MILK"});
    for (int i = 0; i < periods; ++i) {
        const int hour = 6 + i;
        const int bcd = (hour / 10) << 4 | hour % 10;
        grouptime::test::RecordBytes record;
        if (i % 3 != 1) {
            const std::int64_t amount = i == 3 ? -450 : 1000 * (i + 1) + 5;
            record.Period(100 * (i + 2), amount).Group(i % 2, 100 * (i + 2), amount);
        }
        folder.Period({bcd, 0x00, bcd, 0x59}, 0x02, record);
    }
    return folder;
}

}  // namespace ecr::daychart::test
