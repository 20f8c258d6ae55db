#include "output/paint/PaintApplication.h"

#include <QGuiApplication>
#include <clocale>
#include <string>

namespace ecr {

void EnsurePaintApplication(const char* programName, ApplicationMaker make) {
    if (QGuiApplication::instance() != nullptr) {
        return;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static std::string name = programName;
    static int argc = 1;
    static char* argv[] = {name.data(), nullptr};
    if (make != nullptr) {
        // Kept for the program's run, as the plain one is.
        static QGuiApplication* made = make(argc, argv);
        static_cast<void>(made);
    } else {
        static QGuiApplication application(argc, argv);
    }
    std::setlocale(LC_NUMERIC, "C");
}

}  // namespace ecr
