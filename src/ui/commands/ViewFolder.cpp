#include "ui/commands/ViewFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/InstanceLock.h"

namespace ecr::ui {
namespace {

bool Exists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

constexpr std::string_view kFolderInfix = "-workbooks-";
constexpr std::string_view kUniqueTail = "XXXXXX";  // mkdtemp puts letters and digits there

std::string FolderPrefix(const std::string& programName) {
    return programName + std::string(kFolderInfix);
}

bool IsViewFolderName(const std::string& name, const std::string& programName) {
    const std::string prefix = FolderPrefix(programName);
    return name.size() == prefix.size() + kUniqueTail.size() && name.starts_with(prefix) &&
           std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                       [](char c) {
                           return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
                                  (c >= 'a' && c <= 'z');
                       });
}

bool IsFolderOfTheUser(const std::filesystem::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid();
}

}  // namespace

ViewFolder::ViewFolder(std::string programName) : programName_(std::move(programName)) {}

Status ViewFolder::MakeFolder() {
    if (!folder_.empty()) {
        return {};
    }
    const std::optional<std::string> runtime = UserRuntimeFolder();
    if (!runtime) {
        return Status::Failure("no private folder for the workbook");
    }
    // mkdtemp makes the folder with the mode 0700.
    const std::string pattern =
        *runtime + "/" + FolderPrefix(programName_) + std::string(kUniqueTail);
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (::mkdtemp(name.data()) == nullptr) {
        return Status::Failure("cannot make a folder in " + *runtime + ": " + std::strerror(errno));
    }
    folder_ = name.data();
    return {};
}

Result<std::string> ViewFolder::NewWorkbookPath(std::string_view baseName) {
    if (Status made = MakeFolder(); !made.ok()) {
        return made;
    }
    const bool usable = !baseName.empty() && baseName.find('/') == std::string_view::npos;
    const std::string stem = folder_ + "/" + std::string(usable ? baseName : programName_);
    std::string path = stem + ".xlsx";
    for (int n = 2; Exists(path); ++n) {
        path = stem + " (" + std::to_string(n) + ").xlsx";
    }
    return path;
}

Status ViewFolder::MakeReadOnly(const std::string& path) {
    if (::chmod(path.c_str(), S_IRUSR) != 0) {
        return Status::Failure("cannot make " + path + " read-only: " + std::strerror(errno));
    }
    return {};
}

void RemoveEarlierViewFolders(const std::string& programName) {
    const std::optional<std::string> runtime = UserRuntimeFolder();
    if (!runtime) {
        return;
    }
    std::error_code failed;
    std::vector<std::filesystem::path> earlier;
    for (const auto& entry : std::filesystem::directory_iterator(*runtime, failed)) {
        if (IsViewFolderName(entry.path().filename().string(), programName) &&
            IsFolderOfTheUser(entry.path())) {
            earlier.push_back(entry.path());
        }
    }
    // remove_all takes a link inside as the link alone.
    for (const std::filesystem::path& folder : earlier) {
        std::filesystem::remove_all(folder, failed);
    }
}

}  // namespace ecr::ui
