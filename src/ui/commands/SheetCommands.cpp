#include "ui/commands/SheetCommands.h"

#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <new>
#include <optional>
#include <system_error>

#include "output/xlsx/XlsxSheet.h"
#include "platform/Cp1252.h"
#include "platform/Utf8Path.h"
#include "ui/window/PathText.h"
#include "ui/window/QtText.h"
#include "ui/window/ReportDialog.h"
#include "ui/window/WaitCursor.h"

namespace ecr::ui {
namespace {

constexpr const char* kNoSpreadsheetProgram =
    "Couldn't start Excel and get Application object.\n"
    "Install a spreadsheet program that opens .xlsx workbooks, such as LibreOffice Calc, to "
    "view the report in it.";

void SaveWorkbook(ReportDialog& window, const XlsxSheet& sheet, SaveFileChooser& files) {
    const QString extension = QStringLiteral("xlsx");
    const std::optional<QString> chosen =
        files.ChooseFileToSave(&window, {FromUtf8(window.CurrentReport().Filters().workbookSave),
                                         extension, PathText(window.Settings().folder),
                                         SuggestedName(window.LoadedFileName(), extension)});
    if (!chosen) {
        return;
    }
    const WaitCursor wait;
    const Status saved = sheet.SaveAs(PathOfText(*chosen));
    if (!saved.ok()) {
        window.Messages().ShowMessage(Utf8ToCp1252(saved.message()));
        return;
    }
    window.ShowConfirmation(Confirmation::Saved, *chosen);
}

void ViewWorkbook(ReportDialog& window, const XlsxSheet& sheet, const SheetServices& services) {
    const Result<std::string> path =
        services.viewFolder->NewWorkbookPath(window.CurrentReport().WorkbookName());
    Status status = path.status();
    if (status.ok()) {
        status = sheet.SaveAs(*path);
    }
    if (status.ok()) {
        status = ViewFolder::MakeReadOnly(*path);
    }
    if (!status.ok()) {
        window.Messages().ShowMessage(Utf8ToCp1252(status.message()));
        return;
    }
    const QString workbook = PathText(*path);
    if (!services.workbooks->OpenWorkbook(workbook)) {
        std::error_code ignored;
        std::filesystem::remove(PathFromUtf8(*path), ignored);
        window.Messages().ShowMessage(kNoSpreadsheetProgram);
        return;
    }
    window.ShowConfirmation(Confirmation::Opening, QFileInfo(workbook).fileName());
}

}  // namespace

void SpreadsheetExport(ReportDialog& window, SheetMode mode, const SheetServices& services) {
    XlsxSheet sheet;
    bool filled = false;
    bool enoughMemory = true;
    const bool whole = window.RunExport([&](const Progress& progress) {
        try {
            filled = window.CurrentReport().FillSheet(sheet, window.Messages(), progress);
        } catch (const std::bad_alloc&) {
            enoughMemory = false;
        }
    });
    if (!enoughMemory) {
        window.Messages().ShowMessage("Not enough memory for the workbook.");
    }
    if (!whole || !filled || !enoughMemory) {
        return;
    }
    if (mode == SheetMode::Save) {
        SaveWorkbook(window, sheet, *services.files);
    } else {
        ViewWorkbook(window, sheet, services);
    }
}

}  // namespace ecr::ui
