#include "cli/StatusLine.h"

#include <algorithm>
#include <cstdio>

namespace ecr::cli {

void StatusLine::Show(std::string_view text) {
    if (!terminal_) {
        return;
    }
    const int length = static_cast<int>(text.size());
    // Blanks over what is left of a longer line before.
    std::fprintf(stderr, "\r%.*s%*s", length, text.data(), std::max(shownLength_ - length, 0), "");
    std::fflush(stderr);
    shownLength_ = std::max(shownLength_, length);
}

void StatusLine::Clear() {
    if (shownLength_ > 0) {
        std::fprintf(stderr, "\r%*s\r", shownLength_, "");
        std::fflush(stderr);
        shownLength_ = 0;
    }
}

}  // namespace ecr::cli
