#include "ui/dialogs/MessageBoxes.h"

#include <QMessageBox>

#include "ui/window/QtText.h"

namespace ecr::ui {

MessageBoxes::MessageBoxes(QString programName, QWidget* parent)
    : programName_(std::move(programName)), parent_(parent) {}

void MessageBoxes::ShowMessage(std::string_view text) {
    QMessageBox box(QMessageBox::Warning, programName_, FromCp1252(text), QMessageBox::Ok, parent_);
    box.exec();
}

}  // namespace ecr::ui
