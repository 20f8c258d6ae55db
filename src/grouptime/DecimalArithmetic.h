#pragma once
// The four operations on magnitudes of 16 integer and 16 fraction digits. Signs are resolved by
// the caller.
#include <optional>

#include "grouptime/DecimalFields.h"

namespace ecr::decimal {

// The sum; a carry out of the 16th integer digit is dropped.
Magnitude AddMagnitudes(Magnitude first, Magnitude second);

// greater - smaller, where greater >= smaller.
Magnitude SubtractMagnitudes(Magnitude greater, Magnitude smaller);

// The exact product cut off after the 16th fraction digit; nothing when its integer part has
// more than 16 digits.
std::optional<Magnitude> MultiplyMagnitudes(Magnitude first, Magnitude second);

// The exact quotient cut off after the 16th fraction digit; nothing when its integer part has
// more than 16 digits. The divisor is not zero.
std::optional<Magnitude> DivideMagnitudes(Magnitude dividend, Magnitude divisor);

}  // namespace ecr::decimal
