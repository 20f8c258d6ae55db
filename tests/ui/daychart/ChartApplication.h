#pragma once
// The application object of the chart tests: a widgets one, as the programs have;
// offscreen, as the tests' environment asks, with numbers in the C locale.
#include <QApplication>
#include <clocale>

namespace ecr::daychart::test {

inline void EnsureChartApplication() {
    if (QApplication::instance() != nullptr) {
        return;
    }
    static int argc = 1;
    static char name[] = "test_daychart";
    static char* argv[] = {name, nullptr};
    static QApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
}

}  // namespace ecr::daychart::test
