#include "grouptime/DecimalArithmetic.h"

#include "grouptime/DecimalPacked.h"

namespace ecr::decimal {
namespace {

// Wide enough for a 32-digit magnitude times 10^6 (below 2^128).
using Wide = unsigned __int128;

constexpr Wide kWideTenTo16 = kTenTo16;

Wide Scaled(Magnitude magnitude) {
    return Wide{magnitude.integer} * kWideTenTo16 + magnitude.fraction;
}

}  // namespace

Magnitude AddMagnitudes(Magnitude first, Magnitude second) {
    std::uint64_t fraction = first.fraction + second.fraction;
    std::uint64_t carry = 0;
    if (fraction >= kTenTo16) {
        fraction -= kTenTo16;
        carry = 1;
    }
    return {(first.integer + second.integer + carry) % kTenTo16, fraction};
}

Magnitude SubtractMagnitudes(Magnitude greater, Magnitude smaller) {
    std::uint64_t borrow = 0;
    std::uint64_t fraction = greater.fraction;
    if (fraction < smaller.fraction) {
        fraction += kTenTo16;
        borrow = 1;
    }
    return {greater.integer - smaller.integer - borrow, fraction - smaller.fraction};
}

// (a + fa) x (b + fb) with integer parts a, b and fractions fa, fb scaled by 10^16: cut after the
// 16th fraction digit, the product scaled by 10^16 is a b 10^16 + a fb + fa b + floor(fa fb /
// 10^16).
std::optional<Magnitude> MultiplyMagnitudes(Magnitude first, Magnitude second) {
    const Wide integers = Wide{first.integer} * second.integer;
    const Wide crossed = Wide{first.integer} * second.fraction +
                         Wide{first.fraction} * second.integer +
                         Wide{first.fraction} * second.fraction / kWideTenTo16;
    const Wide integer = integers + crossed / kWideTenTo16;
    if (integer >= kWideTenTo16) {
        return std::nullopt;
    }
    return Magnitude{static_cast<std::uint64_t>(integer),
                     static_cast<std::uint64_t>(crossed % kWideTenTo16)};
}

// Long division of the scaled magnitudes: the integer quotient first, then the fraction digits
// from the remainder, six at a time so that the remainder times 10^6 stays within 128 bits.
std::optional<Magnitude> DivideMagnitudes(Magnitude dividend, Magnitude divisor) {
    const Wide numerator = Scaled(dividend);
    const Wide denominator = Scaled(divisor);
    const Wide integer = numerator / denominator;
    if (integer >= kWideTenTo16) {
        return std::nullopt;
    }
    Wide remainder = numerator % denominator;
    std::uint64_t fraction = 0;
    for (const int digits : {6, 6, 4}) {
        const Wide step = TenTo(digits);
        remainder *= step;
        fraction = fraction * static_cast<std::uint64_t>(step) +
                   static_cast<std::uint64_t>(remainder / denominator);
        remainder %= denominator;
    }
    return Magnitude{static_cast<std::uint64_t>(integer), fraction};
}

}  // namespace ecr::decimal
