#include "ui/app/ProgramApplication.h"

#include <clocale>

#include "ui/app/ProgramIcon.h"
#include "ui/window/QtText.h"

namespace ecr::ui {

ProgramApplication::ProgramApplication(Program program, int& argc, char** argv)
    : QApplication(argc, argv) {
    std::setlocale(LC_NUMERIC, "C");
    setApplicationName(FromUtf8(ProgramName(program)));
    setWindowIcon(ProgramIcon(program));
    setDesktopFileName(DesktopId(program));
}

}  // namespace ecr::ui
