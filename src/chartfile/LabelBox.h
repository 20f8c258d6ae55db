#pragma once
// The room a label's letters take in a drawing, and whether a line or another box meets it, so
// that a label can be set clear of what else the chart draws.
#include "chartfile/ChartDrawing.h"

namespace ecr::chartfile {

struct Box {
    double left;
    double top;
    double right;
    double bottom;

    // Wider by `margin` on every side.
    Box Grown(double margin) const {
        return {left - margin, top - margin, right + margin, bottom + margin};
    }
    bool Holds(const Box& inner) const {
        return inner.left >= left && inner.right <= right && inner.top >= top &&
               inner.bottom <= bottom;
    }
    bool Meets(const Box& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
};

// Where a text `length` long starts along its line, from its anchor.
inline double StartFromAnchor(Anchor anchor, double length) {
    return anchor == Anchor::Start ? 0 : anchor == Anchor::Middle ? -length / 2 : -length;
}

// The cells of the label's characters in the bitmap face (BitmapFont.h).
Box LabelBox(const Label& label);

// Whether the straight line from `from` to `to` passes through `box`.
bool SegmentMeets(Point from, Point to, const Box& box);

}  // namespace ecr::chartfile
