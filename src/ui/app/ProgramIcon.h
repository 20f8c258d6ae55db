#pragma once
// Each program's icon: the PNG sizes rendered at build time from the SVG drawing that is
// installed for the desktop, kept in the program as resources.
#include <QIcon>
#include <QString>

#include "core/Program.h"

namespace ecr::ui {

// "hourgrid": the name of the program's icon and of its .desktop file.
QString DesktopId(Program program);

QIcon ProgramIcon(Program program);

}  // namespace ecr::ui
