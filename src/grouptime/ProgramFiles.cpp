#include "grouptime/ProgramFiles.h"

#include "platform/Format.h"
#include "register/TextUpToNul.h"

namespace ecr::grouptime {
namespace {

constexpr std::size_t kDescriptorLength = 12;
constexpr int kUndefinedTime = 9999;

// Hour and minute as the four-digit number hour x 100 + minute.
int FourDigitTime(std::uint8_t hour, std::uint8_t minute) {
    // Each nibble is one decimal digit: 0x23 gives 2 x 10 + 3 = 23, so 0x23 and 0x59 make 2359.
    auto twoDigits = [](std::uint8_t bcd) { return (bcd >> 4) * 10 + (bcd & 0x0F); };
    return twoDigits(hour) * 100 + twoDigits(minute);
}

}  // namespace

bool TimePeriod::Undefined() const {
    // Either end at 99:99 is enough, since 99 x 100 + 99 = 9999.
    return FourDigitTime(bytes[0], bytes[1]) == kUndefinedTime ||
           FourDigitTime(bytes[2], bytes[3]) == kUndefinedTime;
}

std::string TimePeriod::StartText() const {
    // Printing packed BCD in hexadecimal shows its decimal digits unchanged: bytes 0x09 and 0x30
    // give "09:30".
    return Format("%02x:%02x", unsigned{bytes[0]}, unsigned{bytes[1]});
}

std::string TimePeriod::EndText() const {
    return Format("%02x:%02x", unsigned{bytes[2]}, unsigned{bytes[3]});
}

std::string TimePeriod::Text() const {
    return StartText() + " - " + EndText();
}

std::string GroupDescriptor::Text() const {
    return std::string(TextUpToNul(bytes.data(), kDescriptorLength));
}

Status ReadTimePeriod(RegisterRecords& records, const ReportSettings& settings, int index,
                      TimePeriod& period) {
    period = TimePeriod{};
    return records.ReadRegisterRecord(kTimePeriodFileNumber, index, settings.timePeriodFile,
                                      period.bytes);
}

Status ReadGroupDescriptor(RegisterRecords& records, const ReportSettings& settings, int index,
                           GroupDescriptor& group) {
    group = GroupDescriptor{};
    return records.ReadRegisterRecord(kGroupFileNumber, index, settings.groupFile, group.bytes);
}

}  // namespace ecr::grouptime
