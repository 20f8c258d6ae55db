#pragma once
// The programs' icon: a till roll, drawn rather than shipped as an image file.
#include <QIcon>

namespace ecr::ui {

QIcon ProgramIcon();

}  // namespace ecr::ui
