#pragma once
// The report list view (ReportWindowIds::kList): a view of rows of one fixed height over
// ReportListModel with one row per report line (FixedRowView.h). It keeps nothing per line, so a
// list over a file of tens of millions of lines costs nothing per line but its index, and only
// the rows on screen are ever turned into text.
#include "ui/window/FixedRowView.h"

#include "ui/window/MatchHighlightDelegate.h"
#include "ui/window/ReportListModel.h"

namespace ecr::ui {

class ReportListCtrl final : public FixedRowView {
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

    // The column the find bar searches: the text column.
    int TextColumn() const { return IsNumbered() ? 1 : 0; }
    // What draws the rows, with the find bar's matches marked; a window may give one of its own,
    // which the list then owns, the match kept.
    MatchHighlightDelegate& LineDelegate() { return *lineDelegate_; }
    void SetLineDelegate(MatchHighlightDelegate* delegate);
    // Marks the matches of `text` in the rows shown; an empty text marks none.
    void MarkMatches(const QString& text);

    // The columns as the window sets them up: the single column the width of the client area
    // less room for the scroll bar; or "#" right-aligned and the text column the rest of the
    // client width less 15, with grid lines and whole-row selection. "#" is 30 pixels wide, wider
    // where the last number shown needs more room than "999" has there, and wider still where
    // the user widened it. The text column follows the list's width.
    void SetUpColumns();

    // Puts row 0 into the selected state when the list has rows.
    void SelectFirstRow();
    // Selects the row and scrolls the list so that it is the first one visible.
    void ShowRowAtTop(int row);
    // The first row visible, at least in part; -1 for an empty list.
    int TopRow() const;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    // A new palette gives the odd rows their colours in it (PaletteColours.h).
    void changeEvent(QEvent* event) override;

  private:
    int ClientWidth() const;
    void FitNumberColumn();
    void FitTextColumn();

    Style style_;
    ReportListModel* model_;
    MatchHighlightDelegate* lineDelegate_;
    bool columnsSetUp_ = false;
    bool fitting_ = false;        // the columns are being sized by the list itself
    int widenedNumberWidth_ = 0;  // the width the user gave "#", 0 before any
};

}  // namespace ecr::ui
