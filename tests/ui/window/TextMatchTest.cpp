// Matching a find bar's text in a report line without regard to case or accents: the line's
// Windows-1252 bytes and the typed text folded alike.
#include <gtest/gtest.h>

#include <QString>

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

}  // namespace
}  // namespace ecr::test
