#include "chartfile/PngChart.h"

#include <gtest/gtest.h>

#include "PngReader.h"
#include "chartfile/BitmapFont.h"

namespace ecr::chartfile {

void PrintTo(Colour c, std::ostream* out) {
    *out << '(' << int(c.red) << ',' << int(c.green) << ',' << int(c.blue) << ')';
}

namespace {

constexpr Colour kWhite{255, 255, 255};
constexpr Colour kBlue{0x20, 0x9f, 0xdf};
constexpr Colour kGreen{0x99, 0xca, 0x53};
constexpr Colour kInk{0x40, 0x40, 0x44};

TEST(PngChart, AWholeFileOfTheDrawingsSizeOnItsBackground) {
    const ChartDrawing drawing{40, 30, kWhite, {}, {}};
    const test::PngImage image = test::ReadPng(PngBytes(drawing));
    ASSERT_TRUE(image.valid);
    EXPECT_EQ(image.width, 40);
    EXPECT_EQ(image.height, 30);
    EXPECT_EQ(image.chunks, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
    EXPECT_EQ(image.At(0, 0), kWhite);
    EXPECT_EQ(image.At(39, 29), kWhite);
}

TEST(PngChart, RectanglesLinesAndLabelsLandOnTheirPixels) {
    ChartDrawing drawing{60, 40, kWhite, {}, {}};
    drawing.shapes.push_back(FilledRect{10, 20, 5, 10, kBlue});  // x 10-14, y 20-29
    drawing.shapes.push_back(Line{{0, 5}, {59, 5}, kGreen, 1});
    drawing.shapes.push_back(Line{{30, 0}, {30, 39}, kGreen, 2});
    // "I" at 2 pixels a dot, its cell's middle row on y 20: the stem is the glyph's middle
    // column (x 44-45) over the face's seven rows (y 14-27), the serifs its first and last rows.
    drawing.shapes.push_back(Label{{40, 20}, "I", Anchor::Start, false, 2, kInk});
    const test::PngImage image = test::ReadPng(PngBytes(drawing));
    ASSERT_TRUE(image.valid);

    const struct {
        int x;
        int y;
        Colour colour;
    } pixels[] = {
        {10, 20, kBlue},  {14, 29, kBlue},  {9, 20, kWhite}, {15, 25, kWhite}, {12, 30, kWhite},
        {0, 5, kGreen},   {59, 5, kGreen},  {0, 6, kWhite},  {30, 0, kGreen},  {31, 39, kGreen},
        {32, 20, kWhite}, {44, 14, kInk},   {45, 27, kInk},  {42, 14, kInk},   {42, 16, kWhite},
        {44, 28, kWhite}, {44, 13, kWhite},
    };
    for (const auto& p : pixels) {
        SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
        EXPECT_EQ(image.At(p.x, p.y), p.colour);
    }
}

// An upright label reads from the bottom up: the first character lowest.
TEST(PngChart, AnUprightLabelRunsUpwardsFromItsStart) {
    ChartDrawing drawing{40, 60, kWhite, {}, {}};
    drawing.shapes.push_back(Label{{20, 50}, "-", Anchor::Start, true, 1, kInk});
    drawing.shapes.push_back(Label{{20, 50}, " |", Anchor::End, true, 1, kInk});
    const test::PngImage image = test::ReadPng(PngBytes(drawing));
    ASSERT_TRUE(image.valid);
    // "-" is the face's row 3 (cell row 5), columns 0-4: upright, a column of dots at x 20.
    for (int u = 0; u < kGlyphWidth; ++u) {
        EXPECT_EQ(image.At(20, 50 - u), kInk) << u;
    }
    // " |" ends at y 50, so it lies below: its bar (column 2 of the second cell, 4 pixels below
    // the end) lies across, from x 17 to 23.
    EXPECT_EQ(image.At(17, 54), kInk);
    EXPECT_EQ(image.At(23, 54), kInk);
    EXPECT_EQ(image.At(20, 53), kWhite);
    EXPECT_EQ(image.At(20, 55), kWhite);
}

}  // namespace
}  // namespace ecr::chartfile
