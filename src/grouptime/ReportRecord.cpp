#include "grouptime/ReportRecord.h"

#include <algorithm>

namespace ecr::grouptime {

bool PeriodRecord::TotalsAllZero() const {
    // The range is 99 entries x 9 bytes = 891, plus the 9-byte period entry; bytes from 900 on
    // don't count.
    return std::all_of(bytes.begin(), bytes.begin() + kPeriodRecordTotalsSize,
                       [](std::uint8_t b) { return b == 0; });
}

Status ReadReportRecord(RegisterRecords& records, const ReportSettings& settings, int index,
                        PeriodRecord& record) {
    record = PeriodRecord{};
    return records.ReadRegisterRecord(kGroupReportFileNumber, index, settings.reportFile,
                                      record.bytes);
}

}  // namespace ecr::grouptime
