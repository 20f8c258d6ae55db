#include "ui/app/ProgramIcon.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include "ui/window/QtText.h"

namespace ecr::ui {

QString DesktopId(Program program) {
    return FromUtf8(ProgramName(program)).toLower();
}

QIcon ProgramIcon(Program program) {
    QSvgRenderer drawing(QStringLiteral(":/icons/%1.svg").arg(DesktopId(program)));
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        drawing.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace ecr::ui
