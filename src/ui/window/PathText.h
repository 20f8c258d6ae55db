#pragma once
// A path as the file system holds it made text for the screen, and a path the screen gave back
// in the file system's form: bytes in the locale's encoding; on Windows UTF-8, the code page of
// the programs (their manifest), which the platform layer hands to the system's wide calls.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <string>

namespace ecr::ui {

inline QString PathText(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

// Qt gives paths with "/" on every system: the system's own separators are put back.
inline std::string PathOfText(const QString& text) {
    return QFile::encodeName(QDir::toNativeSeparators(text)).toStdString();
}

}  // namespace ecr::ui
