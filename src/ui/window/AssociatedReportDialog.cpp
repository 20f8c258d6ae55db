#include "ui/window/AssociatedReportDialog.h"

#include "platform/IniProfile.h"
#include "ui/app/ProgramInfo.h"
#include "viewer/ApplyCommandLine.h"
#include "viewer/Captions.h"
#include "viewer/ControlIds.h"
#include "viewer/SettingsForReport.h"

namespace ecr::ui {
namespace {

IniProfile ProfileOf(Program program) {
    return IniProfile(ProfilePathFor(ProgramName(program)));
}

}  // namespace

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

void AssociatedReportDialog::TakeChosenFiles() {
    TakeSettings();
    ReadReportFolderOptions();
    TakeSettings();
}

bool AssociatedReportDialog::InitialiseProgram() {
    const bool remembersFiles = !(files_.Remembered() == AssociatedFiles{});
    CommandLineOptions options = ScanCommandLine();
    if (!ChooseStartFolder(options)) {
        return false;
    }
    ApplyCommandLine(options, files_, display_);
    if (!remembersFiles) {
        files_.Propose(InfoFor(ProgramId()).usualFiles(RegisterFolder()), true);
    }
    TakeSettings();
    const bool folderReadable = ReadFolderOptions();
    TakeSettings();
    List().SetUpColumns();
    ShowWindowCaptions();
    if (folderReadable && fileAssociate_.exec() == QDialog::Accepted) {
        TakeChosenFiles();
        StartLoadTimer();
    }
    return true;
}

std::string AssociatedReportDialog::LoadedFileName() const {
    return settings_.reportName;
}

void AssociatedReportDialog::OnFileAssociate() {
    if (fileAssociate_.exec() == QDialog::Accepted) {
        TakeChosenFiles();
        LoadReport();
    }
}

void AssociatedReportDialog::OpenAnother() {
    const std::optional<std::string> folder = ChooseRegisterFolder();
    if (!folder) {
        return;
    }
    // The folder's own files in the dialog; Cancel keeps the folder and the files as they were.
    const std::string previous = files_.Folder();
    files_.SetFolder(*folder);
    files_.Propose(InfoFor(ProgramId()).usualFiles(*folder), false);
    if (fileAssociate_.exec() != QDialog::Accepted) {
        files_.SetFolder(previous);
        return;
    }
    EnterChosenFolder(*folder);
    TakeChosenFiles();
    LoadReport();
}

void AssociatedReportDialog::OnSettings() {
    if (settingsBox_.exec() == QDialog::Accepted) {
        TakeSettings();
        LoadReport();
    }
}

}  // namespace ecr::ui
