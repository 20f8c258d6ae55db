#pragma once
// Each program's icon: the same SVG drawing that is installed for the desktop, kept in the
// program as a resource and drawn at the sizes a window asks for.
#include <QIcon>
#include <QString>

#include "core/Program.h"

namespace ecr::ui {

// "hourgrid": the name of the program's icon and of its .desktop file.
QString DesktopId(Program program);

QIcon ProgramIcon(Program program);

}  // namespace ecr::ui
