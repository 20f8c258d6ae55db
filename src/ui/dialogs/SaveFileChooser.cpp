#include "ui/dialogs/SaveFileChooser.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "ui/dialogs/FileFilter.h"

namespace ecr::ui {

std::optional<QString> DesktopSaveFileChooser::ChooseFileToSave(QWidget* parent,
                                                                const QString& filter,
                                                                const QString& defaultExtension,
                                                                const QString& folder) {
    const QString start = folder.isEmpty() ? QDir::currentPath() : folder;
    const QString chosen = QFileDialog::getSaveFileName(
        parent, QString(), start, QtFileFilter(filter), nullptr, QFileDialog::DontConfirmOverwrite);
    if (chosen.isEmpty()) {
        return std::nullopt;
    }
    return WithDefaultExtension(QDir::toNativeSeparators(QFileInfo(chosen).absoluteFilePath()),
                                defaultExtension);
}

QString WithDefaultExtension(const QString& path, const QString& extension) {
    const QString name = QFileInfo(path).fileName();
    if (name.isEmpty() || name.contains(u'.') || extension.isEmpty()) {
        return path;
    }
    return path + u'.' + extension;
}

}  // namespace ecr::ui
