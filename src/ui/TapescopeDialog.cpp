#include "ui/TapescopeDialog.h"

#include <QCheckBox>
#include <QFile>
#include <filesystem>
#include <utility>

#include "journal/JournalLoad.h"
#include "shell/Captions.h"
#include "ui/FileDrop.h"
#include "ui/FileFilter.h"
#include "ui/QtText.h"

namespace ecr::ui {
namespace {

constexpr char kJournalFilter[] =
    "EJ Report(ej_*.rep)|ej_*.*|All Report(*.re?, *.frt)|*.re?; *.frt|All file|*.*||";

}  // namespace

TapescopeDialog::TapescopeDialog(WindowServices services)
    : ReportDialog(Program::Tapescope, std::move(services)) {
    OnClickedOutput(4, &OutputHooks::print);
    OnClickedOutput(5, &OutputHooks::exportText);
    OnClickedOutput(1020, &OutputHooks::exportSheet);
    OnClickedOutput(1019, &OutputHooks::viewSheet);
    for (const int box : journal::kFilterBoxIds) {
        if (box == journal::kCheckAllBoxId) {
            OnClicked(box, [this] { OnCheckAll(); });
        } else {
            OnClicked(box, [this] { ReloadJournal(); });
        }
    }
    // A journal dropped onto the window takes the place of the one chosen at start; the drop
    // takes what the open dialog's journal filter lists.
    new FileDrop(*this, FirstFilterPatterns(FromUtf8(kJournalFilter)), [this](const QString& path) {
        const std::string previous =
            std::exchange(state_.filePath, QFile::encodeName(path).toStdString());
        if (!RestartLoad()) {
            state_.filePath = previous;  // an export of the journal runs
        }
    });
}

bool TapescopeDialog::InitialiseProgram() {
    ScanCommandLine();
    state_.languageIndex = LanguageIndex();
    const std::optional<std::string> chosen =
        Files().ChooseFileToOpen(this, FromUtf8(kJournalFilter), std::string());
    if (!chosen) {
        Messages().ShowMessage("FILE OPEN ERROR!");
        return false;
    }
    state_.filePath = *chosen;
    List().SetUpColumns();
    ApplyCaptions(ReportWindowCaptions(Program::Tapescope, LanguageIndex()));
    ShowBoxes(journal::FilterBoxes{});
    StartLoadTimer();
    return true;
}

journal::FilterBoxes TapescopeDialog::Boxes() const {
    journal::FilterBoxes boxes;
    for (const int id : journal::kFilterBoxIds) {
        const auto* box = ControlAs<QCheckBox>(id);
        journal::SetBoxTicked(boxes, id, box != nullptr && box->isChecked());
    }
    return boxes;
}

void TapescopeDialog::ShowBoxes(const journal::FilterBoxes& boxes) {
    for (const int id : journal::kFilterBoxIds) {
        if (auto* box = ControlAs<QCheckBox>(id)) {
            box->setChecked(journal::IsBoxTicked(boxes, id));
        }
    }
}

void TapescopeDialog::OnCheckAll() {
    journal::FilterBoxes boxes = Boxes();
    journal::OnCheckAll(boxes);
    ShowBoxes(boxes);
    ReloadJournal();
}

void TapescopeDialog::ReloadJournal() {
    RestartLoad();
}

void TapescopeDialog::Load(LineStore& lines, const Progress& progress) {
    journal::LoadJournal(state_, Boxes().types, lines, progress);
}

std::string TapescopeDialog::LoadedFileName() const {
    return std::filesystem::path(state_.filePath).filename().string();
}

}  // namespace ecr::ui
