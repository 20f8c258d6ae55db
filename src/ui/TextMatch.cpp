#include "ui/TextMatch.h"

#include <QStringView>

#include "ui/QtText.h"

namespace ecr::ui {
namespace {

// A Windows-1252 byte folds to at most three units ("…" to "...", "¼" to "1⁄4").
struct FoldedByte {
    std::array<char16_t, 3> units{};
    std::size_t size = 0;
};

QString WithoutMarks(const QString& text) {
    QString bare;
    bare.reserve(text.size());
    for (const QChar c : text) {
        if (!c.isMark()) {
            bare += c;
        }
    }
    return bare;
}

const std::array<FoldedByte, 256>& FoldTable() {
    static const std::array<FoldedByte, 256> table = [] {
        std::array<FoldedByte, 256> folds;
        for (int byte = 0; byte < 256; ++byte) {
            const char c = static_cast<char>(byte);
            const QString folded = FoldedText(FromCp1252(std::string_view(&c, 1)));
            FoldedByte& fold = folds[static_cast<std::size_t>(byte)];
            fold.size = std::min(static_cast<std::size_t>(folded.size()), fold.units.size());
            for (std::size_t i = 0; i < fold.size; ++i) {
                fold.units[i] = folded[static_cast<qsizetype>(i)].unicode();
            }
        }
        return folds;
    }();
    return table;
}

}  // namespace

QString FoldedText(const QString& text) {
    // Qt folds one character to one, so "ß" becomes "ss" here; folding the case can leave a
    // decomposable character ("İ"), so the marks go twice.
    const QString bare = WithoutMarks(text.normalized(QString::NormalizationForm_KD));
    QString folded = bare.toCaseFolded().replace(QChar(0xDF), QLatin1String("ss"));
    return WithoutMarks(folded.normalized(QString::NormalizationForm_KD));
}

void AppendFolded(std::string_view cp1252, std::u16string& out) {
    const std::array<FoldedByte, 256>& table = FoldTable();
    for (const char c : cp1252) {
        // The cast keeps bytes above 0x7F from becoming negative indexes where char is signed: "é"
        // is 0xE9, entry 233, not -23.
        const FoldedByte& fold = table[static_cast<unsigned char>(c)];
        out.append(fold.units.data(), fold.size);
    }
}

TextMatch::TextMatch(const QString& text) {
    const QString folded = FoldedText(text);
    folded_.assign(reinterpret_cast<const char16_t*>(folded.utf16()),
                   static_cast<std::size_t>(folded.size()));
}

bool TextMatch::IsHeldIn(std::string_view cp1252Line) const {
    if (folded_.empty()) {
        return false;
    }
    line_.clear();
    AppendFolded(cp1252Line, line_);
    return QStringView(line_).contains(QStringView(folded_));
}

}  // namespace ecr::ui
