#pragma once
// The group-by-time-period side of the sample folder: the time-period program "time_per.pgm",
// the group program "group.pgm" and the report "GR_TM001.REP" with its header file
// "GR_TM001.inf", taken as a Z report at the close of a shop day.
//
// The shop is open 07:00-23:00. The time-period program holds two early periods the shop no
// longer uses (not in use), then 16 x scale periods in use over the opening hours (hourly at
// scale 1, ten-minute periods at scale 6), then one period in use whose times the register
// leaves undefined (99:99, sales rung up after the last period, summed in the TOTAL but never
// shown), then one empty record. The last opening hour has no sales (the till is cashed up).
// The group program names all 99 groups; 24 x scale of them sell (all 99 from scale 5 on),
// among them weighed fruit and vegetables (fractional counts) and bottle returns (negative
// amounts).
#include <string_view>

#include "sample/Sample.h"

namespace ecr::sample {

inline constexpr int kSampleTimePeriodRecordSize = 8;
inline constexpr int kSampleGroupRecordSize = 24;
inline constexpr int kSampleGroupReportRecordSize = 900;
inline constexpr std::string_view kSampleGroupReportName = "GR_TM001.REP";
inline constexpr std::string_view kSampleGroupHeaderName = "GR_TM001.inf";

// The time periods in use over the opening hours at the options' scale.
int SampleOpenPeriodCount(const SampleOptions& options);
// Every record of the time-period program (and of the report): the open periods and four more.
int SamplePeriodRecordCount(const SampleOptions& options);

}  // namespace ecr::sample
