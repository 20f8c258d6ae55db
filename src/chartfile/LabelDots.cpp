#include "chartfile/LabelDots.h"

#include <cmath>

#include "chartfile/BitmapFont.h"
#include "chartfile/LabelBox.h"

namespace ecr::chartfile {

std::vector<FilledRect> LabelDots(const Label& label) {
    const int s = label.scale;
    const int length = static_cast<int>(label.text.size()) * kCellWidth * s;
    // A label's length is even, so its half is whole.
    const auto start = static_cast<int>(StartFromAnchor(label.anchor, length));
    const int x0 = static_cast<int>(std::lround(label.at.x));
    const int y0 = static_cast<int>(std::lround(label.at.y));
    const int down = -kCellHeight * s / 2;  // the cell's top above the anchor's middle
    std::vector<FilledRect> dots;
    for (std::size_t i = 0; i < label.text.size(); ++i) {
        const Glyph glyph = GlyphOf(static_cast<unsigned char>(label.text[i]));
        const int along = start + static_cast<int>(i) * kCellWidth * s;
        for (int row = 0; row < kCellHeight; ++row) {
            for (int column = 0; column < kGlyphWidth; ++column) {
                if (((glyph[static_cast<std::size_t>(row)] >> column) & 1) == 0) {
                    continue;
                }
                const int u = along + column * s;  // along the text
                const int v = down + row * s;      // down its height
                // Upright, the text reads from the bottom up: along is up, down is right.
                const double x = label.upright ? x0 + v : x0 + u;
                const double y = label.upright ? y0 - u - s + 1 : y0 + v;
                dots.push_back(
                    {x, y, static_cast<double>(s), static_cast<double>(s), label.colour});
            }
        }
    }
    return dots;
}

}  // namespace ecr::chartfile
