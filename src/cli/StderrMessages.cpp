#include "cli/StderrMessages.h"

#include <algorithm>
#include <cstdio>

#include "platform/Cp1252.h"

namespace ecr::cli {

void StderrMessages::ShowMessage(std::string_view text) {
    shown_.emplace_back(text);
    const std::string utf8 = Cp1252ToUtf8(text);
    std::fprintf(stderr, "%s\n", utf8.c_str());
}

bool StderrMessages::Named(std::string_view file) const {
    return std::any_of(shown_.begin(), shown_.end(), [file](std::string_view text) {
        return text.size() > file.size() && text.ends_with(file) &&
               text[text.size() - file.size() - 1] == ' ';
    });
}

}  // namespace ecr::cli
