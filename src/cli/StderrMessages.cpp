#include "cli/StderrMessages.h"

#include <algorithm>
#include <cstdio>

#include "platform/Cp1252.h"
#include "platform/ShownName.h"

namespace ecr::cli {

void StderrMessages::ShowMessage(std::string_view text) {
    // A report asks for a file that cannot be opened at every use (once per period): the message
    // says it once.
    if (std::find(shown_.begin(), shown_.end(), text) != shown_.end()) {
        return;
    }
    shown_.emplace_back(text);
    const std::string utf8 = ShownName(Cp1252ToUtf8(text));
    std::fprintf(stderr, "%s\n", utf8.c_str());
}

bool StderrMessages::Named(std::string_view file) const {
    // The messages hold a file name in its Windows-1252 form.
    const std::string name = Utf8ToCp1252(file);
    // The blank before the name keeps "a.dat" from matching a message that ends in "data.dat".
    return std::any_of(shown_.begin(), shown_.end(), [&name](std::string_view text) {
        return text.size() > name.size() && text.ends_with(name) &&
               text[text.size() - name.size() - 1] == ' ';
    });
}

}  // namespace ecr::cli
