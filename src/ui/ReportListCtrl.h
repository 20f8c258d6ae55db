#pragma once
// The report list view (ReportWindowIds::kList): a table view over ReportListModel with one row per
// report line. Rows have one fixed height and columns fixed widths, so a list of a million lines
// costs nothing per line but its bytes, and only the rows on screen are ever turned into text.
#include <QTableView>

#include "ui/ReportListModel.h"

namespace ecr::ui {

class ReportListCtrl final : public QTableView {
    Q_OBJECT

  public:
    enum class Style {
        Plain,     // no column header, one column (Hourgrid, Shelfcount)
        Numbered,  // header, number and text columns (Tapescope, Keytrail)
    };

    ReportListCtrl(Style style, QWidget* parent);

    bool IsNumbered() const { return style_ == Style::Numbered; }

    ReportListModel& Model() { return *model_; }
    const ReportListModel& Model() const { return *model_; }

    // The columns as the window sets them up: the single column the width of the client area
    // less room for the scroll bar; or "#" right-aligned 30 pixels wide and the text column the
    // client width less 45, with grid lines and whole-row selection.
    void SetUpColumns();

    // Puts row 0 into the selected state when the list has rows.
    void SelectFirstRow();

  private:
    int ClientWidth() const;

    Style style_;
    ReportListModel* model_;
};

}  // namespace ecr::ui
