#include "cli/GuiApplication.h"

#include <QGuiApplication>

#include "cli/QuietQtStart.h"
#include "output/paint/PaintApplication.h"

namespace ecr::cli {

void EnsureGuiApplication() {
    if (QGuiApplication::instance() != nullptr) {
        return;
    }
    const QuietQtStart quietStart;
    EnsurePaintApplication("ecrreport");
}

}  // namespace ecr::cli
