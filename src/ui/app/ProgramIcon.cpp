#include "ui/app/ProgramIcon.h"

#include "ui/window/QtText.h"

namespace ecr::ui {

QString DesktopId(Program program) {
    return FromUtf8(ProgramName(program)).toLower();
}

QIcon ProgramIcon(Program program) {
    QIcon icon;
    for (const int size : {16, 32, 48, 64}) {
        icon.addFile(QStringLiteral(":/icons/%1x%1/apps/%2.png").arg(size).arg(DesktopId(program)),
                     QSize(size, size));
    }
    return icon;
}

}  // namespace ecr::ui
