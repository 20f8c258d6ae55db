#pragma once
// The print dialog behind an interface, so that a window can print without a person.
#include <QPrinter>
#include <memory>

class QWidget;

namespace ecr::ui {

class PrinterChooser {
  public:
    virtual ~PrinterChooser() = default;
    // The printer chosen, ready for a job; nothing when the dialog is cancelled.
    virtual std::unique_ptr<QPrinter> ChoosePrinter(QWidget* parent) = 0;
    // Whether the dialog has anything to print on; where it has not, it would not open at all.
    virtual bool HasPrinter() const { return true; }
};

// The desktop's print dialog: every page is printed, so it offers no page range, no selection
// and no current page. Its printers are those of the print system, and printing to a file; on
// Windows the system's own dialog, which prints to a file only through a printer.
class DesktopPrinterChooser final : public PrinterChooser {
  public:
    std::unique_ptr<QPrinter> ChoosePrinter(QWidget* parent) override;
    bool HasPrinter() const override;
};

}  // namespace ecr::ui
