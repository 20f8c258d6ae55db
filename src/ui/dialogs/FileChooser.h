#pragma once
// The open-file and folder dialogs behind an interface, so that a window can be driven without a
// person. Folders and paths are the file system's bytes, which Qt's text cannot always hold.
#include <QString>
#include <optional>
#include <string>

class QWidget;

namespace ecr::ui {

class FileChooser {
  public:
    virtual ~FileChooser() = default;
    // The full path of the chosen file; nothing when the dialog is not ended with OK.
    // `filter` is in the window system's form ("A|*.x|B|*.*||"); an empty `folder` opens the
    // dialog in the current directory.
    [[nodiscard]] virtual std::optional<std::string> ChooseFileToOpen(
        QWidget* parent, const QString& filter, const std::string& folder) = 0;
    // The chosen folder; nothing when the dialog is not ended with OK. The dialog opens in
    // `folder`, as above.
    [[nodiscard]] virtual std::optional<std::string> ChooseFolder(QWidget* parent,
                                                                  const QString& title,
                                                                  const std::string& folder) = 0;
};

// The desktop's own dialogs; Qt's own where the folder's name is not UTF-8 (see
// DialogFolder).
class DesktopFileChooser final : public FileChooser {
  public:
    [[nodiscard]] std::optional<std::string> ChooseFileToOpen(QWidget* parent,
                                                              const QString& filter,
                                                              const std::string& folder) override;
    [[nodiscard]] std::optional<std::string> ChooseFolder(QWidget* parent, const QString& title,
                                                          const std::string& folder) override;
};

}  // namespace ecr::ui
