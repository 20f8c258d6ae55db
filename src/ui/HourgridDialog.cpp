#include "ui/HourgridDialog.h"

namespace ecr::ui {

HourgridDialog::HourgridDialog(WindowServices services)
    : AssociatedReportDialog(Program::Hourgrid, std::move(services)) {}

}  // namespace ecr::ui
