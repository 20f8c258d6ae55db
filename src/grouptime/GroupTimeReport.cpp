#include "grouptime/GroupTimeReport.h"

#include "grouptime/GroupSheet.h"
#include "output/LineStore.h"

namespace ecr::grouptime {

bool GroupTimeReport::Build(LineStore& lines, UserMessages& messages) {
    return RebuildReport(Settings(), lines, messages, state_);
}

bool GroupTimeReport::FillSheet(Sheet& sheet, UserMessages& messages) {
    FillGroupSheet(Settings(), state_, sheet, messages);
    return true;
}

ReportFilters GroupTimeReport::Filters() const {
    return {"Group Report(*.txt)|*.txt|All file|*.*||",
            "Group Report(*.xlsx)|*.xlsx|All file|*.*||", ""};
}

}  // namespace ecr::grouptime
