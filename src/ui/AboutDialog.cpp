#include "ui/AboutDialog.h"

#include <QPushButton>

#include "platform/Format.h"
#include "ui/BuildDate.h"
#include "ui/QtText.h"
#include "ui/Templates.h"

namespace ecr::ui {

AboutDialog::AboutDialog(Program program, QWidget* parent)
    : TemplateDialog(AboutTemplate(program), parent) {
    SetControlText(1077, BuildLine());
    connect(ControlAs<QPushButton>(1), &QPushButton::clicked, this, &QDialog::accept);
}

QString AboutDialog::BuildLine() {
    return FromCp1252(Format("BUILD AT %s", BuildDate().c_str()));
}

}  // namespace ecr::ui
