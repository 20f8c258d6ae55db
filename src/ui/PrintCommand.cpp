#include "ui/PrintCommand.h"

#include <QFile>
#include <filesystem>
#include <system_error>

#include "output/paint/PagePainter.h"
#include "platform/Cp1252.h"
#include "platform/FilesRead.h"
#include "ui/ReportDialog.h"
#include "ui/WaitCursor.h"

namespace ecr::ui {

void PrintReport(ReportDialog& window, PrinterChooser& printers) {
    const std::unique_ptr<QPrinter> printer = printers.ChoosePrinter(&window);
    if (!printer) {
        return;
    }
    // Printing to a file writes the file in place: never onto one the report was read from.
    const std::string file = QFile::encodeName(printer->outputFileName()).toStdString();
    if (!file.empty() && IsFileRead(file)) {
        std::error_code ec;
        const std::filesystem::path real = std::filesystem::canonical(file, ec);
        window.Messages().ShowMessage(Utf8ToCp1252(FileReadRefusal(ec ? file : real.string())));
        return;
    }
    const WaitCursor wait;
    if (!PaintReport(*printer, window.Lines(), window.CurrentReport().PrintHeader())) {
        printer->abort();
    }
}

}  // namespace ecr::ui
