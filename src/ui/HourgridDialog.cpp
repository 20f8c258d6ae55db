#include "ui/HourgridDialog.h"

namespace ecr::ui {

HourgridDialog::HourgridDialog(WindowServices services)
    : AssociatedReportDialog(Program::Hourgrid, std::move(services)) {}

void HourgridDialog::ComposeReport(LineStore& lines, const Progress& progress) {
    grouptime::RebuildReport(Settings(), lines, Messages(), state_, progress);
}

}  // namespace ecr::ui
