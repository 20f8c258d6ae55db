#include "ui/dialogs/FileChooser.h"

#include <QFileDialog>
#include <QFileInfo>

#include "ui/dialogs/DialogFolder.h"
#include "ui/dialogs/FileFilter.h"

namespace ecr::ui {

namespace {

// The desktop's dialog may run in another process, or name the folder by its own bytes, which
// come back through Qt's text changed; Qt's dialog keeps the descriptor's name.
QFileDialog::Options OptionsFor(const DialogFolder& start) {
    return start.ThroughDescriptor() ? QFileDialog::DontUseNativeDialog : QFileDialog::Options();
}

}  // namespace

std::optional<std::string> DesktopFileChooser::ChooseFileToOpen(QWidget* parent,
                                                                const QString& filter,
                                                                const std::string& folder) {
    const DialogFolder start(folder);
    const QString chosen = QFileDialog::getOpenFileName(
        parent, QString(), start.Name(), QtFileFilter(filter), nullptr, OptionsFor(start));
    if (chosen.isEmpty()) {
        return std::nullopt;
    }
    return start.PathOf(QFileInfo(chosen).absoluteFilePath());
}

std::optional<std::string> DesktopFileChooser::ChooseFolder(QWidget* parent, const QString& title,
                                                            const std::string& folder) {
    const DialogFolder start(folder);
    const QString chosen = QFileDialog::getExistingDirectory(
        parent, title, start.Name(), OptionsFor(start) | QFileDialog::ShowDirsOnly);
    if (chosen.isEmpty()) {
        return std::nullopt;
    }
    return start.PathOf(QFileInfo(chosen).absoluteFilePath());
}

}  // namespace ecr::ui
