#include "ui/ViewFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/InstanceLock.h"

namespace ecr::ui {
namespace {

std::optional<std::string> RuntimeFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && runtime[0] == '/') {
        return std::string(runtime);
    }
    return PrivateRuntimeFolder("/tmp");
}

bool Exists(const std::string& path) {
    struct stat info {};
    // A link counts as existing even when it leads nowhere, because lstat looks at the link
    // itself.
    return ::lstat(path.c_str(), &info) == 0;
}

}  // namespace

ViewFolder::ViewFolder(std::string programName) : programName_(std::move(programName)) {}

bool ViewFolder::MakeFolder(std::string* error) {
    if (!folder_.empty()) {
        return true;
    }
    const std::optional<std::string> runtime = RuntimeFolder();
    if (!runtime) {
        *error = "no private folder for the workbook";
        return false;
    }
    // mkdtemp makes the folder with the mode 0700.
    const std::string pattern = *runtime + "/" + programName_ + "-workbooks-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (::mkdtemp(name.data()) == nullptr) {
        *error = "cannot make a folder in " + *runtime + ": " + std::strerror(errno);
        return false;
    }
    folder_ = name.data();
    return true;
}

std::optional<std::string> ViewFolder::NewWorkbookPath(std::string_view baseName,
                                                       std::string* error) {
    if (!MakeFolder(error)) {
        return std::nullopt;
    }
    const bool usable = !baseName.empty() && baseName.find('/') == std::string_view::npos;
    const std::string stem = folder_ + "/" + std::string(usable ? baseName : programName_);
    std::string path = stem + ".xlsx";
    // The path is only tested, not reserved: until the caller writes the file, a second call with
    // the same base name gives the same path.
    for (int n = 2; Exists(path); ++n) {
        path = stem + " (" + std::to_string(n) + ").xlsx";
    }
    return path;
}

}  // namespace ecr::ui
