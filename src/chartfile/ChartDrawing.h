#pragma once
// A chart as the shapes it is drawn with, in pixels from the top left corner: filled rectangles,
// lines and labels. The SVG and the PNG writer both draw it, so that the two files show the same.
// Beside its shapes it names what parts of it show, for a pointer resting on them.
#include <cstdint>
#include <deque>
#include <string>
#include <variant>
#include <vector>

namespace ecr::chartfile {

struct Colour {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    bool operator==(const Colour&) const = default;
};

struct Point {
    double x;
    double y;
};

struct FilledRect {
    double x;
    double y;
    double width;
    double height;
    Colour colour;
};

// A straight line from `from` to `to`, `width` pixels wide.
struct Line {
    Point from;
    Point to;
    Colour colour;
    int width;
};

enum class Anchor { Start, Middle, End };

// A text (Windows-1252) on one line. `at` is the point of its anchor on the middle of its
// height; an upright label reads from the bottom up, its anchor then along the height.
struct Label {
    Point at;
    std::string text;
    Anchor anchor;
    bool upright;
    int scale;  // pixels a dot of the bitmap face: 2 for the figures, 3 for the title
    Colour colour;
};

using Shape = std::variant<FilledRect, Line, Label>;

// A part of the chart and what it shows, in Windows-1252 lines apart by '\n': the window's tool
// tip over it, the title of an SVG file's transparent rectangle; a PNG file has no such thing.
struct HoverText {
    double x;
    double y;
    double width;
    double height;
    std::string text;
};

struct ChartDrawing {
    int width;
    int height;
    Colour background;
    std::deque<Shape> shapes;  // in the order they are drawn, each over those before
    std::vector<HoverText> hovers;
};

}  // namespace ecr::chartfile
