#include "ui/commands/TextExportCommand.h"

#include <QFile>

#include "output/TextExport.h"
#include "platform/AtomicFile.h"
#include "platform/Cp1252.h"
#include "ui/commands/OutputLines.h"
#include "ui/window/PathText.h"
#include "ui/window/QtText.h"
#include "ui/window/ReportDialog.h"
#include "viewer/ProgramTraits.h"

namespace ecr::ui {
namespace {

// Tapescope's dialog opens where the desktop's dialog does by itself.
QString InitialFolder(const ReportDialog& window) {
    if (TraitsOf(window.ProgramId()).opensJournal) {
        return QString();
    }
    return PathText(window.Settings().folder);
}

}  // namespace

void ExportText(ReportDialog& window, SaveFileChooser& files) {
    const QString extension = SystemExtension("txt");
    const std::optional<QString> chosen = files.ChooseFileToSave(
        &window, {FromUtf8(window.CurrentReport().Filters().textSave), extension,
                  InitialFolder(window), SuggestedName(window.LoadedFileName(), extension)});
    if (!chosen) {
        return;
    }
    AtomicFile file(PathOfText(*chosen));
    Status status = file.Open();
    if (!status.ok()) {
        window.Messages().ShowMessage(file.TargetWasRead() ? Utf8ToCp1252(status.message())
                                                           : std::string("FILE OPEN ERROR"));
        return;
    }
    // Written a block at a time; a cancelled export leaves no file.
    const OutputLines lines(window.List().Model(), window.PrintsAsShown());
    bool written = false;
    const bool whole = window.RunExport([&](const Progress& progress) {
        written = WriteTextExport(
            lines.Lines(),
            [&](std::string_view block) {
                status = file.Write(block);
                return status.ok();
            },
            progress);
    });
    if (!whole) {
        return;
    }
    if (written) {
        status = file.Commit();
    }
    if (!written || !status.ok()) {
        window.Messages().ShowMessage(Utf8ToCp1252(status.message()));
        return;
    }
    window.ShowConfirmation(Confirmation::Saved, *chosen);
}

}  // namespace ecr::ui
