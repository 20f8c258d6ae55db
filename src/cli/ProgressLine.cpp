/*
 * Rewrites one progress line when the count of bytes read enters another 16 MiB step. The text
 * goes to a StatusLine, which writes it over the old one and removes it when destroyed.
 */
#include "cli/ProgressLine.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace ecr::cli {
namespace {

constexpr std::int64_t kMiB = std::int64_t{1} << 20;
// A file of this size or more is large; the line is written again every such step.
constexpr std::int64_t kLarge = 32 * kMiB;
constexpr std::int64_t kStep = 16 * kMiB;

}  // namespace

ProgressLine::ProgressLine(bool terminal) : line_(terminal) {}

void ProgressLine::Show(std::int64_t done, std::int64_t total) {
    // The larger count decides, so a file of unknown size (total 0) still shows once 32 MiB are
    // read. At 40 MiB the step is 40 / 16 = 2, and calls return here until 48 MiB.
    if (!line_.OnTerminal() || std::max(done, total) < kLarge || done / kStep == shownStep_) {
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
    line_.Show(std::string_view(text, static_cast<std::size_t>(std::max(length, 0))));
}

}  // namespace ecr::cli
