#include "chartfile/LabelBox.h"

#include <algorithm>

#include "chartfile/BitmapFont.h"

namespace ecr::chartfile {

Box LabelBox(const Label& label) {
    const double length = static_cast<double>(label.text.size()) * kCellWidth * label.scale;
    const double start = StartFromAnchor(label.anchor, length);
    const double half = kCellHeight * label.scale / 2.0;
    if (label.upright) {  // read from the bottom up
        return {label.at.x - half, label.at.y - start - length, label.at.x + half,
                label.at.y - start};
    }
    return {label.at.x + start, label.at.y - half, label.at.x + start + length, label.at.y + half};
}

bool SegmentMeets(Point from, Point to, const Box& box) {
    // The part of the segment, from 0 to 1 along it, that lies between each pair of the box's
    // sides; the segment meets the box where the parts overlap.
    double enter = 0;
    double leave = 1;
    const auto clip = [&](double start, double delta, double low, double high) {
        if (delta == 0) {
            return start > low && start < high;
        }
        double a = (low - start) / delta;
        double b = (high - start) / delta;
        if (a > b) {
            std::swap(a, b);
        }
        enter = std::max(enter, a);
        leave = std::min(leave, b);
        return enter < leave;
    };
    return clip(from.x, to.x - from.x, box.left, box.right) &&
           clip(from.y, to.y - from.y, box.top, box.bottom);
}

}  // namespace ecr::chartfile
