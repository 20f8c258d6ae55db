#include "ui/ReportDialog.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <new>
#include <utility>

#include "platform/Cp1252.h"
#include "platform/Format.h"
#include "shell/ApplyCommandLine.h"
#include "shell/ControlIds.h"
#include "shell/DesktopLanguage.h"
#include "ui/AboutDialog.h"
#include "ui/ListComforts.h"
#include "ui/ProgramIcon.h"
#include "ui/ProgramInfo.h"
#include "ui/QtText.h"
#include "ui/QtTranslations.h"
#include "ui/Templates.h"

namespace ecr::ui {

ReportDialog::ReportDialog(Program program, WindowServices services)
    : TemplateDialog(ReportTemplate(program), nullptr),
      program_(program),
      services_(std::move(services)),
      list_(ControlAs<ReportListCtrl>(ReportWindowIds::kList)),
      work_(new WorkProgress(*list_, *this)) {
    setWindowIcon(ProgramIcon(program));
    loadTimer_.setSingleShot(true);
    loadTimer_.setInterval(InfoFor(program).loadDelayMs);
    connect(&loadTimer_, &QTimer::timeout, this, &ReportDialog::LoadReport);
    OnClicked(ReportWindowIds::kOk, [this] { accept(); });
    OnClicked(ReportWindowIds::kCancel, [this] { reject(); });
    new ListComforts(*this, *list_);  // a child of the window
}

bool ReportDialog::Initialise() {
    if (initialised_) {
        return true;
    }
    initialised_ = true;
    return InitialiseProgram();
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
    EnterFolder(options);
    if (options.folder && program_ != Program::Keytrail) {
        settings_.folder = *options.folder;  // kept even where it cannot be entered
    }
    return options;
}

void ReportDialog::ShowAbout() {
    AboutDialog about(program_, this);
    about.exec();
}

void ReportDialog::StartLoadTimer() {
    loadTimer_.start();
}

void ReportDialog::LoadReport() {
    // CurrentReport is asked when the load runs, not when the timer starts, so inputs changed in
    // between count.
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
            full = true;  // the rows before stay
        }
    });
    loading_ = false;
    if (superseded_) {
        return;  // the list was cleared for the load that follows
    }
    list_->Model().Load([&lines](LineStore& shown) { shown = std::move(lines); });
    if (!Lines().Caption().empty()) {
        setWindowTitle(FromCp1252(Lines().Caption()));
    }
    if (list_->IsNumbered()) {
        list_->SelectFirstRow();
    }
    if (full) {
        Messages().ShowMessage(
            Format("%s holds more rows than the window can keep: the first %zu are shown.",
                   Utf8ToCp1252(LoadedFileName()).c_str(), Lines().Count()));
    }
}

// Running() is also true for an export, so loading_ decides: an export refuses the restart, a load
// is marked and cancelled. If the timer fires before the cancelled load has returned, RunLoad
// starts it again.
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

// An id the template does not hold is passed over.
void ReportDialog::OnClicked(int id, std::function<void()> command) {
    if (auto* button = ControlAs<QAbstractButton>(id)) {
        connect(button, &QAbstractButton::clicked, this,
                [command = std::move(command)] { command(); });
    }
}

void ReportDialog::OnClickedOutput(int id, OutputCommand OutputHooks::*hook) {
    OnClicked(id, [this, hook] {
        if (const OutputCommand& command = services_.outputs.*hook) {
            command(*this);
        }
    });
}

void ReportDialog::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    QAction* about = menu.addAction(FromUtf8(InfoFor(program_).aboutCommand));
    connect(about, &QAction::triggered, this, &ReportDialog::ShowAbout);
    menu.exec(event->globalPos());
}

void ReportDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        ShowAbout();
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
    TemplateDialog::done(result);
}

}  // namespace ecr::ui
