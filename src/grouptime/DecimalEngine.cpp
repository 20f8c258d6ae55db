/*
 * Carries out conversions and calculations chosen by letter codes: Convert takes source and
 * destination types, Calculate an operation followed by two operand types and the result type.
 * "UA", "AU" and "AUUU" go straight to the digit routines; other codes read their fields into
 * DecimalValue, work on magnitudes with the sign apart, and write the result back. Both entry
 * points share one rounding mode, which lasts for a single written result. Failures are reported
 * as -1.
 */
#include "grouptime/DecimalEngine.h"

#include <cstring>
#include <optional>

#include "grouptime/DecimalArithmetic.h"
#include "grouptime/DecimalDirect.h"
#include "grouptime/DecimalFields.h"
#include "grouptime/DecimalPacked.h"

namespace ecr {
namespace {

// Shared by all callers. It falls back to kCut after each WriteField, so a caller who wants
// another mode sets it before each operation.
RoundingMode roundingMode = RoundingMode::kHalfAwayFromZero;

// Looking one character past the expected length is enough to refuse longer codes, and reads no
// further.
bool IsCode(const char* code, std::size_t letters) {
    return code != nullptr && strnlen(code, letters + 1) == letters;
}

std::uint8_t OppositeSign(std::uint8_t sign) {
    return sign == kSignMinus ? kSignPlus : kSignMinus;
}

// isAddition is true when magnitudes were added, whichever letter asked for it; Calculate then
// wraps the sum to the result field.
struct Outcome {
    DecimalValue value;
    bool isAddition = false;
};

// Adding and subtracting work on the magnitudes, the greater one first; the sign follows the
// operation letter and the operands' signs.
Outcome AddOrSubtract(char operation, const DecimalValue& first, const DecimalValue& second) {
    const decimal::Magnitude a = decimal::MagnitudeOf(first);
    const decimal::Magnitude b = decimal::MagnitudeOf(second);
    const bool sameSign = first.sign == second.sign;
    // Adding like signs and subtracting unlike ones both add the magnitudes: 5 - (-3) gives 8 with
    // the sign of the first operand.
    if ((operation == 'A') == sameSign) {
        return {decimal::ValueOf(first.sign, decimal::AddMagnitudes(a, b)), true};
    }
    if (a >= b) {
        return {decimal::ValueOf(first.sign, decimal::SubtractMagnitudes(a, b)), false};
    }
    // The second magnitude is greater here, so the sign turns: 3 - 5 becomes 5 - 3 = 2 with the
    // opposite sign of 3, that is -2.
    return {decimal::ValueOf(OppositeSign(first.sign), decimal::SubtractMagnitudes(b, a)), false};
}

// A zero divisor counts as +1, so the quotient is the dividend.
std::optional<Outcome> MultiplyOrDivide(char operation, const DecimalValue& first,
                                        const DecimalValue& second) {
    const decimal::Magnitude a = decimal::MagnitudeOf(first);
    decimal::Magnitude b = decimal::MagnitudeOf(second);
    std::uint8_t secondSign = second.sign;
    std::optional<decimal::Magnitude> result;
    if (operation == 'M') {
        result = decimal::MultiplyMagnitudes(a, b);
    } else {
        // DivideMagnitudes needs a divisor other than zero. The sign is replaced as well, so that
        // -8 divided by a zero marked minus stays -8.
        if (b == decimal::Magnitude{}) {
            b = {1, 0};
            secondSign = kSignPlus;
        }
        result = decimal::DivideMagnitudes(a, b);
    }
    // The integer part needs more than 16 digits; Calculate turns this into -1 and leaves dest
    // unwritten.
    if (!result) {
        return std::nullopt;
    }
    return Outcome{decimal::ValueOf(first.sign == secondSign ? kSignPlus : kSignMinus, *result),
                   false};
}

std::optional<Outcome> Operate(char operation, const DecimalValue& first,
                               const DecimalValue& second) {
    switch (operation) {
        case 'A':
        case 'S':
            return AddOrSubtract(operation, first, second);
        case 'M':
        case 'D':
            return MultiplyOrDivide(operation, first, second);
        default:
            return std::nullopt;
    }
}

// A sum into an F or U field keeps only the digits the field holds (2 x length, one fewer for
// the sign nibble of F), so a sum that wraps to zero is written as zero.
void ReduceToFieldDigits(char type, int length, DecimalValue& value) {
    if (type != 'F' && type != 'U') {
        return;
    }
    // An F field of 4 bytes holds 7 digits, so an integer part of 10,000,000 becomes 0, while a U
    // field of that length holds 8 and keeps it. The fraction is left alone.
    const int digits = 2 * length - (type == 'F' ? 1 : 0);
    // From 16 digits on there is nothing to cut, since AddMagnitudes has already wrapped the
    // integer part at 16.
    if (digits < 1 || digits >= 16) {
        return;
    }
    decimal::Magnitude magnitude = decimal::MagnitudeOf(value);
    magnitude.integer %= decimal::TenTo(digits);
    value = decimal::ValueOf(value.sign, magnitude);
}

}  // namespace

RoundingMode CurrentRoundingMode() {
    return roundingMode;
}

void SetRoundingMode(RoundingMode mode) {
    roundingMode = mode;
}

int Convert(const char* code, const void* source, int sourceLength, void* dest, int destLength) {
    if (!IsCode(code, 2) || source == nullptr || dest == nullptr) {
        return -1;
    }
    // The direct codes are matched before the general path, and they neither use nor reset the
    // rounding mode.
    if (std::strcmp(code, "UA") == 0) {
        return decimal::UnsignedToText(static_cast<const std::uint8_t*>(source), sourceLength,
                                       static_cast<char*>(dest), destLength);
    }
    if (std::strcmp(code, "AU") == 0) {
        return decimal::TextToUnsigned(static_cast<const char*>(source), sourceLength,
                                       static_cast<std::uint8_t*>(dest), destLength);
    }
    if (!decimal::IsFieldType(code[0]) || !decimal::IsFieldType(code[1])) {
        return -1;
    }
    DecimalValue value;
    if (decimal::ReadField(code[0], source, sourceLength, value) != 0) {
        return -1;
    }
    const int result = decimal::WriteField(code[1], value, dest, destLength);
    // Reset even when WriteField failed. The earlier returns skip this, so a mode set before a
    // refused call is still in force for the next one.
    SetRoundingMode(RoundingMode::kCut);
    return result;
}

int Calculate(const char* code, const void* first, int firstLength, const void* second,
              int secondLength, void* dest, int destLength) {
    if (!IsCode(code, 4) || first == nullptr || second == nullptr || dest == nullptr) {
        return -1;
    }
    if (std::strcmp(code, "AUUU") == 0) {
        return decimal::AddUnsignedFields(static_cast<const std::uint8_t*>(first), firstLength,
                                          static_cast<const std::uint8_t*>(second), secondLength,
                                          static_cast<std::uint8_t*>(dest), destLength);
    }
    if (!decimal::IsFieldType(code[1]) || !decimal::IsFieldType(code[2]) ||
        !decimal::IsFieldType(code[3])) {
        return -1;
    }
    DecimalValue firstValue;
    DecimalValue secondValue;
    // Both operands are read in full before anything is written, so dest may be one of them, as
    // when AddToTotals adds into its own total.
    if (decimal::ReadField(code[1], first, firstLength, firstValue) != 0 ||
        decimal::ReadField(code[2], second, secondLength, secondValue) != 0) {
        return -1;
    }
    std::optional<Outcome> outcome = Operate(code[0], firstValue, secondValue);
    if (!outcome) {
        return -1;
    }
    // Differences, products and quotients skip the wrap and reach WriteField with all their
    // digits.
    if (outcome->isAddition) {
        ReduceToFieldDigits(code[3], destLength, outcome->value);
    }
    const int result = decimal::WriteField(code[3], outcome->value, dest, destLength);
    SetRoundingMode(RoundingMode::kCut);
    return result;
}

}  // namespace ecr
