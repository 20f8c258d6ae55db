/*
 * Keeps the last row number as text and counts its digits up when the next number follows
 * directly; any other number is formatted afresh.
 */
#include "journal/RowNumberText.h"

#include <charconv>
#include <limits>

namespace ecr::journal {

std::string_view RowNumberText::For(std::int64_t number) {
    // Negative values are left to to_chars, including the initial -1, and the limit test keeps
    // number_ + 1 from overflowing.
    if (number_ >= 0 && number_ < std::numeric_limits<std::int64_t>::max() &&
        number == number_ + 1) {
        CountUp();
    } else {
        length_ = static_cast<std::size_t>(
            std::to_chars(digits_.data(), digits_.data() + digits_.size(), number).ptr -
            digits_.data());
    }
    number_ = number;
    return std::string_view(digits_.data(), length_);
}

void RowNumberText::CountUp() {
    std::size_t i = length_;
    // Trailing nines turn to zeros and the digit before them goes up: 1299 becomes 1300.
    while (i > 0 && digits_[i - 1] == '9') {
        digits_[--i] = '0';
    }
    if (i > 0) {
        ++digits_[i - 1];
        return;
    }
    // All nines: one digit more, "1" followed by the zeros.
    digits_[0] = '1';
    // 999 has become 000, then 100, and the added zero makes it 1000.
    digits_[length_++] = '0';
}

}  // namespace ecr::journal
