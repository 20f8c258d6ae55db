#pragma once
// The open-file dialog behind an interface, so that a window can be driven without a person.
#include <QString>
#include <optional>

class QWidget;

namespace ecr::ui {

class FileChooser {
  public:
    virtual ~FileChooser() = default;
    // The full path of the chosen file; nothing when the dialog is not ended with OK.
    // `filter` is in the window system's form ("A|*.x|B|*.*||"); an empty `folder` opens the
    // dialog in the current directory.
    virtual std::optional<QString> ChooseFileToOpen(QWidget* parent, const QString& filter,
                                                    const QString& folder) = 0;
};

// The desktop's own open-file dialog.
class DesktopFileChooser final : public FileChooser {
  public:
    std::optional<QString> ChooseFileToOpen(QWidget* parent, const QString& filter,
                                            const QString& folder) override;
};

}  // namespace ecr::ui
