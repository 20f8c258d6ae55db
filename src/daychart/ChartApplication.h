#pragma once
// Charts draw with the widgets' style, so a program that writes them without a window makes a
// widgets application object rather than a plain one.
class QGuiApplication;

namespace ecr::daychart {

// For EnsurePaintApplication: a QApplication of `argc` and `argv`.
QGuiApplication* MakeChartApplication(int& argc, char** argv);

}  // namespace ecr::daychart
