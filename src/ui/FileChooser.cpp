#include "ui/FileChooser.h"

#include <QFileDialog>
#include <QFileInfo>

#include "ui/DialogFolder.h"
#include "ui/FileFilter.h"

namespace ecr::ui {

std::optional<std::string> DesktopFileChooser::ChooseFileToOpen(QWidget* parent,
                                                                const QString& filter,
                                                                const std::string& folder) {
    const DialogFolder start(folder);
    // The desktop's dialog may run in another process, or name the folder by its own bytes,
    // which come back through Qt's text changed; Qt's dialog keeps the descriptor's name.
    const QFileDialog::Options options =
        start.ThroughDescriptor() ? QFileDialog::DontUseNativeDialog : QFileDialog::Options();
    const QString chosen = QFileDialog::getOpenFileName(parent, QString(), start.Name(),
                                                        QtFileFilter(filter), nullptr, options);
    if (chosen.isEmpty()) {
        return std::nullopt;
    }
    return start.PathOf(QFileInfo(chosen).absoluteFilePath());
}

}  // namespace ecr::ui
