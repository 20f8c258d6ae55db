#pragma once
// --chart FILE: Hourgrid's chart of the day as a picture file, drawn with Qt Charts (chart/). A
// build without Qt, the Windows one, draws no chart (nochart/): it refuses the option.
#include <string>

#include "cli/CliOptions.h"
#include "grouptime/GroupTimeReport.h"

namespace ecr::cli {

// "" when `name` names a picture file this build writes, else what --chart takes instead.
std::string CheckChartName(const std::string& name);

// --chart: the report is built for its figures alone and the chart of them written to the file.
// The status follows the messages, as for the report.
int WriteChart(const CliOptions& options, grouptime::GroupTimeReport& groupTime);

}  // namespace ecr::cli
