#pragma once
// A short text that every row of a data format repeats (a member's name, the names leading the
// row), held with room after it, so that it is copied in one move of a fixed size rather than
// by a call of memcpy for its length.
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace ecr {

class PaddedText {
  public:
    // The bytes a copy moves at once, and the room it needs beyond the text.
    static constexpr std::size_t kMoved = 64;

    PaddedText() = default;
    explicit PaddedText(std::string_view text) { Assign(text); }

    void Assign(std::string_view text) {
        size_ = text.size();
        bytes_.assign(text);
        bytes_.resize(size_ + kMoved);
    }
    std::size_t size() const { return size_; }
    std::string_view Text() const { return std::string_view(bytes_.data(), size_); }

    // Writes the text at `to`, which has room for size() + kMoved bytes; returns its end.
    char* Put(char* to) const {
        if (size_ <= kMoved) {
            std::memcpy(to, bytes_.data(), kMoved);
        } else {
            std::memcpy(to, bytes_.data(), size_);
        }
        return to + size_;
    }

  private:
    std::string bytes_ = std::string(kMoved, '\0');
    std::size_t size_ = 0;
};

}  // namespace ecr
