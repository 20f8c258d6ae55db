#pragma once
// A window that takes one file dropped onto it from the desktop: a drag of exactly one local file
// is accepted anywhere over the window and handed on when dropped; folders, several files and
// anything else are refused.
#include <QObject>
#include <QString>
#include <functional>

class QMimeData;

namespace ecr::ui {

class FileDrop final : public QObject {
    Q_OBJECT

  public:
    using OpenFile = std::function<void(const QString& path)>;

    // Lives as long as `window`.
    FileDrop(QWidget& window, OpenFile open);

    // The one local file `data` carries, or an empty text.
    static QString DroppedFile(const QMimeData* data);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    OpenFile open_;
};

}  // namespace ecr::ui
