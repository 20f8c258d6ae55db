#include "ui/commands/OutputCommands.h"

#include <memory>

#include "ui/commands/PrintCommand.h"
#include "ui/commands/SheetCommands.h"
#include "ui/commands/TextExportCommand.h"
#include "ui/daychart/DayChartWindow.h"

namespace ecr::ui {
namespace {

struct DesktopOutputs {
    explicit DesktopOutputs(Program program) : viewFolder(std::string(ProgramName(program))) {}

    DesktopPrinterChooser printers;
    DesktopSaveFileChooser files;
    DesktopWorkbookOpener workbooks;
    ViewFolder viewFolder;
};

}  // namespace

OutputHooks MakeOutputHooks(const OutputServices& services) {
    const SheetServices sheets{services.files, services.workbooks, services.viewFolder};
    return {
        [services](ReportDialog& window) { PrintReport(window, *services.printers); },
        [services](ReportDialog& window) { ExportText(window, *services.files); },
        [sheets](ReportDialog& window) { SpreadsheetExport(window, SheetMode::Save, sheets); },
        [sheets](ReportDialog& window) { SpreadsheetExport(window, SheetMode::View, sheets); },
        [services](ReportDialog& window) {
            ShowDayChart(window, *services.printers, *services.files);
        },
    };
}

OutputHooks DesktopOutputHooks(Program program) {
    const auto desktop = std::make_shared<DesktopOutputs>(program);
    OutputHooks hooks = MakeOutputHooks(
        {&desktop->printers, &desktop->files, &desktop->workbooks, &desktop->viewFolder});
    // Each hook keeps the dialogs alive for as long as any of them is held.
    for (OutputCommand* hook :
         {&hooks.print, &hooks.exportText, &hooks.exportSheet, &hooks.viewSheet, &hooks.dayChart}) {
        *hook = [desktop, command = std::move(*hook)](ReportDialog& window) { command(window); };
    }
    return hooks;
}

}  // namespace ecr::ui
