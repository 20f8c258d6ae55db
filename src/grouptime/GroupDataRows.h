#pragma once
// The group-by-time-period report as data: the rows of its workbook, each period's row with its
// figures and average, its group rows, and the TOTAL row of the last build.
#include <array>

#include "core/DataRows.h"
#include "core/ReportSettings.h"
#include "core/UserMessages.h"
#include "grouptime/GroupReport.h"
#include "register/ReportHeaderFields.h"

namespace ecr::grouptime {

inline constexpr std::array<DataColumn, 14> kGroupDataColumns = JoinColumns(
    kReportHeaderColumns,
    std::array<DataColumn, 10>{{
        {"row_kind", FieldType::Text, "period, group (a group's sales in the period) or total"},
        {"period_start", FieldType::Text,
         "the period's start, hh:mm; empty on the total row and where the register leaves it "
         "undefined (99:99)"},
        {"period_end", FieldType::Text,
         "the period's end, hh:mm; empty on the total row and where the register leaves it "
         "undefined (99:99)"},
        {"period_in_use", FieldType::Flag,
         "the time-period program has the period in use; false on the total row"},
        {"period_shown", FieldType::Flag,
         "the screen report shows the period (in use and defined); false on the total row"},
        {"group_number", FieldType::Number, "the sales group, 1-99; empty on period and total rows",
         true},
        {"group_name", FieldType::Text, "the sales group's name; empty on period and total rows"},
        {"count", FieldType::Number, "the count sold"},
        {"amount", FieldType::Number, "the amount sold, without a currency sign"},
        {"average", FieldType::Number,
         "the amount per transaction, on period and total rows where the report shows one"},
    }});

// Appends the rows to `rows`. A register file that cannot be opened is reported through
// `messages` and ends the loop it happens in, as in the workbook; the TOTAL row always follows.
void FillGroupDataRows(const ReportSettings& settings, const GroupReportState& state,
                       DataRows& rows, UserMessages& messages);

}  // namespace ecr::grouptime
