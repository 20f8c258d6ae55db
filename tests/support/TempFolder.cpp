#include "support/TempFolder.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "platform/System.h"

namespace ecr::test {
namespace {

// Names are UTF-8 on every system: std::filesystem reads a plain string in the code page of the
// C library's locale on Windows, so the name is handed over as UTF-8 text.
std::filesystem::path Within(const std::filesystem::path& folder, std::string_view name) {
    return folder / std::u8string(name.begin(), name.end());
}

}  // namespace

TempFolder::TempFolder() {
    // No "-" before the random letters: a window's command line takes the first "-F", "-L",
    // "-ft" or "-f1" anywhere in it, so a folder "ecr-test-ftQ2x9" given with -F would be taken
    // for a file table too.
    const std::optional<std::string> made = MakeScratchFolder("ecr-test.");
    if (!made) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    path_ = *made;
}

TempFolder::~TempFolder() {
    std::error_code ec;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
}

std::string TempFolder::File(std::string_view name) const {
    // As text: the name may be bytes of no file name at all (a Windows-1252 byte, as expected in a
    // message).
    const std::u8string folder = path_.u8string();
    return std::string(folder.begin(), folder.end()) +
           static_cast<char>(std::filesystem::path::preferred_separator) + std::string(name);
}

std::string TempFolder::Write(std::string_view name, const sample::Bytes& bytes) const {
    sample::WriteFile(Within(path_, name), bytes);
    return File(name);
}

std::string TempFolder::Write(std::string_view name, std::string_view text) const {
    sample::WriteFile(Within(path_, name), text);
    return File(name);
}

std::vector<std::string> FileNamesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace ecr::test
