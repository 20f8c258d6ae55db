#pragma once
// A line of text laid over the foot of the report list for a few seconds, what a save, an export
// or a print did: it needs no click, and a new line takes the place of the one shown. A lasting
// note (a list that does not show all its file) stays there between them and follows each.
#include <QLabel>
#include <QTimer>

#include "viewer/ConfirmationTexts.h"

namespace ecr::ui {

class ListFootPlacement;

class StatusLine final : public QLabel {
    Q_OBJECT

  public:
    // Over the foot of `list`, in `window` (its parent).
    StatusLine(QWidget& list, QWidget& window);

    void Show(const QString& text);
    // The confirmation in the window's language, `subject` (a file, a printer) in its place.
    void Show(Confirmation confirmation, int languageIndex, const QString& subject = QString());
    // The lasting note, shown from now on; an empty one ends it.
    void SetLasting(const QString& note);
    const QString& Lasting() const { return lasting_; }

  private:
    // The text shown for a few seconds, followed by the lasting note.
    void ShowWithLasting();
    // The lasting note alone, or nothing.
    void ShowLasting();

    ListFootPlacement* placement_;
    QTimer hideTimer_;
    QString shown_;  // for a few seconds
    QString lasting_;
};

}  // namespace ecr::ui
