#pragma once
// The report's error texts as message boxes with an OK button, captioned with the program's
// name.
#include <QString>

#include "core/UserMessages.h"

class QWidget;

namespace ecr::ui {

class MessageBoxes final : public UserMessages {
  public:
    // `parent` may be null: the box is then centred on the screen.
    MessageBoxes(QString programName, QWidget* parent);

    void ShowMessage(std::string_view text) override;

  private:
    QString programName_;
    QWidget* parent_;
};

}  // namespace ecr::ui
