#include "ui/ShelfcountDialog.h"

namespace ecr::ui {

ShelfcountDialog::ShelfcountDialog(WindowServices services)
    : AssociatedReportDialog(Program::Shelfcount, std::move(services)) {}

bool ShelfcountDialog::ReadFolderOptions() {
    // The reader works on a copy of the settings, of which only the descriptor switch is passed on
    // here.
    ReportSettings settings = Settings();
    const bool found = ReadStockStartFiles(settings, report_.State());
    Display().SetHasDescriptor(settings.hasDescriptor);
    return found;
}

void ShelfcountDialog::ReadReportFolderOptions() {
    ReportSettings settings = Settings();
    ReadReportFolderFiles(settings, report_.State());
    Display().SetHasDescriptor(settings.hasDescriptor);
}

}  // namespace ecr::ui
