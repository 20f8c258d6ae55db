#pragma once
// The application object that fonts and painting need, for a program that shows no window.
class QGuiApplication;

namespace ecr {

// Makes the application object of a program's `argc` and `argv`.
using ApplicationMaker = QGuiApplication* (*)(int& argc, char** argv);

// Makes it once under `programName`, offscreen unless QT_QPA_PLATFORM names a platform: a plain
// QGuiApplication, or the one `make` makes. Making it sets the C library's locale from the
// desktop's; numbers are put back in the C locale.
void EnsurePaintApplication(const char* programName, ApplicationMaker make = nullptr);

}  // namespace ecr
