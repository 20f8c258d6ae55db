#include "ui/dialogs/SaveFileChooser.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

#include "ui/dialogs/FileFilter.h"

namespace ecr::ui {

std::optional<QString> DesktopSaveFileChooser::ChooseFileToSave(QWidget* parent,
                                                                const SaveRequest& request) {
    const QDir folder(request.folder.isEmpty() ? QDir::currentPath() : request.folder);
    // A start that names a file opens the dialog in its folder with the name filled in.
    const QString start =
        request.suggestedName.isEmpty() ? folder.path() : folder.filePath(request.suggestedName);
    const QString chosen =
        QFileDialog::getSaveFileName(parent, QString(), start, QtFileFilter(request.filter),
                                     nullptr, QFileDialog::DontConfirmOverwrite);
    if (chosen.isEmpty()) {
        return std::nullopt;
    }
    return WithDefaultExtension(QDir::toNativeSeparators(QFileInfo(chosen).absoluteFilePath()),
                                request.defaultExtension);
}

QString SystemExtension(const char* lowerCase) {
    const QString extension = QString::fromLatin1(lowerCase);
#ifdef Q_OS_WIN
    return extension.toUpper();
#else
    return extension;
#endif
}

QString SuggestedName(const std::string& reportFile, const QString& extension) {
    const QString stem = QFileInfo(QFile::decodeName(reportFile.c_str())).completeBaseName();
    return stem.isEmpty() ? QString() : stem + u'.' + extension;
}

QString WithDefaultExtension(const QString& path, const QString& extension) {
    const QString name = QFileInfo(path).fileName();
    if (name.isEmpty() || name.contains(u'.') || extension.isEmpty()) {
        return path;
    }
    return path + u'.' + extension;
}

}  // namespace ecr::ui
