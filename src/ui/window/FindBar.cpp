#include "ui/window/FindBar.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "ui/window/ListFootPlacement.h"
#include "ui/window/PaletteColours.h"
#include "ui/window/QtText.h"
#include "ui/window/TextMatch.h"
#include "viewer/FindBarTexts.h"

namespace ecr::ui {
namespace {

constexpr int kSideSpacing = 6;
// The pause in typing after which the bar searches.
constexpr int kTypingPauseMs = 250;

QString Text(FindBarText text, int languageIndex) {
    return FromCp1252(FindBarTextFor(text, languageIndex));
}

}  // namespace

std::vector<int> MatchingRows(const ReportListModel& model, const QString& text) {
    const TextMatch match(text);
    std::vector<int> rows;
    if (match.IsEmpty()) {
        return rows;
    }
    const LineStore& lines = model.Lines();
    const int column = lines.Columns() == 2 ? 1 : 0;
    const int count = model.ArrangedCount();
    for (int row = 0; row < count; ++row) {
        if (match.IsHeldIn(lines.Text(model.StoreRowOfArranged(row), column))) {
            rows.push_back(row);
        }
    }
    return rows;
}

std::optional<int> StepToMatch(const std::vector<int>& matches, int current, bool backwards) {
    if (matches.empty()) {
        return std::nullopt;
    }
    if (backwards) {
        const auto before = std::lower_bound(matches.begin(), matches.end(), current);
        return before == matches.begin() ? matches.back() : *(before - 1);
    }
    const auto after = std::upper_bound(matches.begin(), matches.end(), current);
    return after == matches.end() ? matches.front() : *after;
}

FindBar::FindBar(ReportListCtrl& list, QWidget* parent)
    : QLineEdit(parent),
      list_(list),
      placement_(new ListFootPlacement(*this, list)),
      count_(new QLabel(this)),
      onlyMatching_(new QCheckBox(this)),
      outputNote_(new QLabel(parent)),
      typingPause_(new QTimer(this)) {
    setClearButtonEnabled(true);
    // In the desktop's font, narrower than the report's, to leave the field room.
    count_->setFont(QApplication::font());
    onlyMatching_->setFont(QApplication::font());
    outputNote_->setFont(QApplication::font());
    outputNote_->setAutoFillBackground(true);
    outputNote_->setContentsMargins(kSideSpacing, 0, kSideSpacing, 0);
    outputNote_->setWordWrap(true);  // whole on two lines over a narrow list
    outputNote_->hide();
    typingPause_->setSingleShot(true);
    typingPause_->setInterval(kTypingPauseMs);
    connect(typingPause_, &QTimer::timeout, this, &FindBar::SearchTyped);
    // Qt tells of an edit before the change it makes: a text typed waits for the pause, a text
    // set as a whole is counted at once.
    connect(this, &QLineEdit::textEdited, this, [this] {
        MarkNotFound(false);
        typingPause_->start();
    });
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!typingPause_->isActive()) {
            MarkNotFound(false);
            Recount();
        }
    });
    connect(onlyMatching_, &QCheckBox::toggled, this, [this] {
        SearchPending();
        ApplyFilter();
        ShowCount();
    });
    connect(&list_.Model(), &ReportListModel::RowsArranged, this, &FindBar::Recount);
    connect(list_.selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &FindBar::ShowCount);
    hide();
    SetLanguage(0);
}

void FindBar::SetLanguage(int languageIndex) {
    languageIndex_ = languageIndex;
    setPlaceholderText(Text(FindBarText::Placeholder, languageIndex));
    onlyMatching_->setText(Text(FindBarText::OnlyMatching, languageIndex));
    outputNote_->setText(Text(FindBarText::OutputNote, languageIndex));
    ShowCount();
}

void FindBar::Open() {
    placement_->Place();
    show();
    setFocus(Qt::ShortcutFocusReason);
    selectAll();
    if (searched_ != text()) {
        Recount();  // typed before the bar last closed, within the pause
    }
    list_.MarkMatches(searched_);
    ApplyFilter();
    ShowCount();
}

void FindBar::Close() {
    typingPause_->stop();
    hide();
    list_.MarkMatches({});
    ApplyFilter();
    ShowCount();
    list_.setFocus(Qt::ShortcutFocusReason);
}

bool FindBar::FindNext(bool backwards) {
    if (SearchPending()) {
        return !matches_.empty();  // Enter within the pause searches at once
    }
    const std::optional<int> arranged = StepToMatch(matches_, CurrentArrangedRow(), backwards);
    MarkNotFound(!arranged && !text().isEmpty());
    if (!arranged) {
        if (!text().isEmpty()) {
            QApplication::beep();
        }
        return false;
    }
    Select(*arranged);
    return true;
}

bool FindBar::SearchPending() {
    if (!typingPause_->isActive()) {
        return false;
    }
    typingPause_->stop();
    SearchTyped();
    return true;
}

void FindBar::SearchTyped() {
    Recount();
    // The first match from the current line on, that line itself where it holds the text.
    const std::optional<int> arranged = StepToMatch(matches_, CurrentArrangedRow() - 1, false);
    MarkNotFound(!arranged && !text().isEmpty());
    if (arranged) {
        Select(*arranged);
    }
}

void FindBar::Select(int arranged) {
    const QModelIndex found = list_.Model().index(*list_.Model().RowOfArranged(arranged), 0);
    list_.selectionModel()->setCurrentIndex(
        found, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // In the middle of the list, so that the bar does not cover it.
    list_.scrollTo(found, QAbstractItemView::PositionAtCenter);
}

void FindBar::SetOnlyMatching(bool only) {
    onlyMatching_->setChecked(only);
}

bool FindBar::OnlyMatching() const {
    return onlyMatching_->isChecked();
}

QString FindBar::CountText() const {
    return countText_;
}

std::optional<QString> FindBar::OutputNote() const {
    return outputNote_->isHidden() ? std::nullopt : std::optional(outputNote_->text());
}

int FindBar::CurrentArrangedRow() const {
    const QModelIndex current = list_.currentIndex();
    return current.isValid() ? list_.Model().ArrangedRowOf(current.row()) : -1;
}

void FindBar::Recount() {
    searched_ = text();
    matches_ = MatchingRows(list_.Model(), searched_);
    if (!isHidden()) {
        list_.MarkMatches(searched_);
    }
    ApplyFilter();
    ShowCount();
}

void FindBar::ApplyFilter() {
    ReportListModel& model = list_.Model();
    const bool filter = !isHidden() && OnlyMatching() && !text().isEmpty();
    if (!filter && !model.IsFiltered()) {
        return;
    }
    // The current line stays current where it is still shown.
    const QModelIndex current = list_.currentIndex();
    const std::optional<std::size_t> currentRow =
        current.isValid() ? std::optional(model.StoreRow(current.row())) : std::nullopt;
    if (filter) {
        model.ShowOnly(matches_);
    } else {
        model.ShowAll();
    }
    const std::optional<int> row = currentRow ? model.RowOfStoreRow(*currentRow) : std::nullopt;
    if (row) {
        list_.selectionModel()->setCurrentIndex(
            model.index(*row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        list_.scrollTo(model.index(*row, 0), QAbstractItemView::PositionAtCenter);
    }
}

void FindBar::ShowCount() {
    QString count;
    if (!text().isEmpty()) {
        const int current = CurrentArrangedRow();
        const auto at = std::lower_bound(matches_.begin(), matches_.end(), current);
        const auto total = static_cast<int>(matches_.size());
        count = at != matches_.end() && *at == current
                    ? Text(FindBarText::CountOf, languageIndex_)
                          .arg(at - matches_.begin() + 1)
                          .arg(total)
                    : Text(FindBarText::Found, languageIndex_).arg(total);
    }
    countText_ = count;
    count_->setToolTip(count);
    PlaceSideControls();
    PlaceOutputNote();
    outputNote_->setVisible(!isHidden() && list_.Model().IsFiltered());
}

// The note stands over the bar, across its width, while the lines shown are not all.
void FindBar::PlaceOutputNote() {
    const int noteHeight = outputNote_->heightForWidth(width());
    outputNote_->setGeometry(x(), y() - noteHeight, width(), noteHeight);
    outputNote_->raise();
}

void FindBar::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Taken here, so that Enter in the bar never closes the window.
            FindNext(event->modifiers().testFlag(Qt::ShiftModifier));
            return;
        case Qt::Key_Escape:
            Close();
            return;
        default:
            QLineEdit::keyPressEvent(event);
    }
}

void FindBar::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    PlaceSideControls();
    PlaceOutputNote();
}

void FindBar::moveEvent(QMoveEvent* event) {
    QLineEdit::moveEvent(event);
    PlaceOutputNote();
}

// The count and the switch sit at the right end of the field, left of its clear button, and the
// text keeps clear of them: the count takes its room before the text does. Only a count longer
// than the whole field left of the switch is cut short, whole in its tip.
void FindBar::PlaceSideControls() {
    int right = width();
    for (const QToolButton* button : findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
        right = std::min(right, button->x());
    }
    const QSize box = onlyMatching_->sizeHint();
    const int boxLeft = right - kSideSpacing - box.width();
    onlyMatching_->setGeometry(boxLeft, (height() - box.height()) / 2, box.width(), box.height());
    const int room = std::max(0, boxLeft - kSideSpacing);
    count_->setText(count_->fontMetrics().elidedText(countText_, Qt::ElideRight, room));
    const int countWidth = count_->sizeHint().width();
    const int countLeft = boxLeft - kSideSpacing - countWidth;
    count_->setGeometry(countLeft, 0, countWidth, height());
    setTextMargins(0, 0, width() - countLeft, 0);
}

void FindBar::MarkNotFound(bool notFound) {
    QPalette colours = palette();
    const QPalette desktop = QApplication::palette();
    colours.setColor(QPalette::Base,
                     notFound ? NotFoundBackground(desktop) : desktop.color(QPalette::Base));
    setPalette(colours);
}

}  // namespace ecr::ui
