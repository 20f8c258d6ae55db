#pragma once
// The figures of a "GROUP BY TIME PERIOD" report as numbers, for its chart and its grid: every
// period the report shows, with its count and amount and those of the group lines under it, in
// the report's order. They are the numbers of the report's own column texts, so the picture
// always agrees with the lines.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "grouptime/ProgramFiles.h"

namespace ecr::grouptime {

// A count or amount in hundredths, as its column text shows it ("12.50" is 1250).
using Hundredths = std::int64_t;

// The number a column text shows ("3", "1.50", "-0.07"); nothing for a text that shows none.
std::optional<Hundredths> HundredthsOfText(std::string_view text);

struct GroupFigures {
    int group = 0;  // 0 ... 98, the group's place in the group program
    Hundredths count = 0;
    Hundredths amount = 0;
};

struct PeriodFigures {
    std::string time;  // "09:00 - 09:59"
    Hundredths count = 0;
    Hundredths amount = 0;
    std::vector<GroupFigures> groups;  // the group lines the report shows, in order
};

struct DayFigures {
    std::vector<PeriodFigures> periods;
    // The descriptor of every group the report shows, by its place in the group program.
    std::array<std::string, kGroupCount> groupNames;
    // The TOTAL line's figures; nothing until the build reaches it.
    std::optional<Hundredths> totalCount;
    std::optional<Hundredths> totalAmount;

    // The groups with a count or an amount other than zero in any period, in the report's order.
    std::vector<int> SellingGroups() const;
};

// 12.5 for 1250, for axes and spreadsheet cells.
inline double AsNumber(Hundredths value) {
    return static_cast<double>(value) / 100.0;
}

}  // namespace ecr::grouptime
