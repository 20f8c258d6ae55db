#pragma once
// Where Windows-1252 bytes meet the screen: the only conversions between the report's texts and
// Qt's strings.
#include <QString>
#include <string>
#include <string_view>

namespace ecr::ui {

QString FromCp1252(std::string_view bytes);
std::string ToCp1252(const QString& text);

// A template or table text written in the source as UTF-8.
inline QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace ecr::ui
