#pragma once
// A window that takes one file dropped onto it from the desktop: a drag of exactly one local file
// that the window's open dialog would list is accepted anywhere over the window and handed on
// when dropped; other files, folders, several files and anything else are refused.
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QMimeData;

namespace ecr::ui {

class FileDrop final : public QObject {
    Q_OBJECT

  public:
    using OpenFile = std::function<void(const QString& path)>;

    // Lives as long as `window`. `patterns` are those of the open dialog's first filter (see
    // FirstFilterPatterns).
    FileDrop(QWidget& window, QStringList patterns, OpenFile open);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The one local file `data` carries that the patterns match, or an empty text.
    QString DroppedFile(const QMimeData* data) const;

    QStringList patterns_;
    OpenFile open_;
};

}  // namespace ecr::ui
