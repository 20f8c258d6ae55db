#include "ui/WorkbookOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace ecr::ui {

bool DesktopWorkbookOpener::OpenWorkbook(const QString& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

}  // namespace ecr::ui
