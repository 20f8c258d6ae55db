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
    const std::optional<QString> chosen =
        files.ChooseFileToSave(&window, FromUtf8(window.CurrentReport().Filters().textSave),
                               QStringLiteral("TXT"), InitialFolder(window));
    if (!chosen) {
        return;
    }
    AtomicFile file(QFile::encodeName(*chosen).toStdString());
    std::string error;
    if (!file.Open(&error)) {
        window.Messages().ShowMessage(file.TargetWasRead() ? Utf8ToCp1252(error)
                                                           : std::string("FILE OPEN ERROR"));
        return;
    }
    // Written a block at a time; a cancelled export leaves no file.
    const OutputLines lines(window.List().Model(), window.PrintsAsShown());
    bool written = false;
    const bool whole = window.RunExport([&](const Progress& progress) {
        written = WriteTextExport(
            lines.Lines(), [&](std::string_view block) { return file.Write(block, &error); },
            progress);
    });
    if (!whole) {
        return;
    }
    if (!written || !file.Commit(&error)) {
        window.Messages().ShowMessage(Utf8ToCp1252(error));
        return;
    }
    window.ShowConfirmation(Confirmation::Saved, *chosen);
}

}  // namespace ecr::ui
