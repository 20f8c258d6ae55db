#include "support/TempFolder.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace ecr::test {

TempFolder::TempFolder() {
    // No "-" before the random letters: a window's command line takes the first "-F", "-L",
    // "-ft" or "-f1" anywhere in it, so a folder "ecr-test-ftQ2x9" given with -F would be taken
    // for a file table too.
    std::string pattern = (std::filesystem::temp_directory_path() / "ecr-test.XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ec;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
}

std::string TempFolder::File(std::string_view name) const {
    return (path_ / name).string();
}

std::string TempFolder::Write(std::string_view name, const sample::Bytes& bytes) const {
    sample::WriteFile(path_ / name, bytes);
    return File(name);
}

std::string TempFolder::Write(std::string_view name, std::string_view text) const {
    sample::WriteFile(path_ / name, text);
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
