#include "support/TempFolder.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "platform/System.h"
#include "platform/Utf8Path.h"

namespace ecr::test {

TempFolder::TempFolder() {
    // No "-" before the random letters: a window's command line takes the first "-F", "-L",
    // "-ft" or "-f1" anywhere in it, so a folder "ecr-test-ftQ2x9" given with -F would be taken
    // for a file table too.
    const std::optional<std::string> made = MakeScratchFolder("ecr-test.");
    if (!made) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    path_ = PathFromUtf8(*made);
}

TempFolder::~TempFolder() {
    std::error_code ec;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
}

std::string TempFolder::Utf8Path() const {
    return Utf8FromPath(path_);
}

std::string TempFolder::File(std::string_view name) const {
    // As text: the name may be bytes of no file name at all (a Windows-1252 byte, as expected in a
    // message).
    return Utf8FromPath(path_) + static_cast<char>(std::filesystem::path::preferred_separator) +
           std::string(name);
}

std::string TempFolder::Write(std::string_view name, const sample::Bytes& bytes) const {
    sample::WriteFile(path_ / PathFromUtf8(name), bytes);
    return File(name);
}

std::string TempFolder::Write(std::string_view name, std::string_view text) const {
    sample::WriteFile(path_ / PathFromUtf8(name), text);
    return File(name);
}

std::vector<std::string> FileNamesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(Utf8FromPath(entry.path().filename()));
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace ecr::test
