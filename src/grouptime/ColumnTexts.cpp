#include "grouptime/ColumnTexts.h"

#include <algorithm>

#include "grouptime/DecimalEngine.h"
#include "platform/Format.h"
#include "register/LittleEndian.h"

namespace ecr::grouptime {
namespace {

// Column texts are made in buffers of these sizes, terminator included.
constexpr int kColumnTextSize = 15;
constexpr int kTotalCountTextSize = 16;
constexpr int kTotalAmountTextSize = 17;
// The average takes amounts and counts of at most nine characters.
constexpr int kAverageOperandSize = 10;
constexpr int kFixedPointSize = 16;

int Length(std::span<const std::uint8_t> field) {
    return static_cast<int>(field.size());
}

// "FA" of `field` into a text of `digitsSize` bytes, then its decimal point inserted in `mode`
// into one of `textSize` bytes.
Status NumberText(std::span<const std::uint8_t> field, int digitsSize, int textSize, int mode,
                  std::string& text) {
    std::array<char, 40> digits{};
    if (Convert("FA", field.data(), Length(field), digits.data(), digitsSize) != 0) {
        return Status::Failure("invalid packed data");
    }
    std::array<char, 40> number{};
    InsertDecimalPoint(digits.data(), number.data(), textSize, mode);
    text = number.data();
    return {};
}

// "FA" of a field into at most nine characters; false when it needs more or is invalid.
bool ShortText(std::span<const std::uint8_t> field, std::array<char, kAverageOperandSize>& text) {
    return Convert("FA", field.data(), Length(field), text.data(), kAverageOperandSize) == 0;
}

bool NotPositive(const std::array<char, kAverageOperandSize>& text) {
    return text[0] == '-' || text[0] == '0';
}

}  // namespace

bool IsSkippedZero(TotalsEntry entry, int zeroSkip) {
    return zeroSkip == 1 && std::all_of(entry.begin(), entry.end(), [](auto b) { return b == 0; });
}

Status CountText(TotalsEntry entry, std::string& text) {
    return NumberText(CountField(entry), kColumnTextSize, kColumnTextSize, kPointCount, text);
}

Status AmountText(TotalsEntry entry, std::string& text) {
    return NumberText(AmountField(entry), kColumnTextSize, kColumnTextSize, kPointAmount, text);
}

Status AddToTotals(Totals& totals, TotalsEntry entry) {
    const auto count = CountField(entry);
    const auto amount = AmountField(entry);
    const int countTotal = static_cast<int>(totals.count.size());
    const int amountTotal = static_cast<int>(totals.amount.size());
    if (Calculate("AFFF", totals.count.data(), countTotal, count.data(), Length(count),
                  totals.count.data(), countTotal) != 0 ||
        Calculate("AFFF", totals.amount.data(), amountTotal, amount.data(), Length(amount),
                  totals.amount.data(), amountTotal) != 0) {
        return Status::Failure("the totals cannot take the entry");
    }
    return {};
}

Status TotalCountText(const Totals& totals, std::string& text) {
    return NumberText(totals.count, kColumnTextSize, kTotalCountTextSize, kPointCount, text);
}

Status TotalAmountText(const Totals& totals, std::string& text) {
    return NumberText(totals.amount, kTotalAmountTextSize, kTotalAmountTextSize, kPointAmount,
                      text);
}

Result<std::optional<std::string>> AverageText(std::span<const std::uint8_t> amount,
                                               std::span<const std::uint8_t> count) {
    const Status unformed = Status::Failure("the average cannot be formed");
    std::array<char, kAverageOperandSize> amountText{};
    if (!ShortText(amount, amountText)) {
        return unformed;
    }
    if (NotPositive(amountText)) {
        return std::optional<std::string>();
    }
    std::array<char, kAverageOperandSize> countText{};
    if (!ShortText(count, countText)) {
        return unformed;
    }
    if (NotPositive(countText)) {
        return std::optional<std::string>();
    }
    // Both carry two implied decimals, so the quotient is the amount per counted unit.
    std::array<std::uint8_t, kFixedPointSize> quotient{};
    if (Calculate("DFFR", amount.data(), Length(amount), count.data(), Length(count),
                  quotient.data(), kFixedPointSize) != 0) {
        return unformed;
    }
    std::array<std::uint8_t, 4> whole{};
    if (Convert("FL", quotient.data(), 8, whole.data(), static_cast<int>(whole.size())) != 0) {
        return unformed;
    }
    // Cut off after the first two fraction digits, never rounded.
    return std::optional<std::string>(
        Format("%ld.%02x", static_cast<long>(SignedLe32(whole.data())), unsigned{quotient[8]}));
}

std::string AverageColumn(std::span<const std::uint8_t> amount,
                          std::span<const std::uint8_t> count) {
    const Result<std::optional<std::string>> average = AverageText(amount, count);
    return average.ok() ? average->value_or(std::string()) : std::string();
}

}  // namespace ecr::grouptime
