#include "chartfile/BitmapFont.h"

#include <gtest/gtest.h>

#include <string>

#include "core/Language.h"
#include "core/Program.h"
#include "core/ReportTables.h"

namespace ecr::chartfile {
namespace {

const Glyph kNoGlyph = GlyphOf(0x7F);

// Every character the chart's labels can hold in any language has a glyph of its own: the
// report's title, the names of its axes, the figures and the times.
TEST(BitmapFont, CoversTheCharactersOfTheChartsLabels) {
    std::string texts = "0123456789.-: _";
    for (int language = 0; language < kLanguageCount; ++language) {
        texts += HourgridTitle(language);
        texts += ColumnWords(language, ColumnWord::Amount);
        texts += ColumnWords(language, ColumnWord::Count);
    }
    for (const char c : texts) {
        SCOPED_TRACE(std::string("character ") + std::to_string(static_cast<unsigned char>(c)));
        EXPECT_NE(GlyphOf(static_cast<unsigned char>(c)), kNoGlyph);
    }
}

// The accented letters of the code page are their letter with the accent above it (below it for
// the cedilla), in rows the letter leaves free.
TEST(BitmapFont, AnAccentedLetterIsItsLetterAndTheAccent) {
    const struct {
        unsigned char accented;
        char letter;
    } cases[] = {{0xC9, 'E'}, {0xC5, 'A'}, {0xD6, 'O'}, {0xE9, 'e'}, {0xE7, 'c'},
                 {0xF1, 'n'}, {0xDC, 'U'}, {0xE5, 'a'}, {0xF8, 'o'}, {0xCD, 'I'}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, c.letter) + " " + std::to_string(c.accented));
        const Glyph accented = GlyphOf(c.accented);
        const Glyph letter = GlyphOf(static_cast<unsigned char>(c.letter));
        EXPECT_NE(accented, letter);
        int added = 0;
        for (std::size_t row = 0; row < accented.size(); ++row) {
            added += accented[row] != letter[row] ? 1 : 0;
        }
        EXPECT_GT(added, 0);
    }
    EXPECT_EQ(GlyphOf(0xC9)[2], GlyphOf('E')[2]);  // the capital untouched under its accent
}

TEST(BitmapFont, ACharacterWithoutAGlyphIsAHollowBox) {
    for (const unsigned char c : {0x00, 0x1F, 0x7F, 0x80, 0x9F, 0xD7, 0xDF, 0xFF}) {
        SCOPED_TRACE(std::to_string(c));
        EXPECT_EQ(GlyphOf(c), kNoGlyph);
    }
    EXPECT_EQ(kNoGlyph[2], 0x1F);
    EXPECT_EQ(kNoGlyph[4], 0x11);
}

}  // namespace
}  // namespace ecr::chartfile
