#include "ui/window/TextMatch.h"

#include <QStringView>
#include <algorithm>
#include <cstring>

#include "ui/window/QtText.h"

namespace ecr::ui {
namespace {

// A Windows-1252 byte folds to at most three units ("…" to "...", "¼" to "1⁄4").
constexpr std::size_t kMostUnits = 3;

struct FoldedByte {
    std::array<char16_t, kMostUnits> units{};
    std::array<char, kMostUnits> latin1{};  // the units as Latin-1, NUL for one past it
    std::size_t size = 0;
};

constexpr char16_t kLatin1End = 0x100;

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
                fold.latin1[i] = fold.units[i] < kLatin1End ? static_cast<char>(fold.units[i]) : 0;
            }
        }
        return folds;
    }();
    return table;
}

// The folded form of one character of a screen text; those of Latin-1 made once.
QString FoldedCharacter(QStringView character) {
    static const std::array<QString, 256> latin1 = [] {
        std::array<QString, 256> folds;
        for (std::size_t c = 0; c < folds.size(); ++c) {
            folds[c] = FoldedText(QString(QChar(static_cast<char16_t>(c))));
        }
        return folds;
    }();
    if (character.size() == 1 && character[0].unicode() < latin1.size()) {
        return latin1[character[0].unicode()];
    }
    return FoldedText(character.toString());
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
        const FoldedByte& fold = table[static_cast<unsigned char>(c)];
        out.append(fold.units.data(), fold.size);
    }
}

TextMatch::TextMatch(const QString& text) {
    const QString folded = FoldedText(text);
    folded_.assign(reinterpret_cast<const char16_t*>(folded.utf16()),
                   static_cast<std::size_t>(folded.size()));
    if (std::all_of(folded_.begin(), folded_.end(),
                    [](char16_t unit) { return unit != 0 && unit < kLatin1End; })) {
        latin1_.assign(folded_.begin(), folded_.end());
    }
}

bool TextMatch::IsHeldIn(std::string_view cp1252Line) const {
    if (folded_.empty()) {
        return false;
    }
    if (!latin1_.empty()) {
        // Written through a pointer into room made once: the line's fold is the hot loop.
        if (latin1Line_.size() < cp1252Line.size() * kMostUnits) {
            latin1Line_.resize(cp1252Line.size() * kMostUnits);
        }
        const std::array<FoldedByte, 256>& table = FoldTable();
        char* out = latin1Line_.data();
        for (const char c : cp1252Line) {
            const FoldedByte& fold = table[static_cast<unsigned char>(c)];
            std::memcpy(out, fold.latin1.data(), kMostUnits);
            out += fold.size;
        }
        return std::string_view(latin1Line_.data(),
                                static_cast<std::size_t>(out - latin1Line_.data()))
                   .find(latin1_) != std::string_view::npos;
    }
    line_.clear();
    AppendFolded(cp1252Line, line_);
    return QStringView(line_).contains(QStringView(folded_));
}

std::vector<TextRange> TextMatch::RangesIn(const QString& shown) const {
    std::vector<TextRange> ranges;
    if (folded_.empty()) {
        return ranges;
    }
    // The folded text, and for each of its units the characters of `shown` it comes from.
    std::u16string folded;
    std::vector<TextRange> from;
    for (qsizetype i = 0; i < shown.size();) {
        const qsizetype width =
            shown[i].isHighSurrogate() && i + 1 < shown.size() && shown[i + 1].isLowSurrogate() ? 2
                                                                                                : 1;
        for (const QChar unit : FoldedCharacter(QStringView(shown).mid(i, width))) {
            folded.push_back(unit.unicode());
            from.push_back({i, width});
        }
        i += width;
    }
    for (std::size_t at = folded.find(folded_); at != std::u16string::npos;
         at = folded.find(folded_, at + folded_.size())) {
        const TextRange& first = from[at];
        const TextRange& last = from[at + folded_.size() - 1];
        const qsizetype start =
            ranges.empty() ? first.start
                           : std::max(first.start, ranges.back().start + ranges.back().length);
        const qsizetype end = last.start + last.length;
        if (end > start) {
            ranges.push_back({start, end - start});
        }
    }
    return ranges;
}

}  // namespace ecr::ui
