#include "ui/window/StatusLine.h"

#include "ui/window/ListFootPlacement.h"
#include "ui/window/QtText.h"

namespace ecr::ui {
namespace {

constexpr int kShownMs = 5000;

}  // namespace

StatusLine::StatusLine(QWidget& list, QWidget& window)
    : QLabel(&window), placement_(new ListFootPlacement(*this, list)) {
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);
    setFrameShape(QFrame::Box);
    setMargin(2);
    setTextFormat(Qt::PlainText);
    setWordWrap(true);  // a long confirmation takes a second line rather than being cut
    hideTimer_.setSingleShot(true);
    hideTimer_.setInterval(kShownMs);
    connect(&hideTimer_, &QTimer::timeout, this, &StatusLine::ShowLasting);
    hide();
}

void StatusLine::Show(const QString& text) {
    shown_ = text;
    ShowWithLasting();
    placement_->Place();
    show();
    hideTimer_.start();
}

void StatusLine::ShowWithLasting() {
    setText(lasting_.isEmpty() ? shown_ : shown_ + QStringLiteral("  ") + lasting_);
}

void StatusLine::SetLasting(const QString& note) {
    lasting_ = note;
    if (hideTimer_.isActive()) {
        ShowWithLasting();
    } else {
        ShowLasting();
    }
}

void StatusLine::ShowLasting() {
    if (lasting_.isEmpty()) {
        hide();
        return;
    }
    setText(lasting_);
    placement_->Place();
    show();
}

void StatusLine::Show(Confirmation confirmation, int languageIndex, const QString& subject) {
    const QString text = FromCp1252(ConfirmationText(confirmation, languageIndex));
    Show(subject.isEmpty() ? text : text.arg(subject));
}

}  // namespace ecr::ui
