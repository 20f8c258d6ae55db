#include "register/ReportHeaderFields.h"

#include <optional>
#include <utility>

namespace ecr {
namespace {

// The two digits of a packed-BCD byte; false when a nibble is no digit.
bool AppendDigits(std::string& out, std::uint8_t byte) {
    if ((byte >> 4) > 9 || (byte & 0x0F) > 9) {
        return false;
    }
    out += static_cast<char>('0' + (byte >> 4));
    out += static_cast<char>('0' + (byte & 0x0F));
    return true;
}

std::string IsoDateTime(const ReportHeader& header) {
    // Each byte and what follows its digits.
    const std::pair<std::uint8_t, const char*> parts[] = {
        {header.YearHigh(), ""}, {header.YearLow(), "-"}, {header.Month(), "-"},
        {header.Day(), "T"},     {header.Hour(), ":"},    {header.Minute(), ""}};
    std::string text;
    for (const auto& [byte, after] : parts) {
        if (!AppendDigits(text, byte)) {
            return {};
        }
        text += after;
    }
    return text;
}

}  // namespace

ReportHeaderFields HeaderFieldsOf(const ReportHeader& header) {
    ReportHeaderFields fields;
    fields.dateTime = IsoDateTime(header);
    // The counter line is a C string: a NUL kind letter leaves it empty.
    if (header.KindLetter() != 0) {
        fields.kind = static_cast<char>(header.KindLetter()) + std::to_string(header.Level() + 1);
    }
    fields.counter = std::to_string(header.Counter() + 1);
    return fields;
}

ReportHeaderFields ReadReportHeaderFields(std::string_view reportFile) {
    const std::optional<ReportHeader> header = ReadReportHeader(reportFile);
    return header ? HeaderFieldsOf(*header) : ReportHeaderFields{};
}

}  // namespace ecr
