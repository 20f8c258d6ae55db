#pragma once
// The about box (template 100): the program's name, on one row the version of the suite
// ("Version 1.0.0") and "BUILD AT" with the build date, and below them the licence the programs
// are released under.
#include "core/Program.h"
#include "ui/dialogs/TemplateDialog.h"

namespace ecr::ui {

class AboutDialog final : public TemplateDialog {
    Q_OBJECT

  public:
    AboutDialog(Program program, QWidget* parent);

    // "BUILD AT Mar  5 2010", control AboutIds::kBuildLine.
    static QString BuildLine();
    // The paragraphs of the LICENSE file the programs carry, each on one line, so that the box
    // wraps them to its width.
    static QString LicenceText();
};

}  // namespace ecr::ui
