#include "ui/window/QtText.h"

#include <array>

#include "platform/Cp1252.h"

namespace ecr::ui {
namespace {

// Each byte's character, taken once from the code page converter.
const std::array<char16_t, 256>& CodePage() {
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> characters{};
        for (int byte = 0; byte < 256; ++byte) {
            const char single = static_cast<char>(byte);
            const QString text = QString::fromStdString(Cp1252ToUtf8(std::string_view(&single, 1)));
            characters[static_cast<std::size_t>(byte)] =
                text.isEmpty() ? u'?' : text.at(0).unicode();
        }
        return characters;
    }();
    return table;
}

}  // namespace

QString FromCp1252(std::string_view bytes) {
    const auto& table = CodePage();
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes) {
        *out++ = QChar(table[static_cast<unsigned char>(byte)]);
    }
    return text;
}

std::string ToCp1252(const QString& text) {
    return Utf8ToCp1252(text.toStdString());
}

}  // namespace ecr::ui
