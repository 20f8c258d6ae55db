#pragma once
// The window of Hourgrid and Shelfcount: a report built from the files chosen in the embedded
// file-association dialog, shown under its caption, rebuilt after OK in either dialog. Both
// dialogs keep their values in the program's profile. Where the profile remembers no files, the
// dialog offers the register folder's usual ones (UsualFiles.h); another folder opened offers
// its own, and becomes the register folder with OK.
#include "ui/dialogs/FileAssociateDialog.h"
#include "ui/dialogs/SettingsDialog.h"
#include "ui/window/ReportDialog.h"
#include "viewer/DisplaySettings.h"
#include "viewer/FileAssociateSettings.h"

namespace ecr::ui {

class AssociatedReportDialog : public ReportDialog {
    Q_OBJECT

  public:
    AssociatedReportDialog(Program program, WindowServices services);

    FileAssociateDialog& FileAssociate() { return fileAssociate_; }
    SettingsDialog& SettingsBox() { return settingsBox_; }

  protected:
    // The working folder's option files, read once the command line has made it current;
    // false when the report cannot be built from this folder (no file association at start).
    virtual bool ReadFolderOptions() = 0;
    // After OK in the file-association dialog, before the build: the options that come with the
    // chosen report's own folder. None by default.
    virtual void ReadReportFolderOptions() {}

    DisplaySettings& Display() { return display_; }

  private:
    bool InitialiseProgram() override;
    std::string LoadedFileName() const override;
    void OpenAnother() override;
    void TakeSettings();
    // The files the file-association dialog was confirmed with, and what comes with them.
    void TakeChosenFiles();
    void OnFileAssociate();
    void OnSettings();

    FileAssociateSettings files_;
    DisplaySettings display_;
    FileAssociateDialog fileAssociate_;
    SettingsDialog settingsBox_;
};

}  // namespace ecr::ui
