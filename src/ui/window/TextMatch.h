#pragma once
// Whether a report line holds a text, without regard to case or accents: "cafe" is found in
// "CAFÉ", "strasse" in "STRAßE". Both sides are folded alike: compatibility decomposition (NFKD),
// the combining marks dropped, then Unicode case folding; so "…" holds "...", "ﬁ" is "fi" and "²"
// is "2". The report's lines are Windows-1252 bytes, each folded through a table made once, so a
// test costs no allocation; a text whose folded form is all Latin-1, as most are, is looked for
// among the lines' folded bytes rather than their UTF-16 units.
#include <QString>
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace ecr::ui {

// The folded form of a user's text.
QString FoldedText(const QString& text);

// Appends the folded form of Windows-1252 bytes to `out`.
void AppendFolded(std::string_view cp1252, std::u16string& out);

// A part of a screen text: its first character and how many.
struct TextRange {
    qsizetype start;
    qsizetype length;
    bool operator==(const TextRange&) const = default;
};

class TextMatch {
  public:
    explicit TextMatch(const QString& text);

    // True for an empty text, which no line is said to hold.
    bool IsEmpty() const { return folded_.empty(); }
    bool IsHeldIn(std::string_view cp1252Line) const;
    // The parts of a screen text that hold the text, in order and apart: each the characters
    // whose folded forms make one occurrence, found from the start, the next after its end.
    std::vector<TextRange> RangesIn(const QString& shown) const;

  private:
    std::u16string folded_;
    std::string latin1_;  // folded_ as Latin-1, where each of its units is one (and not NUL)
    // The folded line, reused from one test to the next.
    mutable std::u16string line_;
    mutable std::string latin1Line_;
};

}  // namespace ecr::ui
