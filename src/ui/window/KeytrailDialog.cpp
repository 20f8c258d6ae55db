#include "ui/window/KeytrailDialog.h"

#include "keylog/Keytrail.h"
#include "viewer/ControlIds.h"

namespace ecr::ui {

KeytrailDialog::KeytrailDialog(WindowServices services)
    : ReportDialog(Program::Keytrail, std::move(services)) {
    OnClickedOutput(KeytrailWindowIds::kPrint, &OutputHooks::print);
}

bool KeytrailDialog::InitialiseProgram() {
    CommandLineOptions options = ScanCommandLine();
    if (!ChooseStartFolder(options)) {
        return false;
    }
    report_.SetInputs(keylog::ReadRecordSizes(), LanguageIndex());
    List().SetUpColumns();
    ShowWindowCaptions();
    StartLoadTimer();
    return true;
}

void KeytrailDialog::OpenAnother() {
    if (const std::optional<std::string> folder = ChooseRegisterFolder()) {
        EnterChosenFolder(*folder);
        report_.SetInputs(keylog::ReadRecordSizes(), LanguageIndex());
        RestartLoad();
    }
}

std::string KeytrailDialog::LoadedFileName() const {
    return keylog::KeyTrailFileName();
}

}  // namespace ecr::ui
