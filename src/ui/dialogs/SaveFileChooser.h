#pragma once
// The save-file dialog behind an interface, so that a window's exports can be driven without a
// person.
#include <QString>
#include <optional>
#include <string>

class QWidget;

namespace ecr::ui {

// What the save-file dialog asks for.
struct SaveRequest {
    QString filter;            // in the window system's form ("A|*.x|B|*.*||")
    QString defaultExtension;  // what a name given without an extension gets
    QString folder;            // where the dialog opens; empty: the current directory
    QString suggestedName;     // the name the dialog offers to start with; may be empty
};

class SaveFileChooser {
  public:
    virtual ~SaveFileChooser() = default;
    // The full path to write; nothing when the dialog is not ended with OK. An existing file is
    // taken without a question.
    [[nodiscard]] virtual std::optional<QString> ChooseFileToSave(QWidget* parent,
                                                                  const SaveRequest& request) = 0;
};

// The desktop's own save-file dialog.
class DesktopSaveFileChooser final : public SaveFileChooser {
  public:
    [[nodiscard]] std::optional<QString> ChooseFileToSave(QWidget* parent,
                                                          const SaveRequest& request) override;
};

// An extension as the system's files carry it: `lowerCase` on Linux, in capitals on Windows, as
// the register's own tools write it there.
QString SystemExtension(const char* lowerCase);

// The name a save dialog offers for an output of the report file `reportFile`: its stem with
// `extension`; empty where there is no report file.
QString SuggestedName(const std::string& reportFile, const QString& extension);

// `path` with "." and `extension` appended when its file name has no extension.
QString WithDefaultExtension(const QString& path, const QString& extension);

}  // namespace ecr::ui
