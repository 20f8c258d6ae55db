#include "chartfile/DayChartDrawing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "chartfile/BitmapFont.h"
#include "chartfile/NiceScale.h"
#include "core/ReportTables.h"

namespace ecr::chartfile {
namespace {

// The window's light chart: its first two series, its labels and its grid.
constexpr Colour kBarColour{0x20, 0x9f, 0xdf};
constexpr Colour kLineColour{0x99, 0xca, 0x53};
constexpr Colour kTextColour{0x40, 0x40, 0x44};
constexpr Colour kGridColour{0xe2, 0xe2, 0xe2};
constexpr Colour kWhite{0xff, 0xff, 0xff};

constexpr int kTitleScale = 3;
constexpr int kLabelScale = 2;
constexpr int kLabelCell = kCellWidth * kLabelScale;  // a label character's width
// Past this many periods the times stand upright under their bars, as in the window.
constexpr std::size_t kLevelLabels = 8;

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
    std::string text = units < 0 ? "-" : "";
    const long long magnitude = std::llabs(units);
    text += std::to_string(magnitude / scale);
    if (decimals > 0) {
        const std::string fraction = std::to_string(magnitude % scale + scale).substr(1);
        text += '.' + fraction;
    }
    return text;
}

// A bar's figure as the window writes it: the amount without trailing zeros ("12.5", "3").
std::string AmountText(grouptime::Hundredths amount) {
    std::string text = DecimalText(amount, 2);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') {
        text.pop_back();
    }
    return text;
}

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
        return bottom_ - (value - scale_.low) / (scale_.high - scale_.low) * (bottom_ - kPlotTop);
    }
    // Its ticks at `x`, outwards by `side` (-1 left, +1 right), with their figures.
    void Draw(ChartDrawing& drawing, double x, int side) const {
        const long long first = std::llround(scale_.low * Power() / scale_.stepUnits);
        for (int tick = 0; tick < scale_.ticks; ++tick) {
            const long long units = (first + tick) * scale_.stepUnits;
            const double y = Y(static_cast<double>(units) / Power());
            drawing.shapes.push_back(Line{{x, y}, {x + side * kTick, y}, kTextColour, 1});
            AddText(drawing, {x + side * (kTick + 4), y}, DecimalText(units, scale_.decimals),
                    side < 0 ? Anchor::End : Anchor::Start, false);
        }
        drawing.shapes.push_back(Line{{x, kPlotTop}, {x, bottom_}, kTextColour, 1});
    }
    // A grid line across the plot at every tick.
    void DrawGrid(ChartDrawing& drawing) const {
        for (int tick = 0; tick < scale_.ticks; ++tick) {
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
         {std::pair{&amountWord, kBarColour}, {&countWord, kLineColour}}) {
        drawing.shapes.push_back(FilledRect{x, kY - kSquare / 2, kSquare, kSquare, colour});
        AddText(drawing, {x + kSquare + 6, kY}, *word, Anchor::Start, false);
        x += kSquare + 6 + static_cast<double>(word->size() * kLabelCell) + kGap;
    }
}

}  // namespace

ChartDrawing DrawDayChart(const grouptime::DayFigures& day, std::string_view caption,
                          int languageIndex) {
    const std::string& amountWord = ColumnWords(languageIndex, ColumnWord::Amount);
    const std::string& countWord = ColumnWords(languageIndex, ColumnWord::Count);
    ChartDrawing drawing{kChartFileWidth, kChartFileHeight, kWhite, {}};
    AddText(drawing, {kChartFileWidth / 2.0, 30}, Trimmed(caption), Anchor::Middle, false,
            kTitleScale);
    DrawLegend(drawing, amountWord, countWord);

    double lowestAmount = 0;
    double highestAmount = 0;
    double highestCount = 0;
    std::size_t longestTime = 0;
    for (const grouptime::PeriodFigures& period : day.periods) {
        lowestAmount = std::min(lowestAmount, grouptime::AsNumber(period.amount));
        highestAmount = std::max(highestAmount, grouptime::AsNumber(period.amount));
        highestCount = std::max(highestCount, grouptime::AsNumber(period.count));
        longestTime = std::max(longestTime, period.time.size());
    }
    const bool uprightTimes = day.periods.size() > kLevelLabels;
    const double bottom =
        kChartFileHeight - 20 -
        (uprightTimes ? static_cast<double>(longestTime * kLabelCell) + kTick + 10 : 40);
    const ValueAxis amounts(NiceScale(lowestAmount, highestAmount), bottom);
    const ValueAxis counts(NiceScale(0, highestCount), bottom);
    amounts.DrawGrid(drawing);
    amounts.Draw(drawing, kPlotLeft, -1);
    counts.Draw(drawing, kPlotRight, +1);
    drawing.shapes.push_back(Line{{kPlotLeft, bottom}, {kPlotRight, bottom}, kTextColour, 1});
    AddText(drawing, {24, (kPlotTop + bottom) / 2}, amountWord, Anchor::Middle, true);
    AddText(drawing, {kChartFileWidth - 24, (kPlotTop + bottom) / 2}, countWord, Anchor::Middle,
            true);

    const double category = (kPlotRight - kPlotLeft) /
                            static_cast<double>(std::max<std::size_t>(day.periods.size(), 1));
    std::vector<Point> countPoints;
    for (std::size_t i = 0; i < day.periods.size(); ++i) {
        const grouptime::PeriodFigures& period = day.periods[i];
        const double middle = kPlotLeft + (static_cast<double>(i) + 0.5) * category;
        const double amount = grouptime::AsNumber(period.amount);
        const double zero = amounts.Y(0);
        const double end = amounts.Y(amount);
        if (period.amount != 0) {
            drawing.shapes.push_back(FilledRect{middle - category / 4, std::min(zero, end),
                                                category / 2, std::abs(zero - end), kBarColour});
            AddText(drawing, {middle, amount > 0 ? end - 6 : end + 6}, AmountText(period.amount),
                    amount > 0 ? Anchor::Start : Anchor::End, true);
        }
        drawing.shapes.push_back(Line{{middle, bottom}, {middle, bottom + kTick}, kTextColour, 1});
        if (uprightTimes) {
            AddText(drawing, {middle, bottom + kTick + 4}, period.time, Anchor::End, true);
        } else {
            AddText(drawing, {middle, bottom + kTick + 14}, period.time, Anchor::Middle, false);
        }
        countPoints.push_back({middle, counts.Y(grouptime::AsNumber(period.count))});
    }
    for (std::size_t i = 0; i < countPoints.size(); ++i) {
        if (i > 0) {
            drawing.shapes.push_back(Line{countPoints[i - 1], countPoints[i], kLineColour, 2});
        }
        drawing.shapes.push_back(
            FilledRect{countPoints[i].x - 3, countPoints[i].y - 3, 6, 6, kLineColour});
    }
    return drawing;
}

}  // namespace ecr::chartfile
