#include "ui/ShelfcountDialog.h"

namespace ecr::ui {

ShelfcountDialog::ShelfcountDialog(WindowServices services)
    : AssociatedReportDialog(Program::Shelfcount, std::move(services)) {}

bool ShelfcountDialog::ReadFolderOptions() {
    ReportSettings settings = Settings();
    const bool found = ReadStockStartFiles(settings, state_);
    Display().SetHasDescriptor(settings.hasDescriptor);
    return found;
}

void ShelfcountDialog::ReadReportFolderOptions() {
    ReportSettings settings = Settings();
    ReadReportFolderFiles(settings, state_);
    Display().SetHasDescriptor(settings.hasDescriptor);
}

void ShelfcountDialog::ComposeReport(LineStore& lines, const Progress& progress) {
    RebuildStockReport(Settings(), state_, lines, Messages(), progress);
}

}  // namespace ecr::ui
