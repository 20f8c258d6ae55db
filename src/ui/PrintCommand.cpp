#include "ui/PrintCommand.h"

#include "shell/Captions.h"
#include "shell/PrintLayout.h"
#include "ui/ReportDialog.h"
#include "ui/print/PagePainter.h"

namespace ecr::ui {

std::string PrintedHeader(const ReportDialog& window) {
    const Program program = window.ProgramId();
    if (program == Program::Hourgrid || program == Program::Shelfcount) {
        return ReportCaption(program, window.LanguageIndex(), window.Settings().reportName);
    }
    return PrintHeader(ReportTitle(program, window.LanguageIndex()), "");
}

void PrintReport(ReportDialog& window, PrinterChooser& printers) {
    const std::unique_ptr<QPrinter> printer = printers.ChoosePrinter(&window);
    if (!printer) {
        return;
    }
    bool printed = false;
    window.RunExport([&](const Progress& progress) {
        printed = PaintReport(*printer, window.Lines(), PrintedHeader(window), progress);
    });
    if (!printed) {
        printer->abort();  // the device stopped taking pages, or the print was cancelled
    }
}

}  // namespace ecr::ui
