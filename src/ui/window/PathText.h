#pragma once
// A path as the file system holds it (bytes in the locale's encoding) made text for the screen.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <string>

namespace ecr::ui {

inline QString PathText(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

}  // namespace ecr::ui
