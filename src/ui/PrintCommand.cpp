#include "ui/PrintCommand.h"

#include <QFile>
#include <filesystem>
#include <system_error>

#include "output/paint/PagePainter.h"
#include "platform/Cp1252.h"
#include "platform/FilesRead.h"
#include "ui/ReportDialog.h"

namespace ecr::ui {

bool RefusesFileRead(const QPrinter& printer, UserMessages& messages) {
    // Printing to a file writes the file in place: never onto one the report was read from.
    const std::string file = QFile::encodeName(printer.outputFileName()).toStdString();
    // The name is empty when the pages go to a real printer, and then no file can be overwritten.
    if (file.empty() || !IsFileRead(file)) {
        return false;
    }
    std::error_code ec;
    const std::filesystem::path real = std::filesystem::canonical(file, ec);
    // The message names the resolved path, or the path as given where it cannot be resolved.
    messages.ShowMessage(Utf8ToCp1252(FileReadRefusal(ec ? file : real.string())));
    return true;
}

void PrintReport(ReportDialog& window, PrinterChooser& printers) {
    const std::unique_ptr<QPrinter> printer = printers.ChoosePrinter(&window);
    if (!printer) {
        return;
    }
    if (RefusesFileRead(*printer, window.Messages())) {
        return;
    }
    bool printed = false;
    window.RunExport([&](const Progress& progress) {
        printed =
            PaintReport(*printer, window.Lines(), window.CurrentReport().PrintHeader(), progress);
    });
    if (!printed) {
        printer->abort();  // the device stopped taking pages, or the print was cancelled
    }
}

}  // namespace ecr::ui
