#include "chartfile/NiceScale.h"

#include <algorithm>
#include <cmath>

namespace ecr::chartfile {
namespace {

constexpr int kTicks = 5;

// 1, 2, 5 or 10 times the power of ten at or below `x`: the next one up from `x` when
// `atLeast`, else the nearest.
double RoundNumber(double x, bool atLeast) {
    const int exponent = static_cast<int>(std::floor(std::log10(x)));
    const double unit = std::pow(10.0, exponent);
    const double q = x / unit;
    double factor = 10;
    if (atLeast) {
        factor = q <= 1 ? 1 : q <= 2 ? 2 : q <= 5 ? 5 : 10;
    } else {
        factor = q < 1.5 ? 1 : q < 3 ? 2 : q < 7 ? 5 : 10;
    }
    return factor * unit;
}

}  // namespace

Scale NiceScale(double lowest, double highest, Steps steps) {
    const double low = std::min(0.0, lowest);
    const double high = std::max(1.0, highest);
    const double range = RoundNumber(high - low, true);
    const double round = RoundNumber(range / (kTicks - 1), false);
    const double step = steps == Steps::Whole ? std::max(1.0, round) : round;
    const double first = std::floor(low / step);
    const double last = std::ceil(high / step);
    Scale scale{first * step, last * step, static_cast<int>(last - first) + 1, 0, 0};
    while (std::abs(step * std::pow(10.0, scale.decimals) -
                    std::round(step * std::pow(10.0, scale.decimals))) > 1e-6) {
        ++scale.decimals;
    }
    scale.stepUnits = std::llround(step * std::pow(10.0, scale.decimals));
    return scale;
}

}  // namespace ecr::chartfile
