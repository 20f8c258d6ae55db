#include "ui/KeytrailDialog.h"

#include "keylog/Keytrail.h"
#include "shell/Captions.h"
#include "shell/ControlIds.h"

namespace ecr::ui {

KeytrailDialog::KeytrailDialog(WindowServices services)
    : ReportDialog(Program::Keytrail, std::move(services)) {
    OnClickedOutput(KeytrailWindowIds::kPrint, &OutputHooks::print);
}

bool KeytrailDialog::InitialiseProgram() {
    ScanCommandLine();
    recordSizes_ = keylog::ReadRecordSizes();
    List().SetUpColumns();
    ApplyCaptions(ReportWindowCaptions(Program::Keytrail, LanguageIndex()));
    StartLoadTimer();
    return true;
}

void KeytrailDialog::Load(LineStore& lines) {
    keylog::LoadKeytrail(recordSizes_, LanguageIndex(), lines);
}

}  // namespace ecr::ui
