#include "ui/AboutDialog.h"

#include <QPushButton>

#include "platform/Format.h"
#include "shell/ControlIds.h"
#include "ui/BuildDate.h"
#include "ui/QtText.h"
#include "ui/Templates.h"

namespace ecr::ui {

AboutDialog::AboutDialog(Program program, QWidget* parent)
    : TemplateDialog(AboutTemplate(program), parent) {
    SetControlText(AboutIds::kBuildLine, BuildLine());
    connect(ControlAs<QPushButton>(AboutIds::kOk), &QPushButton::clicked, this, &QDialog::accept);
}

QString AboutDialog::BuildLine() {
    return FromCp1252(Format("BUILD AT %s", BuildDate().c_str()));
}

}  // namespace ecr::ui
