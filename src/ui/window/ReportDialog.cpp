#include "ui/window/ReportDialog.h"

#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>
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
#include "viewer/LoadTexts.h"
#include "viewer/MenuTexts.h"
#include "viewer/ProgramTraits.h"

namespace ecr::ui {
namespace {

// How often a list over a file that is being indexed shows the rows it has gained.
constexpr qint64 kGrowthEveryMs = 100;

// The keys of the output commands: Ctrl+P prints, Ctrl+S saves the text, Ctrl+E saves the
// workbook and Ctrl+Shift+E opens it.
QKeySequence OutputKey(OutputCommand OutputHooks::*hook) {
    if (hook == &OutputHooks::print) {
        return QKeySequence::Print;
    }
    if (hook == &OutputHooks::exportText) {
        return QKeySequence::Save;
    }
    if (hook == &OutputHooks::exportSheet) {
        return QKeySequence(Qt::CTRL | Qt::Key_E);
    }
    if (hook == &OutputHooks::viewSheet) {
        return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E);
    }
    return {};
}

}  // namespace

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
    DescribeReportWindow(*this, program_, LanguageIndex());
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
    QString title = titleTail_.isEmpty() ? caption_ : caption_ + QStringLiteral(" - ") + titleTail_;
    if (!stoppedNote_.isEmpty()) {
        title += QStringLiteral(" - ") + stoppedNote_;
    }
    setWindowTitle(title);
}

void ReportDialog::ShowAbout() {
    AboutDialog about(program_, this);
    about.exec();
}

void ReportDialog::ShowConfirmation(Confirmation confirmation, const QString& subject) {
    status_->Show(confirmation, LanguageIndex(), subject);
}

void ReportDialog::ShowOtherProgramAsked(const std::string& asker) {
    const bool named = !asker.empty() && asker != ProgramName(program_);
    ShowConfirmation(named ? Confirmation::OtherProgramAsked : Confirmation::OneProgramAtATime,
                     QString::fromUtf8(asker.data(), static_cast<qsizetype>(asker.size())));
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

bool ReportDialog::BeginLoad() {
    if (work_->Running()) {
        loadTimer_.start();
        return false;
    }
    loading_ = true;
    superseded_ = false;
    ForgetStoppedLoad();
    return true;
}

void ReportDialog::ForgetStoppedLoad() {
    stoppedNote_.clear();
    status_->SetLasting({});
    ShowTitle();
}

void ReportDialog::RunLoad(const std::function<void(LineStore&, const Progress&)>& load) {
    if (!BeginLoad()) {
        return;
    }
    LineStore lines = list_->Model().TakeLines();
    lines.SetLimits(list_->Model().Limits());
    bool full = false;
    const bool stopped = !work_->Run(WorkProgress::Kind::Load, [&](const Progress& progress) {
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
    EndLoad(full, stopped);
}

std::size_t ReportDialog::MostRows() const {
    // The view's share of each row, and the index's bit or byte.
    const LineLimits& limits = list_->Model().Limits();
    return std::min(limits.rows, limits.bytes / (limits.bytesElsewhere + 1));
}

void ReportDialog::RunIndexedLoad(std::shared_ptr<const LineSource> rows,
                                  const std::function<bool(const Progress&)>& index,
                                  const std::function<void()>& ended) {
    if (!BeginLoad()) {
        return;
    }
    ReportListModel& model = list_->Model();
    model.ShowSource(rows);
    // The first rows show as soon as they are indexed, the rest now and then, with the count on
    // the status line.
    QElapsedTimer sinceGrowth;
    sinceGrowth.start();
    bool grown = false;
    const QMetaObject::Connection growing = connect(work_, &WorkProgress::Told, this, [&] {
        ReportListModel& shown = list_->Model();
        if (grown && sinceGrowth.elapsed() < kGrowthEveryMs) {
            return;
        }
        const std::size_t before = shown.Count();
        shown.Grow();
        grown = grown || shown.Count() > before;
        sinceGrowth.start();
        if (list_->IsNumbered() && !list_->currentIndex().isValid()) {
            list_->SelectFirstRow();
        }
        work_->ShowCount(FromCp1252(LoadTextFor(LoadText::LinesRead, LanguageIndex()))
                             .arg(static_cast<qulonglong>(shown.Count())));
    });
    bool full = false;
    const bool stopped = !work_->Run(
        WorkProgress::Kind::Load,
        [&](const Progress& progress) {
            try {
                full = index(progress);
            } catch (const std::bad_alloc&) {
                full = true;  // an index the memory cannot hold: the rows before stay
            }
        },
        WorkProgress::Thread::Worker);
    disconnect(growing);
    loading_ = false;
    if (superseded_) {
        return;  // the list was cleared for the load that follows
    }
    if (ended) {
        ended();
    }
    model.EndGrowing();
    // The row to keep in view, or the first, is selected as after a load that showed no row
    // before its end.
    list_->selectionModel()->clear();
    EndLoad(full, stopped);
}

void ReportDialog::EndLoad(bool full, bool stopped) {
    if (!Lines().Caption().empty()) {
        caption_ = FromCp1252(Lines().Caption());
    }
    const std::size_t count = list_->Model().Count();
    if (stopped && !full) {
        // The number of the last line shown where the list numbers them.
        const QString last = list_->IsNumbered() && count > 0
                                 ? FromCp1252(Lines().Text(count - 1, 0))
                                 : QString::number(count);
        stoppedNote_ = FromCp1252(LoadTextFor(LoadText::Stopped, LanguageIndex())).arg(last);
        status_->SetLasting(stoppedNote_);
    }
    ShowTitle();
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
                   Utf8ToCp1252(LoadedFileName()).c_str(), count));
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
    ForgetStoppedLoad();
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

bool ReportDialog::ClickOutputOfKey(const QKeyEvent& event) {
    const QKeySequence pressed(event.keyCombination());
    for (const OutputButton& button : outputButtons_) {
        if (OutputKey(button.hook) == pressed) {
            ControlAs<QAbstractButton>(button.id)->click();  // nothing while it is disabled
            return true;
        }
    }
    return false;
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
        add(ControlText(button.id), OutputKey(button.hook), [control] { control->click(); });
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
    if (ClickOutputOfKey(*event)) {
        return;
    }
    if (event->key() == Qt::Key_Escape && EscapeWithoutClosing()) {
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !qobject_cast<QPushButton*>(focusWidget())) {
        return;  // a push button with the focus answers Enter itself; nothing else closes
    }
    TemplateDialog::keyPressEvent(event);
}

bool ReportDialog::EscapeWithoutClosing() {
    FindBar& find = comforts_->Find();
    if (find.isVisible()) {
        find.Close();
        return true;
    }
    if (work_->Running()) {
        work_->Cancel();
        return true;
    }
    return work_->JustEnded();  // meant for the work that has just ended
}

void ReportDialog::done(int result) {
    work_->Cancel();
    if (isVisible()) {
        RememberPlacement();
    }
    TemplateDialog::done(result);
}

}  // namespace ecr::ui
