// Matching a find bar's text in a report line without regard to case or accents: the line's
// Windows-1252 bytes and the typed text folded alike.
#include <gtest/gtest.h>

#include <QString>
#include <vector>

#include "ui/window/TextMatch.h"

namespace ecr::test {
namespace {

TEST(TextMatchTest, IgnoresCaseAndAccentsOnBothSides) {
    struct Case {
        const char* line;  // Windows-1252 bytes
        const char* text;  // typed, UTF-8
        bool held;
    };
    for (const Case& c : {
             Case{"CAF\xC9 CREME", "cafe", true},  // the accent of the line
             Case{"CAFE CREME", "café", true},     // the accent of the text
             Case{"caf\xE9", "CAFÉ", true},        // both, in other cases
             Case{"P\xC2TISSERIE", "patis", true},
             Case{"\xC5LESUND", "alesund", true},  // a ring
             Case{"SOUPE \xC0 L'OIGNON", "a l'oignon", true},
             Case{"STRA\xDF"
                  "E",
                  "strasse", true},  // ß folds to ss
             Case{"STRASSE", "straße", true},
             Case{"\x8AKODA", "skoda", true},    // Š, one of the bytes 0x80-0x9F
             Case{"\x9F", "y", true},            // Ÿ
             Case{"WAIT\x85", "wait...", true},  // … is three dots
             Case{"1\xBD L MILK", "1⁄2", true},  // ½ as its parts
             Case{"\xC6"
                  "BLE",
                  "aeble", false},              // Æ is a letter of its own
             Case{"\x8CUFS", "œuf", true},      // a text past Latin-1: Œ and œ
             Case{"COST \x80 5", "€ 5", true},  //
             Case{"COST E 5", "€ 5", false},    //
             Case{"CAFE", "cafes", false},
             Case{"COLA", "", false},  // an empty text is held nowhere
             Case{"", "a", false},
         }) {
        EXPECT_EQ(ui::TextMatch(QString::fromUtf8(c.text)).IsHeldIn(c.line), c.held)
            << c.line << " / " << c.text;
    }
}

TEST(TextMatchTest, OneMatchTestsManyLines) {
    const ui::TextMatch match(QStringLiteral("bread"));
    EXPECT_TRUE(match.IsHeldIn("WHITE BREAD"));
    EXPECT_FALSE(match.IsHeldIn("MILK"));
    EXPECT_TRUE(match.IsHeldIn("Bread roll, long line that the earlier one was not"));
    EXPECT_FALSE(match.IsHeldIn("BREA"));
}

// The parts of a screen text the find bar marks: the characters that make each occurrence of
// the folded text, however many units each folds to.
TEST(TextMatchTest, RangesAreTheCharactersOfEachOccurrenceInOrder) {
    struct Case {
        const char* shown;  // UTF-8
        const char* text;
        std::vector<ui::TextRange> ranges;
    };
    for (const Case& c : {
             Case{"CAFÉ CRÈME", "cafe", {{0, 4}}},
             Case{"caf\u00e9 au lait, CAFE", "café", {{0, 4}, {14, 4}}},
             Case{"banana", "an", {{1, 2}, {3, 2}}},
             Case{"aaa", "aa", {{0, 2}}},  // the next one from the end of the last
             Case{"STRAßE", "strasse", {{0, 6}}},
             Case{"STRAßE", "s", {{0, 1}, {4, 1}}},  // half of ß's "ss" marks it, once
             Case{"WAIT…", "t...", {{3, 2}}},
             Case{"1½ L", "1⁄2", {{1, 1}}},  // ½ holds all of it
             Case{"MILK", "bread", {}},
             Case{"MILK", "", {}},
         }) {
        SCOPED_TRACE(std::string(c.shown) + " / " + c.text);
        EXPECT_EQ(ui::TextMatch(QString::fromUtf8(c.text)).RangesIn(QString::fromUtf8(c.shown)),
                  c.ranges);
    }
}

}  // namespace
}  // namespace ecr::test
