/*
 * Makes a QApplication on the heap; argc and argv must outlive it, as Qt requires.
 */
#include "daychart/ChartApplication.h"

#include <QApplication>

namespace ecr::daychart {

QGuiApplication* MakeChartApplication(int& argc, char** argv) {
    return new QApplication(argc, argv);
}

}  // namespace ecr::daychart
