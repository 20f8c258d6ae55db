#include "ui/KeytrailDialog.h"

#include "shell/Captions.h"
#include "shell/ControlIds.h"

namespace ecr::ui {

KeytrailDialog::KeytrailDialog(WindowServices services)
    : ReportDialog(Program::Keytrail, std::move(services)) {
    OnClickedOutput(KeytrailWindowIds::kPrint, &OutputHooks::print);
}

bool KeytrailDialog::InitialiseProgram() {
    ScanCommandLine();
    report_.SetInputs(keylog::ReadRecordSizes(), LanguageIndex());
    List().SetUpColumns();
    ApplyCaptions(ReportWindowCaptions(Program::Keytrail, LanguageIndex()));
    StartLoadTimer();
    return true;
}

}  // namespace ecr::ui
