#pragma once
// The register's time-period program (file 80, "time_per.pgm") and group program (file 1,
// "group.pgm"). The report file holds one record per time period and, inside it, one totals
// entry per group, in the order of these two files: both are looked up by position.
#include <array>
#include <cstdint>
#include <string>

#include "core/ReportSettings.h"
#include "platform/Result.h"
#include "register/RegisterRecords.h"

namespace ecr::grouptime {

// Their register file numbers.
inline constexpr int kGroupFileNumber = 1;
inline constexpr int kTimePeriodFileNumber = 80;

// The report always has 99 groups, whatever the group program's record count says.
inline constexpr int kGroupCount = 99;

// A time-period record: start hour and minute, end hour and minute (packed BCD), flags.
struct TimePeriod {
    std::array<std::uint8_t, 12> bytes{};

    // Flag bit 1 (value 2) of byte 4.
    bool InUse() const { return (bytes[4] & 0x02) != 0; }
    // A start or end of 99:99 marks a period the register leaves undefined.
    bool Undefined() const;
    // In use and defined: the screen report shows it.
    bool Shown() const { return InUse() && !Undefined(); }
    // "09:00 - 09:59" (13 characters): the start, " - " and the end.
    std::string Text() const;
    std::string StartText() const;  // "09:00"
    std::string EndText() const;    // "09:59"
};

// A group-program record: the descriptor, up to 12 characters ending at the first NUL.
struct GroupDescriptor {
    std::array<std::uint8_t, 20> bytes{};

    std::string Text() const;
};

// Period `index` from `settings.timePeriodFile` into a cleared `period`.
Status ReadTimePeriod(RegisterRecords& records, const ReportSettings& settings, int index,
                      TimePeriod& period);
// Group `index` from `settings.groupFile` into a cleared `group`. A group past the end of the
// program has an empty descriptor.
Status ReadGroupDescriptor(RegisterRecords& records, const ReportSettings& settings, int index,
                           GroupDescriptor& group);

}  // namespace ecr::grouptime
