#include "ui/commands/PrintCommand.h"

#include <QFile>
#include <filesystem>
#include <system_error>

#include "output/paint/PagePainter.h"
#include "platform/Cp1252.h"
#include "platform/FilesRead.h"
#include "platform/Utf8Path.h"
#include "ui/commands/OutputLines.h"
#include "ui/window/PathText.h"
#include "ui/window/ReportDialog.h"

namespace ecr::ui {

bool RefusesFileRead(const QPrinter& printer, UserMessages& messages) {
    // Printing to a file writes the file in place: never onto one the report was read from.
    const std::string file = PathOfText(printer.outputFileName());
    if (file.empty()) {
        return false;
    }
    std::error_code ec;
    const std::filesystem::path real = std::filesystem::canonical(PathFromUtf8(file), ec);
    const std::optional<std::string> refusal = OutputRefusal(ec ? file : Utf8FromPath(real));
    if (!refusal) {
        return false;
    }
    messages.ShowMessage(Utf8ToCp1252(*refusal));
    return true;
}

void PrintReport(ReportDialog& window, PrinterChooser& printers) {
    if (window.Lines().Count() == 0) {
        window.ShowConfirmation(Confirmation::NothingToPrint);
        return;
    }
    if (!printers.HasPrinter()) {
        window.ShowConfirmation(Confirmation::NoPrinter);
        return;
    }
    const std::unique_ptr<QPrinter> printer = printers.ChoosePrinter(&window);
    if (!printer) {
        return;
    }
    if (RefusesFileRead(*printer, window.Messages())) {
        return;
    }
    const OutputLines lines(window.List().Model(), window.PrintsAsShown());
    bool printed = false;
    window.RunExport([&](const Progress& progress) {
        printed =
            PaintReport(*printer, lines.Lines(), window.CurrentReport().PrintHeader(), progress);
    });
    if (!printed) {
        printer->abort();  // the device stopped taking pages, or the print was cancelled
        return;
    }
    if (printer->outputFileName().isEmpty()) {
        window.ShowConfirmation(Confirmation::SentToPrinter, printer->printerName());
    } else {
        window.ShowConfirmation(Confirmation::Saved, printer->outputFileName());
    }
}

}  // namespace ecr::ui
