#include "cli/DayChartOutput.h"

namespace ecr::cli {

std::string CheckChartName(const std::string&) {
    return "is not in this build of ecrreport: its chart needs Qt Charts, as on Linux";
}

int WriteChart(const CliOptions&, grouptime::GroupTimeReport&) {
    return 2;  // never reached: the option is refused
}

}  // namespace ecr::cli
