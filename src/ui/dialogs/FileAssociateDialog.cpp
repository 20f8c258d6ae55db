#include "ui/dialogs/FileAssociateDialog.h"

#include <QPushButton>
#include <QShowEvent>

#include "ui/dialogs/Templates.h"
#include "ui/window/AccessibleDescriptions.h"
#include "ui/window/PathText.h"
#include "ui/window/QtText.h"
#include "viewer/Captions.h"
#include "viewer/ControlIds.h"

namespace ecr::ui {
namespace {

const std::string& PathOf(const AssociatedFiles& files, FileField field) {
    switch (field) {
        case FileField::TimePeriod:
            return files.timePeriodFile;
        case FileField::Group:
            return files.groupFile;
        case FileField::Descriptor:
            return files.descriptorFile;
        case FileField::FileTable:
            return files.fileTable;
        case FileField::Report:
            break;
    }
    return files.reportFile;
}

}  // namespace

FileAssociateDialog::FileAssociateDialog(Program program, FileAssociateSettings& files,
                                         FileChooser& chooser, QWidget* parent)
    : TemplateDialog(FileAssociateTemplate(program), parent),
      program_(program),
      files_(files),
      chooser_(chooser) {
    for (const FileFieldControls& field : FileFieldsOf(program)) {
        if (auto* browse = ControlAs<QPushButton>(field.browseId)) {
            connect(browse, &QPushButton::clicked, this, [this, &field] { Browse(field); });
        }
    }
    connect(ControlAs<QPushButton>(FileAssociateIds::kOk), &QPushButton::clicked, this,
            &QDialog::accept);
    connect(ControlAs<QPushButton>(FileAssociateIds::kCancel), &QPushButton::clicked, this,
            &QDialog::reject);
}

void FileAssociateDialog::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        ShowEdits();
        ApplyCaptions(FileAssociateCaptions(program_, files_.LanguageIndex()));
        DescribeFileAssociate(*this, program_, files_.LanguageIndex());
        // OK answers Enter, not the first browse button.
        ControlAs<QPushButton>(FileAssociateIds::kOk)->setFocus(Qt::OtherFocusReason);
    }
    TemplateDialog::showEvent(event);
}

void FileAssociateDialog::ShowEdits() {
    for (const FileFieldControls& field : FileFieldsOf(program_)) {
        SetControlText(field.editId, PathText(PathOf(files_.Edited(), field.field)));
    }
}

void FileAssociateDialog::Browse(const FileFieldControls& field) {
    const std::optional<std::string> chosen = chooser_.ChooseFileToOpen(
        this, QString::fromUtf8(field.filter.data(), static_cast<qsizetype>(field.filter.size())),
        files_.Folder());
    if (chosen) {
        files_.Browsed(field.field, *chosen);
        ShowEdits();
    }
}

void FileAssociateDialog::accept() {
    files_.Confirm();
    TemplateDialog::accept();
}

void FileAssociateDialog::reject() {
    files_.Cancel();
    TemplateDialog::reject();
}

}  // namespace ecr::ui
