#include "chartfile/PeriodLabels.h"

#include <algorithm>
#include <string_view>

namespace ecr::chartfile {
namespace {

// "07:30" of "07:30 - 07:59"; the whole text where it has no " - ".
std::string_view StartOf(std::string_view time) {
    return time.substr(0, time.find(" - "));
}

bool OnTheHour(std::string_view start) {
    return start.size() == 5 && start.substr(2) == ":00";
}

}  // namespace

std::vector<std::string> PeriodLabels(const std::vector<grouptime::PeriodFigures>& periods) {
    const bool hours = std::all_of(periods.begin(), periods.end(), [](const auto& period) {
        return OnTheHour(StartOf(period.time));
    });
    std::vector<std::string> labels;
    for (const grouptime::PeriodFigures& period : periods) {
        const std::string_view start = StartOf(period.time);
        labels.emplace_back(hours ? start.substr(0, 2) : start);
    }
    return labels;
}

}  // namespace ecr::chartfile
