#pragma once
// The one window of every program (template 102): the report list and the command buttons. It
// initialises once before it shows (command line, list columns, captions, the program's own start
// steps), defers the first load to LoadTimer so that the window is on screen when it runs, and
// offers its commands in its context menu, each with its key. Its title is the report's caption
// followed by the register folder (Tapescope: the journal's name). A load or an export that takes
// longer than a moment shows its progress with a Cancel (WorkProgress.h); the window answers
// meanwhile. It opens where it was when it last closed (WindowPlacement.h), at first at its
// template's size, or smaller where the screen is, and remembers its place when it closes.
#include <QMenu>
#include <QTimer>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Program.h"
#include "core/Report.h"
#include "core/ReportSettings.h"
#include "core/UserMessages.h"
#include "ui/commands/OutputHooks.h"
#include "ui/dialogs/FileChooser.h"
#include "ui/dialogs/TemplateDialog.h"
#include "ui/window/ListComforts.h"
#include "ui/window/ReportListCtrl.h"
#include "ui/window/StatusLine.h"
#include "ui/window/WorkProgress.h"
#include "viewer/CommandLineScan.h"
#include "viewer/ConfirmationTexts.h"
#include "viewer/MenuTexts.h"
#include "viewer/ProgramMenuTexts.h"

namespace ecr::grouptime {
struct DayFigures;
}  // namespace ecr::grouptime

namespace ecr::ui {

// What a window takes from the program that runs it.
struct WindowServices {
    std::string commandLine;  // program path and arguments, joined with blanks
    FileChooser* files;
    UserMessages* messages;
    OutputHooks outputs;
    std::optional<std::string> fileArgument{};  // Tapescope: the journal the desktop named
};

class ReportDialog : public TemplateDialog {
    Q_OBJECT

  public:
    ReportDialog(Program program, WindowServices services);

    // The initialisation before the window shows. False when the window is to close at once
    // (the program then ends).
    bool Initialise();
    // Initialise, then the modal run until CLOSE, EXIT or Escape.
    void Run();

    Program ProgramId() const { return program_; }
    int LanguageIndex() const { return settings_.languageIndex; }
    // The files, switches, language and folder the report is built from.
    const ReportSettings& Settings() const { return settings_; }
    UserMessages& Messages() { return *services_.messages; }
    FileChooser& Files() { return *services_.files; }
    const std::optional<std::string>& FileArgument() const { return services_.fileArgument; }

    ReportListCtrl& List() { return *list_; }
    const ReportListCtrl& List() const { return *list_; }
    const LineStore& Lines() const { return list_->Model().Lines(); }

    // The window's report, with its inputs as the window shows them now.
    virtual Report& CurrentReport() = 0;
    // The name of the register file the load reads: for the message of a list that is full, and
    // the name the save dialogs offer.
    virtual std::string LoadedFileName() const = 0;

    // Single-shot, id 1 of the window; starting it while pending starts it afresh.
    QTimer& LoadTimer() { return loadTimer_; }
    // The progress bar of loads and exports.
    WorkProgress& Work() { return *work_; }

    // Whether print and the text export take the lines in the order the list shows them rather
    // than in the register's.
    virtual bool PrintsAsShown() const { return false; }
    // The figures of the day the report was last built for, where the window charts its day.
    virtual const grouptime::DayFigures* ChartedDay() const { return nullptr; }

    // Runs an export with the window's progress. False when it was cancelled.
    bool RunExport(const std::function<void(const Progress&)>& work);

    void ShowAbout();
    // Shows for a moment over the list's foot what a command did, in the window's language,
    // `subject` (a file, a printer) in place of its "%1".
    void ShowConfirmation(Confirmation confirmation, const QString& subject = QString());
    // Says over the list's foot that the suite shows one program at a time, where a start of
    // `asker` (a program's name; empty where it named none) brought this window to the front.
    void ShowOtherProgramAsked(const std::string& asker);

    // The context menu: Copy, Select all, Find (in the window's language), the window's output
    // commands as their buttons say, the program's own commands, Open folder (Tapescope: another
    // journal) and About, with their keys Ctrl+C, Ctrl+A, Ctrl+F, the outputs' Ctrl+P (print),
    // Ctrl+S (text), Ctrl+E (save the workbook) and Ctrl+Shift+E (view it), Ctrl+O and F1.
    std::unique_ptr<QMenu> MakeContextMenu();
    // Ctrl+O: another register folder (Tapescope: another journal), loaded once chosen. Nothing
    // while a load or an export runs.
    void OpenFolder();

    // The register folder of "-F" or of the folder dialog, as an absolute path; empty without
    // one.
    const std::string& RegisterFolder() const { return registerFolder_; }

  protected:
    // The program's start steps after the common ones; false ends the program.
    virtual bool InitialiseProgram() = 0;
    // OpenFolder's work in the program's window.
    virtual void OpenAnother() = 0;
    // After each load that ends: the row of a numbered list to show at the top of the list and
    // select, instead of selecting row 0. None by default.
    virtual std::optional<int> RowToKeepInView() { return std::nullopt; }

    void StartLoadTimer();
    // Builds CurrentReport() into the list as one load: what LoadTimer runs. Tapescope and
    // Keytrail show a list over the file instead (RunIndexedLoad).
    virtual void LoadReport();
    // Runs `load` as one load of the list, with the window's progress. A caption the load set
    // becomes the window title. Where the list
    // can keep no more rows (ReportListModel::Limits), it keeps those it has and says so; a
    // numbered list then has RowToKeepInView, or else its first row, selected. While
    // another load or an export runs, the load waits for LoadTimer again.
    // A load the user stopped leaves a lasting note over the list's foot, "stopped at line N",
    // which the title and every confirmation repeat until the next load.
    void RunLoad(const std::function<void(LineStore&, const Progress&)>& load);
    // As RunLoad, for a list over a file: `rows` shows at once and grows while `index` reads the
    // file on a worker thread (it touches nothing of the window); `index` is true where the list
    // could keep no more rows. `ended` runs on the window's thread once the index has ended, before
    // the row to keep in view is asked for. A list over a file keeps no more than MostRows rows.
    void RunIndexedLoad(std::shared_ptr<const LineSource> rows,
                        const std::function<bool(const Progress&)>& index,
                        const std::function<void()>& ended = {});
    std::size_t MostRows() const;
    // Clears the list and starts LoadTimer; a load that runs now stops and its rows are dropped.
    // False, and nothing done, while an export runs.
    bool RestartLoad();
    // Wires a button to a command, or to one of the output hooks.
    void OnClicked(int id, std::function<void()> command);
    void OnClickedOutput(int id, OutputCommand OutputHooks::*hook);
    // Runs one of the output hooks, where the program has it.
    void RunOutput(OutputCommand OutputHooks::*hook);
    // Scans the command line: the language (the desktop's without "-L"; Qt's own dialogs take it
    // too), and "-F" made the current folder (and, except in Keytrail, kept as `folder`). Returns
    // the scan for the program's own file options.
    CommandLineOptions ScanCommandLine();
    // Without "-F" in `options`: the register folder chosen in the folder dialog, which opens on
    // the one last used; it is then taken as "-F"'s is (kept in `options`) and remembered in the
    // profile. False when the dialog is cancelled.
    bool ChooseStartFolder(CommandLineOptions& options);
    // The folder dialog, opening on the register folder; nothing on Cancel.
    std::optional<std::string> ChooseRegisterFolder();
    // A folder the user chose: entered as below, and remembered in the profile for the next
    // start.
    void EnterChosenFolder(const std::string& folder);
    // `folder` made the current folder and the register folder, as "-F" makes it (a folder that
    // cannot be entered is kept all the same), and shown in the title.
    void EnterRegisterFolder(const std::string& folder);
    // What the title shows after the caption, in place of the register folder.
    void SetTitleTail(const QString& tail);
    // The window's texts in its language, the title's caption among them.
    void ShowWindowCaptions();
    // A text of the program's own commands, in the window's language.
    QString CommandText(ProgramMenuText text) const;

    // The program's own commands in the window's context menu, before Open folder and About.
    virtual void AddContextCommands(QMenu& menu) { static_cast<void>(menu); }

    void contextMenuEvent(QContextMenuEvent* event) override;
    // F1, Ctrl+O and the outputs' keys beside the template's keys. Enter closes nothing (a push
    // button with the focus answers it); Escape closes the window unless EscapeWithoutClosing.
    void keyPressEvent(QKeyEvent* event) override;
    // Closing the window stops the work that runs and writes the window's placement.
    void done(int result) override;

    ReportSettings settings_;

  private:
    struct OutputButton {
        int id;
        OutputCommand OutputHooks::*hook;
    };

    void ClickPrint();
    // Whether a load may start now; a load or an export that runs makes it wait for LoadTimer.
    bool BeginLoad();
    // The note of a stopped load ends: the list is loaded afresh.
    void ForgetStoppedLoad();
    // The end of a load that was not restarted: the caption it set, the row in view, the message
    // of a list that is full, and the note of one that was stopped.
    void EndLoad(bool full, bool stopped);
    // Clicks the output command's button whose key `event` is; false where it is none's.
    bool ClickOutputOfKey(const QKeyEvent& event);
    // What Escape does short of closing the window: it closes the find bar where it is open,
    // else stops the work that runs. True then, and where work has just ended (the Escape was
    // meant for it); false where Escape is to close the window.
    bool EscapeWithoutClosing();
    QString Text(MenuText text) const;
    void ShowTitle();
    // The program's profile, which holds the window's placement.
    std::string ProfilePath() const;
    void PlaceOnScreen();
    void RememberPlacement() const;

    Program program_;
    WindowServices services_;
    ReportListCtrl* list_;
    WorkProgress* work_;
    StatusLine* status_;
    ListComforts* comforts_;
    std::vector<OutputButton> outputButtons_;  // in the order the window wires them
    std::string registerFolder_;
    QString caption_;
    QString titleTail_;
    QString stoppedNote_;  // of the last load, where it was stopped
    QTimer loadTimer_;
    bool initialised_ = false;
    bool loading_ = false;
    bool superseded_ = false;  // the running load was restarted
};

}  // namespace ecr::ui
