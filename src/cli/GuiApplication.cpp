/*
 * Makes the Qt application object once, keeping a QuietQtStart alive while EnsurePaintApplication
 * runs.
 */
#include "cli/GuiApplication.h"

#include <QGuiApplication>

#include "cli/QuietQtStart.h"

namespace ecr::cli {

void EnsureGuiApplication(ApplicationMaker make) {
    if (QGuiApplication::instance() != nullptr) {
        return;
    }
    const QuietQtStart quietStart;
    EnsurePaintApplication("ecrreport", make);
}

}  // namespace ecr::cli
