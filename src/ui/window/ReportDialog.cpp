#include "ui/window/ReportDialog.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <filesystem>
#include <new>
#include <utility>

#include "output/InputGate.h"
#include "platform/Cp1252.h"
#include "platform/Format.h"
#include "platform/IniProfile.h"
#include "platform/Utf8Path.h"
#include "ui/app/ProgramIcon.h"
#include "ui/app/ProgramInfo.h"
#include "ui/app/QtTranslations.h"
#include "ui/dialogs/AboutDialog.h"
#include "ui/dialogs/Templates.h"
#include "ui/window/AccessibleDescriptions.h"
#include "ui/window/ListCopy.h"
#include "ui/window/PathText.h"
#include "ui/window/QtText.h"
#include "ui/window/WindowPlacement.h"
#include "viewer/ApplyCommandLine.h"
#include "viewer/ControlIds.h"
#include "viewer/DesktopLanguage.h"
#include "viewer/LastFolder.h"
#include "viewer/MenuTexts.h"
#include "viewer/ProgramTraits.h"

namespace ecr::ui {

ReportDialog::ReportDialog(Program program, WindowServices services)
    : TemplateDialog(ReportTemplate(program), nullptr),
      program_(program),
      services_(std::move(services)),
      list_(ControlAs<ReportListCtrl>(ReportWindowIds::kList)),
      work_(new WorkProgress(*list_, *this)),
      status_(new StatusLine(*list_, *this)),
      comforts_(new ListComforts(*this, *list_)),  // a child of the window
      caption_(windowTitle()) {
    setWindowIcon(ProgramIcon(program));
    loadTimer_.setSingleShot(true);
    loadTimer_.setInterval(InfoFor(program).loadDelayMs);
    connect(&loadTimer_, &QTimer::timeout, this, &ReportDialog::LoadReport);
    OnClicked(ReportWindowIds::kOk, [this] { accept(); });
    OnClicked(ReportWindowIds::kCancel, [this] { reject(); });
}

bool ReportDialog::Initialise() {
    if (initialised_) {
        return true;
    }
    initialised_ = true;
    PlaceOnScreen();
    const bool run = InitialiseProgram();
    DescribeReportWindow(*this, LanguageIndex());
    return run;
}

std::string ReportDialog::ProfilePath() const {
    return ProfilePathFor(ProgramName(program_));
}

void ReportDialog::PlaceOnScreen() {
    const std::optional<WindowPlacement> remembered =
        ReadWindowPlacement(IniProfile(ProfilePath()));
    QScreen* screen =
        remembered ? QGuiApplication::screenAt(remembered->geometry.center()) : nullptr;
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen == nullptr) {
        return;
    }
    const QRect area = screen->availableGeometry();
    // The window manager's frame is not known before the window shows: a title bar and a border
    // of the style's sizes stand for it.
    const int border = style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const QMargins frame(border, style()->pixelMetric(QStyle::PM_TitleBarHeight) + border, border,
                         border);
    if (remembered) {
        setGeometry(FitIntoArea(remembered->geometry, frame, area));
        if (remembered->maximised) {
            setWindowState(windowState() | Qt::WindowMaximized);
        }
        return;
    }
    const QRect fitted = FitIntoArea(QRect(QPoint(), TemplateSize()), frame, area);
    if (fitted.size() != TemplateSize()) {
        // Smaller than its template on this screen: in the middle of it, where the window
        // manager might put the title bar off the screen.
        QRect centred(QPoint(), fitted.size());
        centred.moveCenter(area.center());
        setGeometry(FitIntoArea(centred, frame, area));
    }
}

void ReportDialog::RememberPlacement() const {
    IniProfile profile(ProfilePath());
    if (SetWindowPlacement(profile, {normalGeometry(), isMaximized()})) {
        profile.Save();
    }
}

void ReportDialog::Run() {
    if (Initialise()) {
        exec();
    }
}

CommandLineOptions ReportDialog::ScanCommandLine() {
    CommandLineOptions options = ecr::ScanCommandLine(program_, services_.commandLine);
    if (!NamesLanguage(services_.commandLine)) {
        options.languageIndex = DesktopLanguage();
    }
    settings_.languageIndex = options.languageIndex;
    UseQtTranslations(options.languageIndex);
    comforts_->Find().SetLanguage(options.languageIndex);
    work_->SetLanguage(options.languageIndex);
    if (options.folder) {
        EnterRegisterFolder(*options.folder);
    }
    return options;
}

bool ReportDialog::ChooseStartFolder(CommandLineOptions& options) {
    if (options.folder) {
        return true;
    }
    options.folder =
        Files().ChooseFolder(this, Text(MenuText::FolderDialogTitle), LastFolder(program_));
    if (!options.folder) {
        return false;
    }
    EnterChosenFolder(*options.folder);
    return true;
}

void ReportDialog::EnterChosenFolder(const std::string& folder) {
    EnterRegisterFolder(folder);
    // A profile that cannot be written leaves the next start in the folder it remembers.
    static_cast<void>(RememberFolder(program_, registerFolder_));
}

std::optional<std::string> ReportDialog::ChooseRegisterFolder() {
    return Files().ChooseFolder(this, Text(MenuText::FolderDialogTitle), registerFolder_);
}

QString ReportDialog::Text(MenuText text) const {
    return FromCp1252(MenuTextFor(text, LanguageIndex()));
}

QString ReportDialog::CommandText(ProgramMenuText text) const {
    return FromCp1252(ProgramMenuTextFor(text, LanguageIndex()));
}

void ReportDialog::EnterRegisterFolder(const std::string& folder) {
    std::error_code failed;
    const std::filesystem::path absolute = std::filesystem::absolute(PathFromUtf8(folder), failed);
    registerFolder_ = failed ? folder : Utf8FromPath(absolute.lexically_normal());
    // No export or print to a file lands on a register file of the folder, read yet or not.
    InstallInputGate({{registerFolder_}, {}});
    CommandLineOptions entered;
    entered.folder = folder;
    EnterFolder(entered);
    if (TraitsOf(program_).keepsFolder) {
        settings_.folder = folder;  // kept even where it cannot be entered
    }
    SetTitleTail(PathText(registerFolder_));
}

void ReportDialog::SetTitleTail(const QString& tail) {
    titleTail_ = tail;
    ShowTitle();
}

void ReportDialog::ShowWindowCaptions() {
    const WindowCaptions captions = ReportWindowCaptions(program_, LanguageIndex());
    ApplyCaptions(captions);
    if (captions.title) {
        caption_ = FromCp1252(*captions.title);
    }
    ShowTitle();
}

void ReportDialog::ShowTitle() {
    setWindowTitle(titleTail_.isEmpty() ? caption_ : caption_ + QStringLiteral(" - ") + titleTail_);
}

void ReportDialog::ShowAbout() {
    AboutDialog about(program_, this);
    about.exec();
}

void ReportDialog::ShowConfirmation(Confirmation confirmation, const QString& subject) {
    status_->Show(confirmation, LanguageIndex(), subject);
}

void ReportDialog::StartLoadTimer() {
    loadTimer_.start();
}

void ReportDialog::LoadReport() {
    RunLoad([this](LineStore& lines, const Progress& progress) {
        // The list shows what the build made, also when it stopped early; the report has shown
        // its message then.
        static_cast<void>(CurrentReport().Build(lines, Messages(), progress));
    });
}

void ReportDialog::RunLoad(const std::function<void(LineStore&, const Progress&)>& load) {
    if (work_->Running()) {
        loadTimer_.start();
        return;
    }
    LineStore lines = list_->Model().TakeLines();
    lines.SetLimits(list_->Model().Limits());
    bool full = false;
    loading_ = true;
    superseded_ = false;
    work_->Run(WorkProgress::Kind::Load, [&](const Progress& progress) {
        try {
            load(lines, progress);
        } catch (const std::bad_alloc&) {
            full = true;  // a row the memory cannot hold: the rows before stay
        }
    });
    full = full || lines.Refused();
    loading_ = false;
    if (superseded_) {
        return;  // the list was cleared for the load that follows
    }
    list_->Model().Load([&lines](LineStore& shown) { shown = std::move(lines); });
    if (!Lines().Caption().empty()) {
        caption_ = FromCp1252(Lines().Caption());
        ShowTitle();
    }
    if (list_->IsNumbered()) {
        const std::optional<int> kept = RowToKeepInView();
        if (kept && *kept < list_->Model().rowCount()) {
            list_->ShowRowAtTop(*kept);
        } else {
            list_->SelectFirstRow();
        }
    }
    if (full) {
        Messages().ShowMessage(
            Format("%s holds more rows than the window can keep: the first %zu are shown.",
                   Utf8ToCp1252(LoadedFileName()).c_str(), Lines().Count()));
    }
}

bool ReportDialog::RestartLoad() {
    if (work_->Running() && !loading_) {
        return false;
    }
    if (loading_) {
        superseded_ = true;
        work_->Cancel();
    }
    list_->Model().Clear();
    StartLoadTimer();
    return true;
}

bool ReportDialog::RunExport(const std::function<void(const Progress&)>& work) {
    return work_->Run(WorkProgress::Kind::Export, work);
}

void ReportDialog::OnClicked(int id, std::function<void()> command) {
    if (auto* button = ControlAs<QAbstractButton>(id)) {
        connect(button, &QAbstractButton::clicked, this,
                [command = std::move(command)] { command(); });
    }
}

void ReportDialog::OnClickedOutput(int id, OutputCommand OutputHooks::*hook) {
    outputButtons_.push_back({id, hook});
    OnClicked(id, [this, hook] { RunOutput(hook); });
}

void ReportDialog::RunOutput(OutputCommand OutputHooks::*hook) {
    if (const OutputCommand& command = services_.outputs.*hook) {
        command(*this);
    }
}

void ReportDialog::ClickPrint() {
    for (const OutputButton& button : outputButtons_) {
        if (button.hook == &OutputHooks::print) {
            ControlAs<QAbstractButton>(button.id)->click();  // nothing while it is disabled
        }
    }
}

void ReportDialog::OpenFolder() {
    if (!work_->Running()) {
        OpenAnother();
    }
}

std::unique_ptr<QMenu> ReportDialog::MakeContextMenu() {
    auto menu = std::make_unique<QMenu>(this);
    auto add = [this, &menu](const QString& text, QKeySequence key, auto command) {
        QAction* action = menu->addAction(text);
        action->setShortcut(key);
        connect(action, &QAction::triggered, this, command);
    };
    add(Text(MenuText::Copy), QKeySequence::Copy, [this] { CopySelectedLines(*list_); });
    add(Text(MenuText::SelectAll), QKeySequence::SelectAll, [this] { list_->selectAll(); });
    add(Text(MenuText::Find), QKeySequence::Find, [this] { comforts_->Find().Open(); });
    menu->addSeparator();
    // The output commands as their buttons run them: not while a load or an export runs.
    for (const OutputButton& button : outputButtons_) {
        auto* control = ControlAs<QAbstractButton>(button.id);
        const bool print = button.hook == &OutputHooks::print;
        add(ControlText(button.id), print ? QKeySequence(QKeySequence::Print) : QKeySequence(),
            [control] { control->click(); });
        menu->actions().back()->setEnabled(control->isEnabled());
    }
    menu->addSeparator();
    AddContextCommands(*menu);
    add(Text(TraitsOf(program_).opensJournal ? MenuText::OpenJournal : MenuText::OpenFolder),
        QKeySequence::Open, [this] { OpenFolder(); });
    add(FromUtf8(InfoFor(program_).aboutCommand), QKeySequence(Qt::Key_F1),
        [this] { ShowAbout(); });
    return menu;
}

void ReportDialog::contextMenuEvent(QContextMenuEvent* event) {
    MakeContextMenu()->exec(event->globalPos());
}

void ReportDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        ShowAbout();
        return;
    }
    if (event->matches(QKeySequence::Open)) {
        OpenFolder();
        return;
    }
    if (event->matches(QKeySequence::Print)) {
        ClickPrint();
        return;
    }
    if (event->key() == Qt::Key_Escape && work_->Running()) {
        work_->Cancel();  // rather than closing the window
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && event->modifiers() == Qt::NoModifier &&
        !qobject_cast<QPushButton*>(focusWidget())) {
        // Enter closes the window as the default command does, wherever the focus is.
        accept();
        return;
    }
    TemplateDialog::keyPressEvent(event);
}

void ReportDialog::done(int result) {
    work_->Cancel();
    if (isVisible()) {
        RememberPlacement();
    }
    TemplateDialog::done(result);
}

}  // namespace ecr::ui
