#pragma once
// The application object that fonts and painting need, offscreen, made once for the test
// program.
#include <QGuiApplication>

namespace ecr::test {

inline void EnsurePaintApplication() {
    if (QGuiApplication::instance() != nullptr) {
        return;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static int argc = 1;
    static char name[] = "test_output";
    static char* argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
}

}  // namespace ecr::test
