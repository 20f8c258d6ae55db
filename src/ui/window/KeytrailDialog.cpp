#include "ui/window/KeytrailDialog.h"

#include "keylog/Keytrail.h"
#include "keylog/KeytrailRows.h"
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

void KeytrailDialog::LoadReport() {
    const std::shared_ptr<keylog::KeytrailRows> rows =
        keylog::KeytrailRows::Open(RecordSizes(), LanguageIndex(), MostRows());
    if (!rows) {
        ReportDialog::LoadReport();  // an empty list, as a folder without a key trail gives
        return;
    }
    RunIndexedLoad(rows, [&](const Progress& progress) {
        // A read error ends the list there, as it ends a load.
        static_cast<void>(rows->Index(progress));
        return rows->Refused();
    });
}

std::string KeytrailDialog::LoadedFileName() const {
    return keylog::KeyTrailFileName();
}

}  // namespace ecr::ui
