#pragma once
// The period lines of a built "GROUP BY TIME PERIOD" report read back from its text, for tests
// that hold a picture of the report against its lines.
#include <cmath>
#include <cstdint>
#include <regex>
#include <string>
#include <vector>

#include "output/LineStore.h"

namespace ecr::grouptime::test {

struct PeriodLine {
    std::string time;
    std::int64_t count = 0;   // hundredths
    std::int64_t amount = 0;  // hundredths
};

// Every line that begins with a period's times: its count and amount columns (a currency
// symbol before the amount is skipped).
inline std::vector<PeriodLine> PeriodLines(const LineStore& lines) {
    static const std::regex period(
        R"(^(\d\d:\d\d - \d\d:\d\d) +(-?[0-9.]+) +[^-0-9 ]*(-?[0-9.]+).*$)");
    const auto hundredths = [](const std::string& text) {
        return static_cast<std::int64_t>(std::llround(std::stod(text) * 100));
    };
    std::vector<PeriodLine> found;
    for (std::size_t i = 0; i < lines.Count(); ++i) {
        const std::string text(lines.Text(i));
        std::smatch match;
        if (std::regex_match(text, match, period)) {
            found.push_back(
                {match[1].str(), hundredths(match[2].str()), hundredths(match[3].str())});
        }
    }
    return found;
}

}  // namespace ecr::grouptime::test
