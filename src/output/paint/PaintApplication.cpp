#include "output/paint/PaintApplication.h"

#include <QGuiApplication>
#include <clocale>
#include <memory>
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
        // Kept for the program's run and ended with it, as the plain one is.
        static const std::unique_ptr<QGuiApplication> made(make(argc, argv));
    } else {
        static QGuiApplication application(argc, argv);
    }
    std::setlocale(LC_NUMERIC, "C");
}

}  // namespace ecr
