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
        {"row_kind", FieldType::Text},  // "period", "group" or "total"
        {"period_start", FieldType::Text},
        {"period_end", FieldType::Text},
        {"period_in_use", FieldType::Flag},
        {"period_shown", FieldType::Flag},
        {"group_number", FieldType::Number},  // 1-99
        {"group_name", FieldType::Text},
        {"count", FieldType::Number},
        {"amount", FieldType::Number},
        {"average", FieldType::Number},  // period and TOTAL rows, where the report shows one
    }});

// Appends the rows to `rows`. A register file that cannot be opened is reported through
// `messages` and ends the loop it happens in, as in the workbook; the TOTAL row always follows.
void FillGroupDataRows(const ReportSettings& settings, const GroupReportState& state,
                       DataRows& rows, UserMessages& messages);

}  // namespace ecr::grouptime
