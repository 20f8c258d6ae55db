#pragma once
// The wait cursor for the life of the object: shown at construction, removed at destruction.
#include <QApplication>
#include <QCursor>

namespace ecr::ui {

class WaitCursor {
  public:
    WaitCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace ecr::ui
