#include "cli/ProgressLine.h"

#include <algorithm>

namespace ecr::cli {
namespace {

constexpr std::int64_t kMiB = std::int64_t{1} << 20;
// A file of this size or more is large; the line is written again every such step.
constexpr std::int64_t kLarge = 32 * kMiB;
constexpr std::int64_t kStep = 16 * kMiB;

}  // namespace

ProgressLine::ProgressLine(bool terminal) : terminal_(terminal) {}

ProgressLine::~ProgressLine() {
    if (shownLength_ > 0) {
        std::fprintf(stderr, "\r%*s\r", shownLength_, "");
        std::fflush(stderr);
    }
}

void ProgressLine::Show(std::int64_t done, std::int64_t total) {
    if (!terminal_ || std::max(done, total) < kLarge || done / kStep == shownStep_) {
        return;
    }
    shownStep_ = done / kStep;
    char text[96];
    const int length =
        done <= total
            ? std::snprintf(text, sizeof text, "ecrreport: %lld of %lld MiB read (%d%%)",
                            static_cast<long long>(done / kMiB),
                            static_cast<long long>(total / kMiB),
                            static_cast<int>(done * 100 / std::max<std::int64_t>(total, 1)))
            : std::snprintf(text, sizeof text, "ecrreport: %lld MiB read",
                            static_cast<long long>(done / kMiB));
    // Blanks over what is left of a longer line before.
    std::fprintf(stderr, "\r%s%*s", text, std::max(shownLength_ - length, 0), "");
    std::fflush(stderr);
    shownLength_ = std::max(shownLength_, length);
}

}  // namespace ecr::cli
