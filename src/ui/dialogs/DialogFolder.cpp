#include "ui/dialogs/DialogFolder.h"

#include <QFile>
#include <filesystem>
#include <system_error>

#include "platform/Utf8Path.h"
#include "ui/window/PathText.h"

namespace ecr::ui {

DialogFolder::DialogFolder(const std::string& folder) : folder_(folder) {
    if (folder_.empty()) {
        std::error_code failed;
        const std::filesystem::path current = std::filesystem::current_path(failed);
        folder_ = failed ? std::string() : Utf8FromPath(current);
    }
    name_ = PathText(folder_);
    if (folder_.empty() || PathOfText(name_) == folder_) {
        return;
    }
    descriptor_ = std::make_unique<FolderDescriptor>(folder_);
    if (descriptor_->Name().empty()) {
        descriptor_.reset();
    } else {
        name_ = PathText(descriptor_->Name());
    }
}

DialogFolder::~DialogFolder() = default;

std::string DialogFolder::PathOf(const QString& chosen) const {
    const QString inside = name_ + u'/';
    if (ThroughDescriptor() && chosen.startsWith(inside)) {
        return folder_ + "/" + PathOfText(chosen.mid(inside.size()));
    }
    return PathOfText(chosen);
}

}  // namespace ecr::ui
