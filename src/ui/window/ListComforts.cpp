#include "ui/window/ListComforts.h"

#include <QKeyEvent>

#include "ui/window/ListCopy.h"

namespace ecr::ui {

ListComforts::ListComforts(QWidget& window, ReportListCtrl& list)
    : QObject(&window), list_(list), findBar_(new FindBar(list, &window)) {
    // The list takes Ctrl+C and Ctrl+A for itself; other controls pass them on to the window.
    list.installEventFilter(this);
    window.installEventFilter(this);
}

bool ListComforts::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return QObject::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Copy)) {
        CopySelectedLines(list_);
        return true;
    }
    if (key->matches(QKeySequence::SelectAll)) {
        list_.selectAll();
        return true;
    }
    if (key->matches(QKeySequence::Find)) {
        findBar_->Open();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace ecr::ui
