#pragma once
// A line of text laid over the foot of the report list for a few seconds, what a save, an export
// or a print did: it needs no click, and a new line takes the place of the one shown.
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

  private:
    ListFootPlacement* placement_;
    QTimer hideTimer_;
};

}  // namespace ecr::ui
