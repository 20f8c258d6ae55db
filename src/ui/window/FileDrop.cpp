#include "ui/window/FileDrop.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include "ui/dialogs/FileFilter.h"

namespace ecr::ui {

FileDrop::FileDrop(QWidget& window, QStringList patterns, OpenFile open)
    : QObject(&window), patterns_(std::move(patterns)), open_(std::move(open)) {
    window.setAcceptDrops(true);
    window.installEventFilter(this);
}

QString FileDrop::DroppedFile(const QMimeData* data) const {
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) {
        return QString();
    }
    const QUrl url = data->urls().front();
    if (!url.isLocalFile()) {
        return QString();
    }
    const QFileInfo file(url.toLocalFile());
    if (!file.isFile() || !FilterLists(patterns_, file.fileName())) {
        return QString();
    }
    return file.filePath();
}

bool FileDrop::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (DroppedFile(drag->mimeData()).isEmpty()) {
                drag->ignore();
            } else {
                drag->acceptProposedAction();
            }
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const QString path = DroppedFile(drop->mimeData());
            if (path.isEmpty()) {
                drop->ignore();
                return true;
            }
            drop->acceptProposedAction();
            open_(path);
            return true;
        }
        default:
            return QObject::eventFilter(watched, event);
    }
}

}  // namespace ecr::ui
