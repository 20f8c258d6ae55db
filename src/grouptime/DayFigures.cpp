/*
 * Reads column texts back into whole hundredths, without floating point, and finds the groups that
 * sold something in a day.
 */
#include "grouptime/DayFigures.h"

#include <charconv>

namespace ecr::grouptime {

// The sign is taken off first and put back at the end, because "-0.07" has a whole part of 0 that
// could not carry it. A text without digits before the point, or with more than two after it,
// gives nothing.
std::optional<Hundredths> HundredthsOfText(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) {
        text.remove_prefix(1);
    }
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    Hundredths units = 0;
    Hundredths cents = 0;
    // Digits alone: no second sign.
    const auto parse = [](std::string_view digits, Hundredths& value) {
        // from_chars also stops quietly at the first foreign character, hence the check that it
        // reached the end.
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), value);
        return !digits.empty() && digits.front() != '-' && error == std::errc() &&
               end == digits.data() + digits.size();
    };
    if (!parse(whole, units) || fraction.size() > 2 ||
        (!fraction.empty() && !parse(fraction, cents))) {
        return std::nullopt;
    }
    // A single fraction digit means tenths: "1.5" gives 5, then 50, and so 150 in all.
    if (fraction.size() == 1) {
        cents *= 10;
    }
    const Hundredths value = units * 100 + cents;
    return negative ? -value : value;
}

std::vector<int> DayFigures::SellingGroups() const {
    std::array<bool, kGroupCount> selling{};
    for (const PeriodFigures& period : periods) {
        for (const GroupFigures& figures : period.groups) {
            // Tested per period rather than on a sum, so a sale and an equal refund in different
            // periods still count as selling.
            selling[static_cast<std::size_t>(figures.group)] |=
                figures.count != 0 || figures.amount != 0;
        }
    }
    std::vector<int> groups;
    for (int group = 0; group < kGroupCount; ++group) {
        if (selling[static_cast<std::size_t>(group)]) {
            groups.push_back(group);
        }
    }
    return groups;
}

}  // namespace ecr::grouptime
