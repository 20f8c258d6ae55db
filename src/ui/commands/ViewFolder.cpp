#include "ui/commands/ViewFolder.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/InstanceLock.h"
#include "platform/System.h"
#include "platform/Utf8Path.h"

namespace ecr::ui {
namespace {

// Whether anything has the name, a link that leads nowhere too.
bool Exists(const std::string& path) {
    std::error_code failed;
    return std::filesystem::symlink_status(PathFromUtf8(path), failed).type() !=
           std::filesystem::file_type::not_found;
}

constexpr std::string_view kFolderInfix = "-workbooks-";
constexpr std::size_t kUniqueTailLength = 6;  // MakeUniqueFolder's letters and digits

std::string FolderPrefix(const std::string& programName) {
    return programName + std::string(kFolderInfix);
}

bool IsViewFolderName(const std::string& name, const std::string& programName) {
    const std::string prefix = FolderPrefix(programName);
    return name.size() == prefix.size() + kUniqueTailLength && name.starts_with(prefix) &&
           std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                       [](char c) {
                           return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
                                  (c >= 'a' && c <= 'z');
                       });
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
    const std::optional<std::string> made = MakeUniqueFolder(*runtime, FolderPrefix(programName_));
    if (!made) {
        return Status::Failure("cannot make a folder in " + *runtime);
    }
    folder_ = *made;
    return {};
}

Result<std::string> ViewFolder::NewWorkbookPath(std::string_view baseName) {
    if (Status made = MakeFolder(); !made.ok()) {
        return made;
    }
    const bool usable =
        !baseName.empty() && std::none_of(baseName.begin(), baseName.end(), IsPathSeparator);
    const std::string stem =
        Utf8FromPath(PathFromUtf8(folder_) / PathFromUtf8(usable ? baseName : programName_));
    std::string path = stem + ".xlsx";
    for (int n = 2; Exists(path); ++n) {
        path = stem + " (" + std::to_string(n) + ").xlsx";
    }
    return path;
}

Status ViewFolder::MakeReadOnly(const std::string& path) {
    return MakeFileReadOnly(path);
}

void RemoveEarlierViewFolders(const std::string& programName) {
    const std::optional<std::string> runtime = UserRuntimeFolder();
    if (!runtime) {
        return;
    }
    std::error_code failed;
    std::vector<std::filesystem::path> earlier;
    for (const auto& entry : std::filesystem::directory_iterator(PathFromUtf8(*runtime), failed)) {
        if (IsViewFolderName(Utf8FromPath(entry.path().filename()), programName) &&
            IsOwnFolder(Utf8FromPath(entry.path()))) {
            earlier.push_back(entry.path());
        }
    }
    // remove_all takes a link inside as the link alone.
    for (const std::filesystem::path& folder : earlier) {
        std::filesystem::remove_all(folder, failed);
    }
}

}  // namespace ecr::ui
