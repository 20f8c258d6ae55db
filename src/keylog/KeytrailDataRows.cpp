#include "keylog/KeytrailDataRows.h"

#include <charconv>
#include <string>
#include <string_view>

#include "keylog/EventText.h"
#include "keylog/Keytrail.h"
#include "platform/Format.h"

namespace ecr::keylog {
namespace {

constexpr std::string_view kModes[] = {"REG", "REP", "PGM", "S"};
// 9988 + 2 = 9990: codes 9990 to 9993 index kModes from 0 to 3, so 9991 is "REP".
constexpr int kFirstModeChange = kAllClear + 2;

std::string_view KindName(int code) {
    switch (KindOf(code)) {
        case KeyKind::FunctionKey:
            return "function_key";
        case KeyKind::KeyLink:
            return "key_link";
        case KeyKind::NluKey:
            return "nlu_key";
        case KeyKind::SecondNluKey:
            return "second_nlu_key";
        case KeyKind::Event:
            // Events share one KeyKind, so the second switch tells them apart by code.
            break;
    }
    switch (code) {
        case kClerkSignOn:
            return "sign_on";
        case kMemoryClear:
            return "memory_clear";
        case kSelectItem:
            return "select_item";
        case kDateTime:
            return "date_time";
        case kError:
            return "error";
        case kAllClear:
            return "all_clear";
        case kAllClear + 1:
            return "power_fail";
        default:
            // Codes of the event range without a meaning, such as 9000 or 9982, end here as
            // "unknown".
            return code >= kFirstModeChange && code <= kLastModeEvent ? "mode_change" : "unknown";
    }
}

// The fields an entry carries beyond its code.
struct EntryFields {
    std::string clerk;
    std::string operand;
    std::string dateTime;
    std::string_view mode;
};

EntryFields FieldsOf(const KeyEntry& entry) {
    EntryFields fields;
    switch (entry.code) {
        case kClerkSignOn:
            fields.clerk = std::to_string(entry.operand1);
            break;
        case kMemoryClear:
        case kSelectItem:
            fields.operand = std::to_string(entry.operand1);
            break;
        case kError:
            // The operand is taken as a negative 16-bit number and shown without its sign: 65531
            // (-5) gives "5". The subtraction is done in int, so an operand of 0 gives "65536".
            fields.operand = std::to_string(65536 - entry.operand1);
            break;
        case kDateTime: {
            const EventDateTime at = DecodeDateTime(entry);
            // Zero padding keeps the width fixed for years of up to four digits: 5 March 2024,
            // 9:07 gives "2024-03-05T09:07".
            fields.dateTime =
                Format("%04d-%02d-%02dT%02d:%02d", at.year, at.month, at.day, at.hour, at.minute);
            break;
        }
        default:
            if (entry.code >= kFirstModeChange && entry.code <= kLastModeEvent) {
                fields.mode = kModes[entry.code - kFirstModeChange];
            }
    }
    return fields;
}

// The decimal digits of `value`, written into `digits`, which has room for them all.
template <typename Number, std::size_t Room>
std::string_view DecimalText(Number value, char (&digits)[Room]) {
    const std::to_chars_result written = std::to_chars(digits, digits + Room, value);
    return std::string_view(digits, static_cast<std::size_t>(written.ptr - digits));
}

}  // namespace

bool FillKeytrailDataRows(const RecordSizes& sizes, int languageIndex, DataRows& rows,
                          const Progress& progress) {
    return AppendKeytrailRows<DataRows>(
        sizes, languageIndex, rows,
        [](std::string_view file, std::int64_t row, const KeyEntry& entry, const std::string& text,
           DataRows& part) {
            const EntryFields fields = FieldsOf(entry);
            char numberDigits[20];
            char codeDigits[5];
            const std::array<std::string_view, kKeytrailDataColumns.size()> values = {
                file,
                DecimalText(row, numberDigits),
                KindName(entry.code),
                text,
                DecimalText(entry.code, codeDigits),
                fields.clerk,
                fields.operand,
                fields.dateTime,
                fields.mode};
            part.AppendRow(values);
            return true;
        },
        progress);
}

}  // namespace ecr::keylog
