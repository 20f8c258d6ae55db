#pragma once
// Keytrail's window: the key and event log of the working folder, one numbered row per entry.
#include "keylog/RecordSizes.h"
#include "ui/ReportDialog.h"

namespace ecr::ui {

class KeytrailDialog final : public ReportDialog {
    Q_OBJECT

  public:
    explicit KeytrailDialog(WindowServices services);

    // The record sizes of the program files, read from "1000.dat" at start.
    const keylog::RecordSizes& RecordSizes() const { return recordSizes_; }

  private:
    bool InitialiseProgram() override;
    void Load(LineStore& lines, const Progress& progress) override;
    std::string LoadedFileName() const override;

    keylog::RecordSizes recordSizes_;
};

}  // namespace ecr::ui
