#pragma once
// Long work in a report window as a test drives it: the progress bar at once, and an action
// taken once from inside the work.
#include <QObject>
#include <QProgressBar>
#include <functional>

#include "ui/window/ReportDialog.h"

namespace ecr::test {

// The bar at once and the window's events at every progress.
inline void ShowProgressAtOnce(ui::ReportDialog& window) {
    window.Work().SetTiming({0, 0});
}

// Acts once on the window in the middle of its work: when its progress bar first reaches
// `atLeast` (of 1000), from inside the work.
class MidWork {
  public:
    MidWork(ui::ReportDialog& window, int atLeast, std::function<void()> action)
        : connection_(QObject::connect(window.Work().findChild<QProgressBar*>(),
                                       &QProgressBar::valueChanged, [=, this](int value) {
                                           if (!acted_ && value >= atLeast) {
                                               acted_ = true;
                                               action();
                                           }
                                       })) {}
    ~MidWork() { QObject::disconnect(connection_); }
    MidWork(const MidWork&) = delete;
    MidWork& operator=(const MidWork&) = delete;

    bool Acted() const { return acted_; }

  private:
    bool acted_ = false;
    QMetaObject::Connection connection_;
};

}  // namespace ecr::test
