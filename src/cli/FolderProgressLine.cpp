#include "cli/FolderProgressLine.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "platform/ShownName.h"

namespace ecr::cli {

FolderProgressLine::FolderProgressLine(bool terminal, std::size_t total)
    : line_(terminal), total_(total) {}

void FolderProgressLine::Show(std::size_t done, const std::string& current) {
    if (!line_.OnTerminal()) {
        return;
    }
    char text[512];
    const int length =
        std::clamp(std::snprintf(text, sizeof text, "ecrreport: %zu of %zu folders done, now %s",
                                 done, total_, ShownName(current).c_str()),
                   0, static_cast<int>(sizeof text) - 1);
    line_.Show(std::string_view(text, static_cast<std::size_t>(length)));
}

}  // namespace ecr::cli
