#include "ui/dialogs/PrinterChooser.h"

#include <QPrintDialog>

namespace ecr::ui {

std::unique_ptr<QPrinter> DesktopPrinterChooser::ChoosePrinter(QWidget* parent) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer.get(), parent);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize |
                      QAbstractPrintDialog::PrintCollateCopies);
    dialog.setPrintRange(QAbstractPrintDialog::AllPages);
    if (dialog.exec() != QDialog::Accepted) {
        return nullptr;
    }
    return printer;
}

}  // namespace ecr::ui
