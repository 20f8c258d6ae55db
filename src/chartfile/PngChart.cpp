#include "chartfile/PngChart.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "chartfile/LabelDots.h"

namespace ecr::chartfile {
namespace {

class Canvas {
  public:
    Canvas(int width, int height, Colour background)
        : width_(width),
          height_(height),
          pixels_(static_cast<std::size_t>(width * height), background) {}

    // Drops points outside the picture, so lines and labels may run over its edge.
    void Set(int x, int y, Colour colour) {
        if (x >= 0 && y >= 0 && x < width_ && y < height_) {
            pixels_[static_cast<std::size_t>(y * width_ + x)] = colour;
        }
    }

    // The pixels whose centres lie inside the rectangle.
    void Draw(const FilledRect& r) {
        // With rounded edges the right and bottom ones are exclusive: x 10.4 with width 5 paints
        // columns 10 to 14. min and max let a negative width or height run the other way.
        const int left = static_cast<int>(std::lround(std::min(r.x, r.x + r.width)));
        const int right = static_cast<int>(std::lround(std::max(r.x, r.x + r.width)));
        const int top = static_cast<int>(std::lround(std::min(r.y, r.y + r.height)));
        const int bottom = static_cast<int>(std::lround(std::max(r.y, r.y + r.height)));
        for (int y = std::max(top, 0); y < std::min(bottom, height_); ++y) {
            for (int x = std::max(left, 0); x < std::min(right, width_); ++x) {
                pixels_[static_cast<std::size_t>(y * width_ + x)] = r.colour;
            }
        }
    }

    // A square of the line's width at every step along it.
    void Draw(const Line& line) {
        const double dx = line.to.x - line.from.x;
        const double dy = line.to.y - line.from.y;
        // One step per pixel of the longer side leaves no gap; at least one step keeps a line of
        // no length from dividing by zero.
        const int steps =
            std::max(1, static_cast<int>(std::ceil(std::max(std::abs(dx), std::abs(dy)))));
        // A width of 3 covers offsets -1 to 1, a width of 2 offsets 0 and 1.
        const int before = (line.width - 1) / 2;
        for (int i = 0; i <= steps; ++i) {
            const int x = static_cast<int>(std::floor(line.from.x + dx * i / steps));
            const int y = static_cast<int>(std::floor(line.from.y + dy * i / steps));
            for (int oy = -before; oy < line.width - before; ++oy) {
                for (int ox = -before; ox < line.width - before; ++ox) {
                    Set(x + ox, y + oy, line.colour);
                }
            }
        }
    }

    void Draw(const Label& label) {
        for (const FilledRect& dot : LabelDots(label)) {
            Draw(dot);
        }
    }

    // The rows as PNG scanlines: each a filter byte (none) and its red, green and blue bytes.
    std::string Scanlines() const {
        std::string rows;
        rows.reserve(static_cast<std::size_t>(height_) *
                     (1 + 3 * static_cast<std::size_t>(width_)));
        for (int y = 0; y < height_; ++y) {
            rows += '\0';
            for (int x = 0; x < width_; ++x) {
                const Colour c = pixels_[static_cast<std::size_t>(y * width_ + x)];
                rows += static_cast<char>(c.red);
                rows += static_cast<char>(c.green);
                rows += static_cast<char>(c.blue);
            }
        }
        return rows;
    }

  private:
    int width_;
    int height_;
    std::vector<Colour> pixels_;
};

// PNG stores its numbers with the highest byte first: a width of 1200 becomes 00 00 04 B0.
void AppendBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out += static_cast<char>((value >> shift) & 0xFF);
    }
}

// A chunk: its length, type and data, and the CRC of type and data.
void AppendChunk(std::string& out, const char* type, const std::string& data) {
    // The length counts the data alone, without the type; an empty chunk still has a CRC over its
    // type.
    AppendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::string typed = type + data;
    out += typed;
    AppendBigEndian(
        out, static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typed.data()),
                                              static_cast<uInt>(typed.size()))));
}

std::string Compressed(const std::string& bytes) {
    // compressBound gives the room the worst case needs; compress2 then sets `size` to the length
    // used, and the rest is cut off.
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::string out(size, '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &size,
              reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uLong>(bytes.size()),
              Z_BEST_COMPRESSION);
    out.resize(size);
    return out;
}

}  // namespace

std::string PngBytes(const ChartDrawing& drawing) {
    Canvas canvas(drawing.width, drawing.height, drawing.background);
    for (const Shape& shape : drawing.shapes) {
        std::visit([&canvas](const auto& s) { canvas.Draw(s); }, shape);
    }
    std::string header;
    AppendBigEndian(header, static_cast<std::uint32_t>(drawing.width));
    AppendBigEndian(header, static_cast<std::uint32_t>(drawing.height));
    // The length is given because the text holds zero bytes, at which a plain literal would end.
    header +=
        std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, no filter, no interlace
    std::string png = "\x89PNG\r\n\x1A\n";
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", Compressed(canvas.Scanlines()));
    AppendChunk(png, "IEND", "");
    return png;
}

}  // namespace ecr::chartfile
