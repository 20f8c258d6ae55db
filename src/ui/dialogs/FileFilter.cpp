#include "ui/dialogs/FileFilter.h"

#include <QDir>

namespace ecr::ui {
namespace {

QStringList QtPatterns(const QString& patterns) {
    QStringList out;
    for (QString pattern : patterns.split(u';', Qt::SkipEmptyParts)) {
        pattern = pattern.trimmed();
        if (pattern.isEmpty()) {
            continue;
        }
        out.append(pattern == QStringLiteral("*.*") ? QStringLiteral("*") : pattern);
    }
    return out;
}

}  // namespace

QString QtFileFilter(const QString& windowsFilter) {
    const QStringList parts = windowsFilter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty() && parts[i + 1].isEmpty()) {
            break;
        }
        filters.append(
            QStringLiteral("%1 (%2)").arg(parts[i], QtPatterns(parts[i + 1]).join(u' ')));
    }
    return filters.join(QStringLiteral(";;"));
}

QStringList FirstFilterPatterns(const QString& windowsFilter) {
    const QStringList parts = windowsFilter.split(u'|');
    return parts.size() < 2 ? QStringList() : QtPatterns(parts[1]);
}

bool FilterLists(const QStringList& patterns, const QString& fileName) {
    return QDir::match(patterns, fileName);
}

}  // namespace ecr::ui
