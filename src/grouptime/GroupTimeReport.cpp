/*
 * Forwards the report's calls to the functions that do the work, handing them the settings and the
 * one `state_` object. Build fills that state and the workbook and data rows take their TOTAL from
 * it, so a build has to run before either shows current totals.
 */
#include "grouptime/GroupTimeReport.h"

#include "grouptime/GroupDataRows.h"
#include "grouptime/GroupSheet.h"

namespace ecr::grouptime {

bool GroupTimeReport::Build(ReportLines& lines, UserMessages& messages, const Progress& progress) {
    return RebuildReport(Settings(), lines, messages, state_, progress);
}

bool GroupTimeReport::FillSheet(Sheet& sheet, UserMessages& messages, const Progress&) {
    FillGroupSheet(Settings(), state_, sheet, messages);
    return true;
}

bool GroupTimeReport::FillDataRows(DataRows& rows, UserMessages& messages, const Progress&) {
    FillGroupDataRows(Settings(), state_, rows, messages);
    return true;
}

std::span<const DataColumn> GroupTimeReport::DataColumns() const {
    return kGroupDataColumns;
}

ReportFilters GroupTimeReport::Filters() const {
    return {"Group Report(*.txt)|*.txt|All file|*.*||",
            "Group Report(*.xlsx)|*.xlsx|All file|*.*||", ""};
}

}  // namespace ecr::grouptime
