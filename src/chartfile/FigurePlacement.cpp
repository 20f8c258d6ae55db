#include "chartfile/FigurePlacement.h"

#include <algorithm>
#include <utility>

#include "chartfile/BitmapFont.h"
#include "chartfile/DayChartStyle.h"
#include "chartfile/LabelBox.h"

namespace ecr::chartfile {
namespace {

constexpr int kScale = 2;
constexpr double kGap = 6;  // between a bar's end and its figure
// Between the count line's middle and a figure: half the line and two pixels.
constexpr double kLineClearance = kCountLineWidth / 2.0 + 2;

// The label of `text` that reaches from `edge` up, or down, at `x`.
Label FigureAt(const std::string& text, double x, double edge, bool up, bool upright,
               Colour colour) {
    if (upright) {
        return {{x, edge}, text, up ? Anchor::Start : Anchor::End, true, kScale, colour};
    }
    const double half = kCellHeight * kScale / 2.0;
    return {{x, up ? edge - half : edge + half}, text, Anchor::Middle, false, kScale, colour};
}

Box MarkOf(Point point) {
    return {point.x - kCountMark / 2, point.y - kCountMark / 2, point.x + kCountMark / 2,
            point.y + kCountMark / 2};
}

bool ClearOfLine(const Box& box, const std::vector<Point>& line) {
    const Box grown = box.Grown(kLineClearance);
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (MarkOf(line[i]).Meets(box.Grown(1)) ||
            (i > 0 && SegmentMeets(line[i - 1], line[i], grown))) {
            return false;
        }
    }
    return true;
}

// The highest and the lowest y of the count line and its marks between `left` and `right`.
std::optional<std::pair<double, double>> LineSpan(const std::vector<Point>& line, double left,
                                                  double right) {
    std::optional<std::pair<double, double>> span;
    const auto take = [&](double top, double bottom) {
        span = span ? std::pair{std::min(span->first, top), std::max(span->second, bottom)}
                    : std::pair{top, bottom};
    };
    for (std::size_t i = 0; i < line.size(); ++i) {
        const Box mark = MarkOf(line[i]);
        if (mark.left < right && left < mark.right) {
            take(mark.top, mark.bottom);
        }
        if (i == 0) {
            continue;
        }
        const Point a = line[i - 1];
        const Point b = line[i];
        const double from = std::max(left, std::min(a.x, b.x));
        const double to = std::min(right, std::max(a.x, b.x));
        if (from > to || a.x == b.x) {
            continue;
        }
        const auto y = [&](double x) { return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x); };
        take(std::min(y(from), y(to)), std::max(y(from), y(to)));
    }
    return span;
}

}  // namespace

std::optional<Label> PlaceFigure(std::string text, const FigureBar& bar, bool upright,
                                 const std::vector<Point>& countLine, const PlotHeight& plot) {
    const bool up = bar.end <= bar.zero;  // the bar stands up from the zero line
    const double outwards = up ? -1 : 1;
    // Each place with the room its label must keep within.
    struct Place {
        Label label;
        Box room;
    };
    const Box plotRoom{-1e9, plot.top, 1e9, plot.bottom};
    std::vector<Place> places{
        {FigureAt(text, bar.middle, bar.end + outwards * kGap, up, upright, kTextColour), plotRoom},
        {FigureAt(text, bar.middle, bar.end - outwards * kGap, !up, upright, kOnBarTextColour),
         Box{bar.middle - bar.halfWidth, std::min(bar.zero, bar.end), bar.middle + bar.halfWidth,
             std::max(bar.zero, bar.end)}
             .Grown(-kGap + 1)},
    };
    const Box past = LabelBox(places.front().label).Grown(kLineClearance);
    if (const auto span = LineSpan(countLine, past.left, past.right)) {
        const double beyond = up ? span->first : span->second;
        // A pixel further than the clearance, so that the line does not graze the figure.
        places.push_back({FigureAt(text, bar.middle, beyond + outwards * (kLineClearance + 1), up,
                                   upright, kTextColour),
                          plotRoom});
    }
    for (Place& place : places) {
        const Box box = LabelBox(place.label);
        if (place.room.Holds(box) && ClearOfLine(box, countLine)) {
            return std::move(place.label);
        }
    }
    return std::nullopt;
}

}  // namespace ecr::chartfile
