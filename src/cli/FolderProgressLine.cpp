#include "cli/FolderProgressLine.h"

#include <algorithm>
#include <cstdio>

namespace ecr::cli {

FolderProgressLine::FolderProgressLine(bool terminal, std::size_t total)
    : terminal_(terminal), total_(total) {}

void FolderProgressLine::Show(std::size_t done, const std::string& current) {
    if (!terminal_) {
        return;
    }
    char text[512];
    const int length =
        std::min<int>(std::snprintf(text, sizeof text, "ecrreport: %zu of %zu folders done, now %s",
                                    done, total_, current.c_str()),
                      static_cast<int>(sizeof text) - 1);
    // Blanks over what is left of a longer line before.
    std::fprintf(stderr, "\r%s%*s", text, std::max(shownLength_ - length, 0), "");
    std::fflush(stderr);
    shownLength_ = std::max(shownLength_, length);
}

void FolderProgressLine::Clear() {
    if (shownLength_ > 0) {
        std::fprintf(stderr, "\r%*s\r", shownLength_, "");
        std::fflush(stderr);
        shownLength_ = 0;
    }
}

}  // namespace ecr::cli
