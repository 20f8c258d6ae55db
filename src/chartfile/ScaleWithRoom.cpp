#include "chartfile/ScaleWithRoom.h"

#include <algorithm>

namespace ecr::chartfile {
namespace {

// Enough for any room under half the axis: each pass widens the axis by a round number at least.
constexpr int kMostWidenings = 32;

}  // namespace

Scale ScaleWithRoom(const std::vector<ValueRoom>& values, double length, Steps steps) {
    double lowest = 0;
    double highest = 0;
    for (const ValueRoom& v : values) {
        lowest = std::min(lowest, v.value);
        highest = std::max(highest, v.value);
    }
    Scale scale = NiceScale(lowest, highest, steps);
    for (int pass = 0; pass < kMostWidenings; ++pass) {
        const double perPixel = (scale.high - scale.low) / length;
        double low = scale.low;
        double high = scale.high;
        for (const ValueRoom& v : values) {
            if (v.pixels >= length / 2) {
                continue;
            }
            const double room = v.pixels * perPixel;
            if (v.value > 0) {
                high = std::max(high, v.value + room);
            } else if (v.value < 0) {
                low = std::min(low, v.value - room);
            }
        }
        if (low >= scale.low && high <= scale.high) {
            break;
        }
        scale = NiceScale(low, high, steps);
    }
    return scale;
}

}  // namespace ecr::chartfile
