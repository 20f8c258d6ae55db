#include "ui/FileChooser.h"

#include <QDir>
#include <QFileDialog>

#include "ui/FileFilter.h"

namespace ecr::ui {

std::optional<QString> DesktopFileChooser::ChooseFileToOpen(QWidget* parent, const QString& filter,
                                                            const QString& folder) {
    const QString start = folder.isEmpty() ? QDir::currentPath() : folder;
    const QString chosen =
        QFileDialog::getOpenFileName(parent, QString(), start, QtFileFilter(filter));
    if (chosen.isEmpty()) {
        return std::nullopt;
    }
    return QDir::toNativeSeparators(QFileInfo(chosen).absoluteFilePath());
}

}  // namespace ecr::ui
