#include "ui/ProgramIcon.h"

#include <QPainter>
#include <QPixmap>

namespace ecr::ui {
namespace {

QPixmap DrawRoll(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 32.0, size / 32.0);
    painter.setPen(QPen(QColor(40, 40, 40), 1.5));
    painter.setBrush(QColor(250, 250, 240));
    painter.drawRect(QRectF(8, 3, 16, 26));
    painter.setPen(QPen(QColor(90, 90, 90), 1.5));
    for (int line = 0; line < 5; ++line) {
        const double y = 8 + line * 4;
        painter.drawLine(QPointF(11, y), QPointF(line % 2 == 0 ? 21 : 18, y));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(30, 90, 170));
    painter.drawRect(QRectF(4, 26, 24, 5));
    return pixmap;
}

}  // namespace

QIcon ProgramIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48}) {
        icon.addPixmap(DrawRoll(size));
    }
    return icon;
}

}  // namespace ecr::ui
