#pragma once
// The find bar of the report window (Ctrl+F): a field laid over the foot of the list. Enter moves
// the list's selection to the next line that holds the field's text, without regard to case,
// going round from the last line to the first; Escape closes the bar and gives the focus back to
// the list. Where no line holds the text the selection stays and the field turns red
// (PaletteColours.h).
#include <QLineEdit>
#include <optional>

#include "ui/ListFootPlacement.h"
#include "ui/ReportListCtrl.h"

namespace ecr::ui {

// The first row after `current` whose report text holds `text` (any case), going round to row 0
// after the last and ending with `current` itself; -1 for `current` starts at row 0. A numbered
// list is searched in its text column.
std::optional<int> FindNextRow(const LineStore& lines, int current, const QString& text);

class FindBar final : public QLineEdit {
    Q_OBJECT

  public:
    FindBar(ReportListCtrl& list, QWidget* parent);

    // Shows the bar over the list's foot with the focus in it, its text selected.
    void Open();
    // Selects the next line holding the text; false, and the field marked, when none does.
    bool FindNext();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void MarkNotFound(bool notFound);

    ReportListCtrl& list_;
    ListFootPlacement* placement_;
};

}  // namespace ecr::ui
