#pragma once
// The decimal text ("%d") of a row number. A load numbers its rows 0, 1, 2, ...: the text of the
// next number is the last one counted up by one in place, rather than formatted anew.
#include <array>
#include <cstdint>
#include <string_view>

namespace ecr::journal {

class RowNumberText {
  public:
    std::string_view For(std::int64_t number);

  private:
    void CountUp();

    std::int64_t number_ = -1;
    std::array<char, 20> digits_{};  // "-9223372036854775808" at the longest
    std::size_t length_ = 0;
};

}  // namespace ecr::journal
