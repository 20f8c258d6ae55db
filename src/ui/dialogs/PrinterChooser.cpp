#include "ui/dialogs/PrinterChooser.h"

#include <QPrintDialog>
#include <QPrinterInfo>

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

bool DesktopPrinterChooser::HasPrinter() const {
#ifdef Q_OS_WIN
    return !QPrinterInfo::availablePrinterNames().isEmpty();
#else
    return true;  // Qt's own dialog prints to a PDF file without any printer
#endif
}

}  // namespace ecr::ui
