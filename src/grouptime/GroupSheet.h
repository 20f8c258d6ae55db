#pragma once
// The group-by-time-period report as a worksheet of four columns (period, group, count,
// amount), read afresh from the register files; the header lines and the TOTAL figures are
// those the last build left in its state. Counts go in as whole numbers, amounts as numbers
// formatted "0.00". A second worksheet, "Chart", holds the periods the report shows with their
// counts and amounts as a plain table, and a column chart of the amounts over it.
#include "core/ReportSettings.h"
#include "core/Sheet.h"
#include "core/UserMessages.h"
#include "grouptime/GroupReport.h"

namespace ecr::grouptime {

// Fills `sheet`. A register file that cannot be opened is reported through `messages` and ends
// the period loop or the group loop it happens in; the TOTAL row always follows. The chart
// worksheet takes the figures of the last build (`state.day`).
void FillGroupSheet(const ReportSettings& settings, const GroupReportState& state, Sheet& sheet,
                    UserMessages& messages);

}  // namespace ecr::grouptime
