#pragma once
// The keys every report window answers beside those of its template, wherever the focus is in
// the window: Ctrl+C copies the selected lines (ListCopy.h), Ctrl+A selects every line, Ctrl+F
// opens the find bar (FindBar.h). In the find bar's field the field's own keys come first.
#include <QObject>

#include "ui/window/FindBar.h"
#include "ui/window/ReportListCtrl.h"

namespace ecr::ui {

class ListComforts final : public QObject {
    Q_OBJECT

  public:
    // Answers the keys in `window` for `list`, one of its controls; lives as long as the window.
    ListComforts(QWidget& window, ReportListCtrl& list);

    FindBar& Find() { return *findBar_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    ReportListCtrl& list_;
    FindBar* findBar_;
};

}  // namespace ecr::ui
