#include "ui/commands/WorkbookOpener.h"

#ifdef Q_OS_WIN
#include "platform/AssociatedProgram.h"
#else
#include <QProcess>

#include "ui/commands/DefaultLauncher.h"
#endif

namespace ecr::ui {

#ifdef Q_OS_WIN

bool DesktopWorkbookOpener::OpenWorkbook(const QString& path) {
    return OpenWithAssociatedProgram(path.toStdString());
}

#else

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

#endif

}  // namespace ecr::ui
