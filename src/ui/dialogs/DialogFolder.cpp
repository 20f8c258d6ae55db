#include "ui/dialogs/DialogFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <filesystem>
#include <system_error>

#include "ui/window/PathText.h"

namespace ecr::ui {

DialogFolder::DialogFolder(const std::string& folder) : folder_(folder) {
    if (folder_.empty()) {
        std::error_code failed;
        folder_ = std::filesystem::current_path(failed).native();
    }
    name_ = PathText(folder_);
    if (folder_.empty() || QFile::encodeName(name_).toStdString() == folder_) {
        return;
    }
    descriptor_ = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ >= 0) {
        name_ = QStringLiteral("/proc/self/fd/%1").arg(descriptor_);
    }
}

DialogFolder::~DialogFolder() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

std::string DialogFolder::PathOf(const QString& chosen) const {
    const QString inside = name_ + u'/';
    if (ThroughDescriptor() && chosen.startsWith(inside)) {
        return folder_ + "/" + QFile::encodeName(chosen.mid(inside.size())).toStdString();
    }
    return QFile::encodeName(chosen).toStdString();
}

}  // namespace ecr::ui
