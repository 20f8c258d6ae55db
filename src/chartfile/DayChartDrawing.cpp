#include "chartfile/DayChartDrawing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "chartfile/BitmapFont.h"
#include "chartfile/DayChartStyle.h"
#include "chartfile/FigurePlacement.h"
#include "chartfile/PeriodLabels.h"
#include "chartfile/ScaleWithRoom.h"
#include "core/ReportTables.h"

namespace ecr::chartfile {
namespace {

constexpr int kTitleScale = 3;
constexpr int kLabelScale = 2;
constexpr int kLabelCell = kCellWidth * kLabelScale;  // a label character's width
constexpr int kLabelHeight = kCellHeight * kLabelScale;
// Between two labels side by side.
constexpr double kLabelGap = 4;
// Between a bar's end and its figure (FigurePlacement.cpp).
constexpr double kFigureGap = 6;

// 130 pixels are kept free on either side for the ticks, their figures and the upright axis word.
constexpr double kPlotLeft = 130;
constexpr double kPlotRight = kChartFileWidth - 130;
constexpr double kPlotTop = 100;
constexpr int kTick = 6;

// A label in the labels' colour, added to the drawing.
void AddText(ChartDrawing& drawing, Point at, std::string text, Anchor anchor, bool upright,
             int scale = kLabelScale) {
    drawing.shapes.emplace_back(Label{at, std::move(text), anchor, upright, scale, kTextColour});
}

// `units` / 10^decimals as a figure: "12.50" for 1250 and 2, "-0.07" for -7 and 2.
std::string DecimalText(long long units, int decimals) {
    long long scale = 1;
    for (int i = 0; i < decimals; ++i) {
        scale *= 10;
    }
    // The sign is taken from `units` itself, since the whole part of -7 with two decimals is 0 and
    // would lose it.
    std::string text = units < 0 ? "-" : "";
    const long long magnitude = std::llabs(units);
    text += std::to_string(magnitude / scale);
    if (decimals > 0) {
        // Adding `scale` keeps the leading zeros of the fraction: 7 becomes 107, and without its
        // first digit "07".
        const std::string fraction = std::to_string(magnitude % scale + scale).substr(1);
        text += '.' + fraction;
    }
    return text;
}

// A count as the report writes it: "3", or "1.50" where it has hundredths.
std::string CountText(grouptime::Hundredths count) {
    return count % 100 == 0 ? std::to_string(count / 100) : DecimalText(count, 2);
}

// Removes blanks only, no tabs or line ends. A text of nothing but blanks gives an empty string.
std::string Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(' ') + 1 - first));
}

// A value axis: where a value stands between the plot's bottom and its top.
class ValueAxis {
  public:
    ValueAxis(const Scale& scale, double bottom) : scale_(scale), bottom_(bottom) {}
    double Y(double value) const {
        // The scale's high must lie above its low, or this divides by zero. On a scale from 0 to
        // 50 with the bottom at 500, the value 25 stands at 500 - 0.5 * 400 = 300.
        return bottom_ - (value - scale_.low) / (scale_.high - scale_.low) * (bottom_ - kPlotTop);
    }
    // Its ticks at `x`, outwards by `side` (-1 left, +1 right), with their figures.
    void Draw(ChartDrawing& drawing, double x, int side) const {
        // Ticks are counted in whole steps so that their figures come out exact. A low of -0.5
        // with one decimal and a step of 5 units gives -1, and the ticks read "-0.5", "0.0",
        // "0.5". Rounding takes out the floating-point error of the product.
        const long long first = std::llround(scale_.low * Power() / scale_.stepUnits);
        for (int tick = 0; tick < scale_.ticks; ++tick) {
            const long long units = (first + tick) * scale_.stepUnits;
            const double y = Y(static_cast<double>(units) / Power());
            drawing.shapes.push_back(Line{{x, y}, {x + side * kTick, y}, kTextColour, 1});
            // The anchor is the end of the text on the left and its start on the right, so figures
            // run away from the plot.
            AddText(drawing, {x + side * (kTick + 4), y}, DecimalText(units, scale_.decimals),
                    side < 0 ? Anchor::End : Anchor::Start, false);
        }
        drawing.shapes.push_back(Line{{x, kPlotTop}, {x, bottom_}, kTextColour, 1});
    }
    // A grid line across the plot at every tick.
    void DrawGrid(ChartDrawing& drawing) const {
        for (int tick = 0; tick < scale_.ticks; ++tick) {
            // Divides the range into ticks - 1 equal gaps, so at least two ticks are needed. The
            // lines meet the marks of Draw when high lies exactly ticks - 1 steps above low.
            const double y = Y(scale_.low + (scale_.high - scale_.low) * tick / (scale_.ticks - 1));
            drawing.shapes.push_back(Line{{kPlotLeft, y}, {kPlotRight, y}, kGridColour, 1});
        }
    }

  private:
    double Power() const {
        double power = 1;
        for (int i = 0; i < scale_.decimals; ++i) {
            power *= 10;
        }
        return power;
    }

    Scale scale_;
    double bottom_;
};

// The legend under the title: a square of each series' colour and its name, centred.
void DrawLegend(ChartDrawing& drawing, const std::string& amountWord,
                const std::string& countWord) {
    constexpr double kY = 70;
    constexpr double kSquare = 10;
    constexpr double kGap = 30;
    const double width = 2 * (kSquare + 6) + kGap +
                         static_cast<double>((amountWord.size() + countWord.size()) * kLabelCell);
    double x = (kChartFileWidth - width) / 2;
    for (const auto& [word, colour] :
         {std::pair{&amountWord, kBarColour}, {&countWord, kCountLineColour}}) {
        drawing.shapes.push_back(FilledRect{x, kY - kSquare / 2, kSquare, kSquare, colour});
        AddText(drawing, {x + kSquare + 6, kY}, *word, Anchor::Start, false);
        x += kSquare + 6 + static_cast<double>(word->size() * kLabelCell) + kGap;
    }
}

// How the bars' figures stand: level where the longest fits a bar's room, else upright where
// one standing fits; else the bars have none and the pointer shows them.
enum class FigureWay { Level, Upright, None };

FigureWay FigureWayFor(const std::vector<std::string>& figures, double category) {
    std::size_t longest = 0;
    for (const std::string& figure : figures) {
        longest = std::max(longest, figure.size());
    }
    if (static_cast<double>(longest * kLabelCell) + kLabelGap <= category) {
        return FigureWay::Level;
    }
    return kLabelHeight + kLabelGap <= category ? FigureWay::Upright : FigureWay::None;
}

// What the pointer shows over a period: its whole time, its amount and its count.
std::string HoverOf(const grouptime::PeriodFigures& period, const std::string& amountWord,
                    const std::string& countWord) {
    return period.time + '\n' + amountWord + ' ' + DecimalText(period.amount, 2) + '\n' +
           countWord + ' ' + CountText(period.count);
}

}  // namespace

ChartDrawing DrawDayChart(const grouptime::DayFigures& day, std::string_view caption,
                          int languageIndex) {
    const std::string& amountWord = ColumnWords(languageIndex, ColumnWord::Amount);
    const std::string& countWord = ColumnWords(languageIndex, ColumnWord::Count);
    ChartDrawing drawing{kChartFileWidth, kChartFileHeight, kWhite, {}, {}};
    AddText(drawing, {kChartFileWidth / 2.0, 30}, Trimmed(caption), Anchor::Middle, false,
            kTitleScale);
    DrawLegend(drawing, amountWord, countWord);

    const std::size_t periods = day.periods.size();
    const double category =
        (kPlotRight - kPlotLeft) / static_cast<double>(std::max<std::size_t>(periods, 1));
    // The periods' names level under their bars where the longest fits, else upright, and only
    // every so many where even those would touch.
    const std::vector<std::string> names = PeriodLabels(day.periods);
    std::size_t longestName = 0;
    for (const std::string& name : names) {
        longestName = std::max(longestName, name.size());
    }
    const bool levelNames = static_cast<double>(longestName * kLabelCell) + kLabelGap <= category;
    const auto nameEvery =
        levelNames ? 1 : static_cast<std::size_t>(std::ceil((kLabelHeight + kLabelGap) / category));
    const double bottom =
        kChartFileHeight - 20 -
        (levelNames ? 40 : static_cast<double>(longestName * kLabelCell) + kTick + 10);

    std::vector<std::string> figures;
    for (const grouptime::PeriodFigures& period : day.periods) {
        figures.push_back(period.amount != 0 ? DecimalText(period.amount, 2) : std::string());
    }
    const FigureWay figureWay = FigureWayFor(figures, category);
    // Room past every bar for its figure, past every point for its mark.
    std::vector<ValueRoom> amountRoom;
    std::vector<ValueRoom> countRoom;
    for (std::size_t i = 0; i < periods; ++i) {
        const double figure = figureWay == FigureWay::Level ? kLabelHeight + kFigureGap
                              : figureWay == FigureWay::Upright
                                  ? static_cast<double>(figures[i].size() * kLabelCell) + kFigureGap
                                  : 0;
        amountRoom.push_back({grouptime::AsNumber(day.periods[i].amount), figure});
        countRoom.push_back({grouptime::AsNumber(day.periods[i].count), kCountMark});
    }
    const ValueAxis amounts(ScaleWithRoom(amountRoom, bottom - kPlotTop, Steps::Round), bottom);
    const ValueAxis counts(ScaleWithRoom(countRoom, bottom - kPlotTop, Steps::Whole), bottom);
    amounts.DrawGrid(drawing);
    amounts.Draw(drawing, kPlotLeft, -1);
    counts.Draw(drawing, kPlotRight, +1);
    drawing.shapes.push_back(Line{{kPlotLeft, bottom}, {kPlotRight, bottom}, kTextColour, 1});
    AddText(drawing, {24, (kPlotTop + bottom) / 2}, amountWord, Anchor::Middle, true);
    AddText(drawing, {kChartFileWidth - 24, (kPlotTop + bottom) / 2}, countWord, Anchor::Middle,
            true);

    std::vector<Point> countPoints;
    std::vector<FigureBar> bars;
    for (std::size_t i = 0; i < periods; ++i) {
        const grouptime::PeriodFigures& period = day.periods[i];
        const double left = kPlotLeft + static_cast<double>(i) * category;
        const double middle = left + category / 2;
        const FigureBar bar{middle, category / 4, amounts.Y(0),
                            amounts.Y(grouptime::AsNumber(period.amount))};
        bars.push_back(bar);
        if (period.amount != 0) {
            drawing.shapes.push_back(FilledRect{middle - bar.halfWidth, std::min(bar.zero, bar.end),
                                                2 * bar.halfWidth, std::abs(bar.zero - bar.end),
                                                kBarColour});
        }
        drawing.shapes.push_back(Line{{middle, bottom}, {middle, bottom + kTick}, kTextColour, 1});
        if (i % nameEvery == 0) {
            if (levelNames) {
                AddText(drawing, {middle, bottom + kTick + 14}, names[i], Anchor::Middle, false);
            } else {
                AddText(drawing, {middle, bottom + kTick + 4}, names[i], Anchor::End, true);
            }
        }
        countPoints.push_back({middle, counts.Y(grouptime::AsNumber(period.count))});
        drawing.hovers.push_back({left, kPlotTop, category, kChartFileHeight - kPlotTop,
                                  HoverOf(period, amountWord, countWord)});
    }
    for (std::size_t i = 0; i < countPoints.size(); ++i) {
        if (i > 0) {
            drawing.shapes.push_back(
                Line{countPoints[i - 1], countPoints[i], kCountLineColour, kCountLineWidth});
        }
        drawing.shapes.push_back(FilledRect{countPoints[i].x - kCountMark / 2,
                                            countPoints[i].y - kCountMark / 2, kCountMark,
                                            kCountMark, kCountLineColour});
    }
    // The figures last, over everything else and clear of the count line.
    for (std::size_t i = 0; i < periods; ++i) {
        if (figures[i].empty() || figureWay == FigureWay::None) {
            continue;
        }
        if (std::optional<Label> figure =
                PlaceFigure(figures[i], bars[i], figureWay == FigureWay::Upright, countPoints,
                            {kPlotTop, bottom})) {
            drawing.shapes.emplace_back(std::move(*figure));
        }
    }
    return drawing;
}

}  // namespace ecr::chartfile
