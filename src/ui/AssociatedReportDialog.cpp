#include "ui/AssociatedReportDialog.h"

#include "platform/IniProfile.h"
#include "shell/ApplyCommandLine.h"
#include "shell/Captions.h"
#include "shell/ControlIds.h"
#include "shell/SettingsForReport.h"
#include "ui/ProgramInfo.h"

namespace ecr::ui {
namespace {

IniProfile ProfileOf(Program program) {
    return IniProfile(ProfilePathFor(InfoFor(program).name));
}

}  // namespace

// The dialogs are handed files_ and display_, which must therefore stay declared before them in
// the class, as members are constructed in that order.
AssociatedReportDialog::AssociatedReportDialog(Program program, WindowServices services)
    : ReportDialog(program, std::move(services)),
      files_(program, ProfileOf(program)),
      display_(program, ProfileOf(program)),
      fileAssociate_(program, files_, Files(), this),
      settingsBox_(program, display_, this) {
    TakeSettings();
    using Ids = AssociatedReportWindowIds;
    OnClicked(Ids::kFileAssociate, [this] { OnFileAssociate(); });
    OnClicked(Ids::kSettings, [this] { OnSettings(); });
    OnClickedOutput(Ids::kPrint, &OutputHooks::print);
    OnClickedOutput(Ids::kExportText, &OutputHooks::exportText);
    OnClickedOutput(Ids::kExportSheet, &OutputHooks::exportSheet);
    OnClickedOutput(Ids::kViewSheet, &OutputHooks::viewSheet);
}

void AssociatedReportDialog::TakeSettings() {
    settings_ = SettingsForReport(files_, display_);
}

// The settings are taken twice: first so that ReadReportFolderOptions finds the newly chosen files
// in them, then again to pick up what it changed in display_.
void AssociatedReportDialog::TakeChosenFiles() {
    TakeSettings();
    ReadReportFolderOptions();
    TakeSettings();
}

bool AssociatedReportDialog::InitialiseProgram() {
    ApplyCommandLine(ScanCommandLine(), files_, display_);
    TakeSettings();
    const bool folderReadable = ReadFolderOptions();
    TakeSettings();
    List().SetUpColumns();
    ApplyCaptions(ReportWindowCaptions(ProgramId(), LanguageIndex()));
    if (folderReadable && fileAssociate_.exec() == QDialog::Accepted) {
        TakeChosenFiles();
        StartLoadTimer();
    }
    return true;
}

void AssociatedReportDialog::OnFileAssociate() {
    if (fileAssociate_.exec() == QDialog::Accepted) {
        TakeChosenFiles();
        LoadReport();
    }
}

void AssociatedReportDialog::OnSettings() {
    if (settingsBox_.exec() == QDialog::Accepted) {
        TakeSettings();
        LoadReport();
    }
}

}  // namespace ecr::ui
