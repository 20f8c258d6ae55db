#include "UiTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QTimer>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "platform/Utf8Path.h"
#include "ui/window/PathText.h"

namespace ecr::test {

void EnsureApplication() {
    if (QApplication::instance() != nullptr) {
        return;
    }
#ifdef ECR_TEST_FONT_FOLDER
    // Qt's offscreen windows on Windows draw with the fonts of one folder, and the windows ask
    // for the faces of Windows: Liberation's stand in, with the same metrics.
    if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR")) {
        qputenv("QT_QPA_FONTDIR", ECR_TEST_FONT_FOLDER);
    }
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
#endif
    // The platform given as an argument: Wine hands a program no variable QT_QPA_PLATFORM.
    static int argc = 3;
    static char name[] = "test_ui";
    static char option[] = "-platform";
    static char platform[] = "offscreen";
    static char* argv[] = {name, option, platform, nullptr};
    new QApplication(argc, argv);
}

namespace {

std::optional<std::string> NextAnswer(std::deque<std::string>& answers) {
    if (answers.empty()) {
        return std::nullopt;
    }
    std::string answer = std::move(answers.front());
    answers.pop_front();
    return answer;
}

}  // namespace

std::optional<std::string> ScriptedFileChooser::ChooseFileToOpen(QWidget*, const QString& filter,
                                                                 const std::string& folder) {
    // Recorded before the answer is taken, so cancelled dialogs are counted too.
    requests_.push_back({filter, folder});
    return NextAnswer(answers_);
}

std::optional<std::string> ScriptedFileChooser::ChooseFolder(QWidget*, const QString& title,
                                                             const std::string& folder) {
    folderRequests_.push_back(folder);
    folderTitles_.push_back(title);
    return NextAnswer(folderAnswers_);
}

WindowEnvironment::WindowEnvironment() : previousDirectory_(std::filesystem::current_path()) {
    EnsureApplication();
}

WindowEnvironment::~WindowEnvironment() {
    std::filesystem::current_path(previousDirectory_);
}

std::string WindowEnvironment::Profile(const std::string& program) const {
    std::ifstream in(config_.File(program + ".INI"));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

ModalScript::ModalScript(std::vector<Action> actions)
    : actions_(std::move(actions)), poll_(new QTimer()) {
    poll_->setInterval(5);
    QObject::connect(poll_, &QTimer::timeout, [this] { Poll(); });
    poll_->start();
}

// Deleting the timer also ends its connection, whose lambda holds this object's address.
ModalScript::~ModalScript() {
    delete poll_;
}

void ModalScript::Poll() {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // The same dialog is seen again on each 5 ms tick while it stays open; its action must run
    // once.
    if (dialog == current_) {
        return;
    }
    // Set before the action runs, because an action that processes events lets Poll run again
    // inside it.
    current_ = dialog;
    if (dialog == nullptr) {
        return;
    }
    const std::size_t index = static_cast<std::size_t>(opened_++);
    if (index < actions_.size()) {
        actions_[index](*dialog);
    } else {
        dialog->reject();
    }
}

// Finds the button by object name, which is the id in decimal. An id without a button does
// nothing, so a wrong id shows up only in the checks that follow.
void Click(QWidget& dialog, int id) {
    auto* button = dialog.findChild<QAbstractButton*>(QString::number(id));
    if (button != nullptr) {
        button->click();
    }
}

// Returns true at once when no load is pending. Otherwise it processes events until the timer is
// no longer active, giving up after 5 seconds.
bool WaitForLoad(ui::ReportDialog& window) {
    QElapsedTimer elapsed;
    elapsed.start();
    while (window.LoadTimer().isActive() && elapsed.elapsed() < 5000) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return !window.LoadTimer().isActive();
}

QString WindowTitle(const QString& caption, const std::filesystem::path& folder) {
    return caption + QStringLiteral(" - ") + ui::PathText(Utf8FromPath(folder));
}

std::vector<QString> ListTexts(const ui::ReportDialog& window, int column) {
    const ui::ReportListModel& model = window.List().Model();
    std::vector<QString> texts;
    for (int row = 0; row < model.rowCount(); ++row) {
        texts.push_back(model.data(model.index(row, column), Qt::DisplayRole).toString());
    }
    return texts;
}

}  // namespace ecr::test
