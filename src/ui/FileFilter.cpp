#include "ui/FileFilter.h"

#include <QStringList>

namespace ecr::ui {
namespace {

QString QtPatterns(const QString& patterns) {
    QStringList out;
    for (QString pattern : patterns.split(u';', Qt::SkipEmptyParts)) {
        pattern = pattern.trimmed();
        if (pattern.isEmpty()) {
            continue;
        }
        out.append(pattern == QStringLiteral("*.*") ? QStringLiteral("*") : pattern);
    }
    return out.join(u' ');
}

}  // namespace

QString QtFileFilter(const QString& windowsFilter) {
    const QStringList parts = windowsFilter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty() && parts[i + 1].isEmpty()) {
            break;
        }
        filters.append(QStringLiteral("%1 (%2)").arg(parts[i], QtPatterns(parts[i + 1])));
    }
    return filters.join(QStringLiteral(";;"));
}

}  // namespace ecr::ui
