#pragma once
// The find bar of the report window (Ctrl+F): a field laid over the foot of the list. It holds
// how many lines hold the field's text ("3 of 41": the current line is the third of 41) and the
// switch "only matching lines". It searches as the user types: a short pause after the last key,
// it counts the lines anew and selects the first that holds the text from the current line on;
// Enter within the pause searches at once. Enter moves the list's selection to the next line that
// holds the text, Shift+Enter to the one before, going round at either end; the text is matched
// without regard to case or accents (TextMatch.h). While the bar is open the list marks the
// matches inside its lines (MatchHighlightDelegate.h). Escape closes the bar, shows every line
// again and gives the focus back to the list. Where no line holds the text the selection stays
// and the field turns red (PaletteColours.h). A text set by the program is counted at once. Tab
// leads from the field to the switch, which has an access key; Enter and Escape there act as in
// the field.
//
// With the switch on, the list shows only the lines that hold the text, each with its own number;
// Ctrl+C, print and the text export then take those lines, as a note over the bar says.
#include <QLineEdit>
#include <optional>
#include <vector>

#include "ui/window/ListFootPlacement.h"
#include "ui/window/ReportListCtrl.h"

class QCheckBox;
class QLabel;
class QTimer;

namespace ecr::ui {

// The arranged rows of `model` (ReportListModel.h) whose text holds `text`, ascending. A numbered
// list is searched in its text column.
std::vector<int> MatchingRows(const ReportListModel& model, const QString& text);

// The match after `current` (an arranged row) or, `backwards`, the one before it, going round;
// `current` itself only when it is the one match. -1 for `current` starts before the first.
std::optional<int> StepToMatch(const std::vector<int>& matches, int current, bool backwards);

class FindBar final : public QLineEdit {
    Q_OBJECT

  public:
    // In English until SetLanguage says otherwise.
    FindBar(ReportListCtrl& list, QWidget* parent);

    // The bar's texts and its count in the window's language.
    void SetLanguage(int languageIndex);

    // Shows the bar over the list's foot with the focus in it, its text selected.
    void Open();
    // Hides the bar, shows every line again and gives the focus back to the list.
    void Close();
    // Selects the next line holding the text (the one before, `backwards`); false, and the field
    // marked, when none does. Within the pause after typing, searches the text typed instead.
    bool FindNext(bool backwards = false);

    // The switch "only matching lines".
    void SetOnlyMatching(bool only);
    bool OnlyMatching() const;
    // What the bar says beside the field: "3 of 41".
    QString CountText() const;
    // What the bar says over itself while it shows only matching lines.
    std::optional<QString> OutputNote() const;
    // Runs from a key typed until the search; a key within it starts it again.
    const QTimer& TypingPause() const { return *typingPause_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

  private:
    void MarkNotFound(bool notFound);
    // The search of the text typed, at the end of the pause: the count and the first match.
    void SearchTyped();
    // Within the pause, the search at once; false when none waits.
    bool SearchPending();
    void Select(int arrangedRow);
    // The matches of the text anew, the filter with them, and the count.
    void Recount();
    void ApplyFilter();
    void ShowCount();
    void PlaceSideControls();
    void PlaceOutputNote();
    int CurrentArrangedRow() const;

    ReportListCtrl& list_;
    ListFootPlacement* placement_;
    QLabel* count_;
    QCheckBox* onlyMatching_;
    QLabel* outputNote_;  // a child of the window, over the list
    QTimer* typingPause_;
    QString countText_;
    QString searched_;  // the text of matches_
    int languageIndex_ = 0;
    std::vector<int> matches_;
};

}  // namespace ecr::ui
