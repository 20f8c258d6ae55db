#include "ui/window/ListFootPlacement.h"

#include <QEvent>

namespace ecr::ui {

ListFootPlacement::ListFootPlacement(QWidget& bar, QWidget& list)
    : QObject(&bar), bar_(bar), list_(list) {
    list.installEventFilter(this);
}

void ListFootPlacement::Place() {
    const QRect area = list_.geometry();
    // A bar whose text wraps takes the lines its text needs across the list.
    const int height =
        bar_.hasHeightForWidth() ? bar_.heightForWidth(area.width()) : bar_.sizeHint().height();
    bar_.setGeometry(area.left(), area.bottom() + 1 - height, area.width(), height);
    bar_.raise();
}

bool ListFootPlacement::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &list_ && !bar_.isHidden() &&
        (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
        Place();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace ecr::ui
