#pragma once
// What the window tests share: one application object, the open-file dialog and the message boxes
// replaced by scripted stand-ins, a private profile and runtime folder, and a way to act on a
// modal dialog once it is open, so that no test waits for a person.
#include <QDialog>
#include <QString>
#include <QTimer>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/UserMessages.h"
#include "support/ScopedEnv.h"
#include "support/TempFolder.h"
#include "ui/dialogs/FileChooser.h"
#include "ui/window/ReportDialog.h"

namespace ecr::test {

// The QApplication of the test program, made on first use.
void EnsureApplication();

// Answers the open-file dialog from a queue, and the folder dialog from a queue of its own; an
// empty queue answers Cancel. Paths and folders
// are the file system's bytes, as the window hands them.
class ScriptedFileChooser final : public ui::FileChooser {
  public:
    struct Request {
        QString filter;
        std::string folder;
    };

    // The next dialog ends with OK and `path`.
    void Answer(const std::string& path) { answers_.push_back(path); }
    const std::vector<Request>& Requests() const { return requests_; }
    // The next folder dialog ends with OK and `folder`.
    void AnswerFolder(const std::string& folder) { folderAnswers_.push_back(folder); }
    // The folder each folder dialog opened in.
    const std::vector<std::string>& FolderRequests() const { return folderRequests_; }
    // The title of each folder dialog.
    const std::vector<QString>& FolderTitles() const { return folderTitles_; }

    std::optional<std::string> ChooseFileToOpen(QWidget* parent, const QString& filter,
                                                const std::string& folder) override;
    std::optional<std::string> ChooseFolder(QWidget* parent, const QString& title,
                                            const std::string& folder) override;

  private:
    std::deque<std::string> answers_;
    std::vector<Request> requests_;
    std::deque<std::string> folderAnswers_;
    std::vector<std::string> folderRequests_;
    std::vector<QString> folderTitles_;
};

class RecordingMessages final : public UserMessages {
  public:
    void ShowMessage(std::string_view text) override { texts.emplace_back(text); }
    std::vector<std::string> texts;
};

// A fresh profile folder and runtime folder for the test, no desktop language (LC_ALL,
// LC_MESSAGES and LANG unset), and the current directory given back at the end.
class WindowEnvironment {
  public:
    WindowEnvironment();
    ~WindowEnvironment();
    WindowEnvironment(const WindowEnvironment&) = delete;
    WindowEnvironment& operator=(const WindowEnvironment&) = delete;

    const TempFolder& Config() const { return config_; }
    // The text of "<program>.INI" in the profile folder, empty when there is none.
    std::string Profile(const std::string& program) const;

  private:
    TempFolder config_;
    TempFolder runtime_;
    // The folders the platform layer takes the profiles and the runtime files from: on Windows
    // %APPDATA%, and the temporary folder %TMP% that holds the runtime files.
#ifdef _WIN32
    ScopedEnv profileFolder_{"APPDATA", config_.Utf8Path().c_str()};
    ScopedEnv runtimeFolder_{"TMP", runtime_.Utf8Path().c_str()};
#else
    ScopedEnv profileFolder_{"XDG_CONFIG_HOME", config_.Utf8Path().c_str()};
    ScopedEnv runtimeFolder_{"XDG_RUNTIME_DIR", runtime_.Utf8Path().c_str()};
#endif
    ScopedEnv lcAll_{"LC_ALL", nullptr};
    ScopedEnv lcMessages_{"LC_MESSAGES", nullptr};
    ScopedEnv lang_{"LANG", nullptr};
    std::filesystem::path previousDirectory_;
};

// While it lives, acts on each modal dialog that opens, from inside the dialog's own event loop:
// the first with the first action, the next with the second, and so on. A dialog that opens
// when no action is left is rejected.
class ModalScript {
  public:
    using Action = std::function<void(QDialog&)>;
    explicit ModalScript(std::vector<Action> actions);
    ~ModalScript();
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

    // How many modal dialogs opened.
    int Opened() const { return opened_; }

  private:
    void Poll();

    std::vector<Action> actions_;
    int opened_ = 0;
    QDialog* current_ = nullptr;
    QTimer* poll_;
};

// Clicks the button (or check box) with that id in `dialog`.
void Click(QWidget& dialog, int id);

// Lets LoadTimer fire and the load run. False when the timer does not fire within a few
// seconds.
bool WaitForLoad(ui::ReportDialog& window);

// The window title of a report window with that caption on the register folder `folder` (or
// Tapescope's journal file named `folder`).
QString WindowTitle(const QString& caption, const std::filesystem::path& folder);

// Column `column` of every row of the window's list, as screen text.
std::vector<QString> ListTexts(const ui::ReportDialog& window, int column = 0);

}  // namespace ecr::test
