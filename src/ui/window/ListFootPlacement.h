#pragma once
// The place of a bar laid over the foot of the report list (the find bar, the progress bar, the
// status line): the list's width, the bar's own height (for a text that wraps, the height of its
// lines at that width), its bottom on the list's. The bar keeps
// that place while the list changes its size with the window.
#include <QObject>
#include <QWidget>

namespace ecr::ui {

class ListFootPlacement final : public QObject {
    Q_OBJECT

  public:
    // Lives as long as `bar`; `list` is a sibling of `bar` in the window.
    ListFootPlacement(QWidget& bar, QWidget& list);

    // Puts the bar over the list's foot and above its siblings.
    void Place();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget& bar_;
    QWidget& list_;
};

}  // namespace ecr::ui
