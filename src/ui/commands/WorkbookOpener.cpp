#include "ui/commands/WorkbookOpener.h"

#include <QProcess>

#include "ui/commands/DefaultLauncher.h"

namespace ecr::ui {
namespace {

constexpr char kWorkbookType[] =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";

}  // namespace

bool DesktopWorkbookOpener::OpenWorkbook(const QString& path) {
    if (!DefaultLauncher(QString::fromLatin1(kWorkbookType))) {
        return false;
    }
    // Started apart from this program, with the path as its one argument: the window goes on
    // while the spreadsheet program runs.
    return QProcess::startDetached(QStringLiteral("xdg-open"), {path});
}

}  // namespace ecr::ui
