#pragma once
// A record of the group-by-time-period report (register file 115): record i belongs to time
// period i and holds 99 group totals entries (entry j at 9 x j) and, at bytes 891-899, the
// totals entry of the whole period.
#include <array>
#include <cstdint>

#include "core/ReportSettings.h"
#include "grouptime/ColumnTexts.h"
#include "platform/Result.h"
#include "register/RegisterRecords.h"

namespace ecr::grouptime {

inline constexpr int kGroupReportFileNumber = 115;

inline constexpr std::size_t kPeriodRecordBuffer = 1100;
inline constexpr std::size_t kPeriodEntryOffset = 891;
// The bytes that carry totals: the group entries and the period entry.
inline constexpr std::size_t kPeriodRecordTotalsSize = 900;

struct PeriodRecord {
    std::array<std::uint8_t, kPeriodRecordBuffer> bytes{};

    TotalsEntry GroupEntry(int group) const {
        return TotalsEntry(bytes.data() + static_cast<std::size_t>(group) * kTotalsEntrySize,
                           kTotalsEntrySize);
    }
    TotalsEntry PeriodEntry() const {
        return TotalsEntry(bytes.data() + kPeriodEntryOffset, kTotalsEntrySize);
    }
    // True when every byte of the group and period entries is zero.
    bool TotalsAllZero() const;
};

// Record `index` of `settings.reportFile` into a cleared `record`.
Status ReadReportRecord(RegisterRecords& records, const ReportSettings& settings, int index,
                        PeriodRecord& record);

}  // namespace ecr::grouptime
