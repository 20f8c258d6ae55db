#pragma once
// Keytrail's window: the key and event log of the working folder, one numbered row per entry;
// another folder opened is read as the working folder at start is.
#include "keylog/KeytrailReport.h"
#include "ui/window/ReportDialog.h"

namespace ecr::ui {

class KeytrailDialog final : public ReportDialog {
    Q_OBJECT

  public:
    explicit KeytrailDialog(WindowServices services);

    Report& CurrentReport() override { return report_; }
    // The record sizes of the register's program files, read from "1000.dat" at start.
    const keylog::RecordSizes& RecordSizes() const { return report_.Sizes(); }

  private:
    bool InitialiseProgram() override;
    std::string LoadedFileName() const override;
    void OpenAnother() override;
    // The key trail as a list over its file.
    void LoadReport() override;

    keylog::KeytrailReport report_;
};

}  // namespace ecr::ui
