#include "chartfile/SvgChart.h"

#include <cmath>
#include <cstdio>

#include "chartfile/BitmapFont.h"
#include "platform/Cp1252.h"

namespace ecr::chartfile {
namespace {

// Seven characters and the closing zero fill the buffer exactly.
std::string Hex(Colour c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.red, c.green, c.blue);
    return text;
}

// A coordinate with two decimals at most, whatever the locale.
std::string Number(double value) {
    // Whole hundredths keep the decimal separator a point: 12.5 is 1250, giving 12 and a rest of
    // 50, written 12.5.
    const long long hundredths = std::llround(value * 100);
    std::string text = std::to_string(hundredths / 100);
    // Integer division loses the sign between -1 and 0: -0.25 is -25 hundredths, whose whole part
    // is 0.
    if (hundredths < 0 && hundredths > -100) {
        text = "-0";
    }
    const long long rest = std::llabs(hundredths % 100);
    if (rest != 0) {
        text += '.';
        text += static_cast<char>('0' + rest / 10);
        if (rest % 10 != 0) {
            text += static_cast<char>('0' + rest % 10);
        }
    }
    return text;
}

std::string Escaped(const std::string& cp1252) {
    std::string out;
    // In UTF-8 the bytes of a character beyond ASCII are 0x80 or more, so they never match a case.
    // Quotes may stay, since the text goes between tags and not into an attribute.
    for (const char c : Cp1252ToUtf8(cp1252)) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// The attributes of a shape's group, which it shares with the shapes of its colour and kind.
std::string GroupAttributes(const FilledRect& r) {
    return "fill=\"" + Hex(r.colour) + "\"";
}
std::string GroupAttributes(const Line& l) {
    return "fill=\"none\" stroke=\"" + Hex(l.colour) + "\" stroke-width=\"" +
           std::to_string(l.width) + "\"";
}
std::string GroupAttributes(const Label& l) {
    // The cell height of the bitmap face sets the size, and the middle baseline centres the text
    // on its anchor as the PNG does.
    return "fill=\"" + Hex(l.colour) + "\" font-family=\"monospace\" font-size=\"" +
           std::to_string(kCellHeight * l.scale) + "\" dominant-baseline=\"middle\"";
}

std::string RectStart(double x, double y, double width, double height) {
    return "<rect x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" width=\"" + Number(width) +
           "\" height=\"" + Number(height) + '"';
}

std::string Element(const FilledRect& r) {
    return RectStart(r.x, r.y, r.width, r.height) + "/>\n";
}
std::string Element(const Line& l) {
    return "<polyline points=\"" + Number(l.from.x) + ',' + Number(l.from.y) + ' ' +
           Number(l.to.x) + ',' + Number(l.to.y) + "\"/>\n";
}
std::string Element(const Label& l) {
    const std::string x = Number(l.at.x);
    const std::string y = Number(l.at.y);
    const char* anchor = l.anchor == Anchor::Start    ? "start"
                         : l.anchor == Anchor::Middle ? "middle"
                                                      : "end";
    std::string text = "<text x=\"" + x + "\" y=\"" + y + "\" text-anchor=\"" + anchor + "\"";
    if (l.upright) {
        text += " transform=\"rotate(-90 " + x + ' ' + y + ")\"";
    }
    return text + ">" + Escaped(l.text) + "</text>\n";
}

}  // namespace

std::string SvgText(const ChartDrawing& drawing) {
    const std::string width = std::to_string(drawing.width);
    const std::string height = std::to_string(drawing.height);
    std::string svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
        width + "\" height=\"" + height + "\" viewBox=\"0 0 " + width + ' ' + height +
        "\">\n<rect width=\"" + width + "\" height=\"" + height + "\" fill=\"" +
        Hex(drawing.background) + "\"/>\n";
    std::string group;  // the attributes of the group open
    for (const Shape& shape : drawing.shapes) {
        const std::string attributes =
            std::visit([](const auto& s) { return GroupAttributes(s); }, shape);
        if (attributes != group) {
            svg += (group.empty() ? "<g " : "</g>\n<g ") + attributes + ">\n";
            group = attributes;
        }
        svg += std::visit([](const auto& s) { return Element(s); }, shape);
    }
    if (!group.empty()) {
        svg += "</g>\n";
    }
    // Over everything, unseen: what a part shows, as a viewer's tip where the pointer rests.
    if (!drawing.hovers.empty()) {
        svg += "<g fill=\"#000000\" fill-opacity=\"0\">\n";
        for (const HoverText& hover : drawing.hovers) {
            svg += RectStart(hover.x, hover.y, hover.width, hover.height) + "><title>" +
                   Escaped(hover.text) + "</title></rect>\n";
        }
        svg += "</g>\n";
    }
    return svg + "</svg>\n";
}

}  // namespace ecr::chartfile
