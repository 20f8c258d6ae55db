#pragma once
// The about box (template 100): the program's name, and on one row the version of the suite
// ("Version 1.0.0") and "BUILD AT" with the build date.
#include "shell/Program.h"
#include "ui/TemplateDialog.h"

namespace ecr::ui {

class AboutDialog final : public TemplateDialog {
    Q_OBJECT

  public:
    AboutDialog(Program program, QWidget* parent);

    // "BUILD AT Mar  5 2010", control AboutIds::kBuildLine.
    static QString BuildLine();
};

}  // namespace ecr::ui
