#include "cli/GuiApplication.h"

#include <QGuiApplication>
#include <clocale>

#include "cli/QuietQtStart.h"

namespace ecr::cli {

void EnsureGuiApplication() {
    if (QGuiApplication::instance() != nullptr) {
        return;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static int argc = 1;
    static char name[] = "ecrreport";
    static char* argv[] = {name, nullptr};
    const QuietQtStart quietStart;
    static QGuiApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
}

}  // namespace ecr::cli
