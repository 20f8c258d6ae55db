#include "ui/TapescopeDialog.h"

#include <QCheckBox>
#include <QFile>

#include "shell/Captions.h"
#include "shell/ControlIds.h"
#include "ui/FileDrop.h"
#include "ui/FileFilter.h"
#include "ui/QtText.h"

namespace ecr::ui {
TapescopeDialog::TapescopeDialog(WindowServices services)
    : ReportDialog(Program::Tapescope, std::move(services)) {
    OnClickedOutput(JournalWindowIds::kPrint, &OutputHooks::print);
    OnClickedOutput(JournalWindowIds::kExportText, &OutputHooks::exportText);
    OnClickedOutput(JournalWindowIds::kExportSheet, &OutputHooks::exportSheet);
    OnClickedOutput(JournalWindowIds::kViewSheet, &OutputHooks::viewSheet);
    for (const int box : JournalWindowIds::kFilterBoxes) {
        if (box == JournalWindowIds::kCheckAll) {
            OnClicked(box, [this] { OnCheckAll(); });
        } else {
            OnClicked(box, [this] { ReloadJournal(); });
        }
    }
    // A journal dropped onto the window takes the place of the one chosen at start; the drop
    // takes what the open dialog's journal filter lists.
    new FileDrop(*this, FirstFilterPatterns(FromUtf8(report_.Filters().open)),
                 [this](const QString& path) {
                     JournalState().filePath = QFile::encodeName(path).toStdString();
                     ReloadJournal();
                 });
}

bool TapescopeDialog::InitialiseProgram() {
    ScanCommandLine();
    JournalState().languageIndex = LanguageIndex();
    const std::optional<std::string> chosen =
        Files().ChooseFileToOpen(this, FromUtf8(report_.Filters().open), std::string());
    if (!chosen) {
        Messages().ShowMessage("FILE OPEN ERROR!");
        return false;
    }
    JournalState().filePath = *chosen;
    List().SetUpColumns();
    ApplyCaptions(ReportWindowCaptions(Program::Tapescope, LanguageIndex()));
    ShowBoxes(journal::FilterBoxes{});
    StartLoadTimer();
    return true;
}

journal::FilterBoxes TapescopeDialog::Boxes() const {
    journal::FilterBoxes boxes;
    for (const int id : JournalWindowIds::kFilterBoxes) {
        const auto* box = ControlAs<QCheckBox>(id);
        // A box the window lacks counts as unticked.
        journal::SetBoxTicked(boxes, id, box != nullptr && box->isChecked());
    }
    return boxes;
}

void TapescopeDialog::ShowBoxes(const journal::FilterBoxes& boxes) {
    for (const int id : JournalWindowIds::kFilterBoxes) {
        if (auto* box = ControlAs<QCheckBox>(id)) {
            box->setChecked(journal::IsBoxTicked(boxes, id));
        }
    }
}

void TapescopeDialog::OnCheckAll() {
    journal::FilterBoxes boxes = Boxes();
    journal::OnCheckAll(boxes);
    // The widgets must show the changed set before the reload, which reads them again.
    ShowBoxes(boxes);
    ReloadJournal();
}

void TapescopeDialog::ReloadJournal() {
    List().Model().Clear();
    StartLoadTimer();
}

Report& TapescopeDialog::CurrentReport() {
    report_.SetTypes(Boxes().types);
    return report_;
}

}  // namespace ecr::ui
