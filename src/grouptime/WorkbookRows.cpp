#include "grouptime/WorkbookRows.h"

#include "grouptime/ReportRecord.h"
#include "register/RegisterRecords.h"

namespace ecr::grouptime {
namespace {

class Walk {
  public:
    Walk(const ReportSettings& settings, UserMessages& messages, WorkbookRowVisitor& visitor)
        : settings_(settings), records_(settings.fileTable, messages), visitor_(visitor) {}

    int Periods() {
        const Result<int> periods = records_.ReadRecordCount(kTimePeriodFileNumber);
        int index = 0;
        for (; periods.ok() && index < *periods; ++index) {
            if (!ReadReportRecord(records_, settings_, index, record_).ok()) {
                break;
            }
            if (settings_.zeroSkipExcel == 1 && record_.TotalsAllZero()) {
                continue;
            }
            if (!ReadTimePeriod(records_, settings_, index, period_).ok()) {
                break;
            }
            if (!visitor_.Period(period_, record_.PeriodEntry())) {
                break;
            }
            Groups();
            visitor_.PeriodEnd();
        }
        return index;
    }

  private:
    void Groups() {
        for (int group = 0; group < kGroupCount; ++group) {
            const TotalsEntry entry = record_.GroupEntry(group);
            if (IsSkippedZero(entry, settings_.zeroSkipExcel)) {
                continue;
            }
            if (!ReadGroupDescriptor(records_, settings_, group, group_).ok()) {
                break;
            }
            if (!visitor_.Group(group, group_, entry)) {
                break;
            }
        }
    }

    const ReportSettings& settings_;
    RegisterRecords records_;
    WorkbookRowVisitor& visitor_;
    PeriodRecord record_;
    TimePeriod period_;
    GroupDescriptor group_;
};

}  // namespace

int VisitWorkbookRows(const ReportSettings& settings, UserMessages& messages,
                      WorkbookRowVisitor& visitor) {
    return Walk(settings, messages, visitor).Periods();
}

}  // namespace ecr::grouptime
