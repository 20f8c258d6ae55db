#pragma once
// The save-file dialog behind an interface, so that a window's exports can be driven without a
// person.
#include <QString>
#include <optional>

class QWidget;

namespace ecr::ui {

class SaveFileChooser {
  public:
    virtual ~SaveFileChooser() = default;
    // The full path to write; nothing when the dialog is not ended with OK. `filter` is in the
    // window system's form ("A|*.x|B|*.*||"); an empty `folder` opens the dialog in the current
    // directory. A name given without an extension gets `defaultExtension`. An existing file is
    // taken without a question.
    [[nodiscard]] virtual std::optional<QString> ChooseFileToSave(QWidget* parent,
                                                                  const QString& filter,
                                                                  const QString& defaultExtension,
                                                                  const QString& folder) = 0;
};

// The desktop's own save-file dialog.
class DesktopSaveFileChooser final : public SaveFileChooser {
  public:
    [[nodiscard]] std::optional<QString> ChooseFileToSave(QWidget* parent, const QString& filter,
                                                          const QString& defaultExtension,
                                                          const QString& folder) override;
};

// `path` with "." and `extension` appended when its file name has no extension.
QString WithDefaultExtension(const QString& path, const QString& extension);

}  // namespace ecr::ui
