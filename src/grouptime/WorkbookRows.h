#pragma once
// The rows of the group report's workbook, read afresh from the register files: for every time
// period whose totals are not all zero (while zeroSkipExcel is 1) the period's row, then a row
// for every group whose entry is not a suppressed zero. The workbook and the report's data rows
// are both made from this one walk.
#include "core/ReportSettings.h"
#include "core/UserMessages.h"
#include "grouptime/ColumnTexts.h"
#include "grouptime/ProgramFiles.h"

namespace ecr::grouptime {

class WorkbookRowVisitor {
  public:
    virtual ~WorkbookRowVisitor() = default;
    // A period's row; false ends the period loop there (its figures cannot be converted).
    virtual bool Period(const TimePeriod& period, TotalsEntry entry) = 0;
    // A group's row (`group` from 0); false ends the period's group loop there.
    virtual bool Group(int group, const GroupDescriptor& descriptor, TotalsEntry entry) = 0;
    // After the group rows of a period.
    virtual void PeriodEnd() = 0;
};

// Walks the rows and returns the periods gone through. A register file that cannot be opened is
// reported through `messages` and ends the period loop or the group loop it happens in.
int VisitWorkbookRows(const ReportSettings& settings, UserMessages& messages,
                      WorkbookRowVisitor& visitor);

}  // namespace ecr::grouptime
