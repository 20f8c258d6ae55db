#include "ui/dialogs/ControlAnchors.h"

#include <algorithm>
#include <cstddef>

namespace ecr::ui {
namespace {

// The gap that two controls anchored to opposite edges keep at least.
constexpr int kNearestGap = 2;

struct Span {
    int start;
    int length;

    int End() const { return start + length; }
    bool Overlaps(const Span& other) const { return start < other.End() && other.start < End(); }
    bool Holds(const Span& other) const { return start <= other.start && other.End() <= End(); }
};

Span HorizontalSpan(const ControlSpec& control) {
    return {control.x, control.width};
}

Span VerticalSpan(const ControlSpec& control) {
    return {control.y, control.height};
}

Anchor NearestEdge(const Span& span, int extent) {
    return 2 * span.start + span.length > extent ? Anchor::End : Anchor::Start;
}

Anchor AnchorAlong(const Span& span, int extent, bool canStretch) {
    if (canStretch && 2 * span.length > extent) {
        return Anchor::Stretch;
    }
    return NearestEdge(span, extent);
}

bool IsList(ControlKind kind) {
    return kind == ControlKind::List || kind == ControlKind::NumberedList;
}

const ControlSpec* FrameHolding(const DialogTemplate& dialogTemplate, const ControlSpec& control) {
    for (const ControlSpec& frame : dialogTemplate.controls) {
        if (frame.kind == ControlKind::GroupFrame && &frame != &control &&
            HorizontalSpan(frame).Holds(HorizontalSpan(control)) &&
            VerticalSpan(frame).Holds(VerticalSpan(control))) {
            return &frame;
        }
    }
    return nullptr;
}

Anchors OwnAnchors(const DialogTemplate& dialogTemplate, const ControlSpec& control) {
    const bool list = IsList(control.kind);
    return {AnchorAlong(HorizontalSpan(control), dialogTemplate.width,
                        list || control.kind == ControlKind::Edit ||
                            control.kind == ControlKind::ReadOnlyEdit),
            AnchorAlong(VerticalSpan(control), dialogTemplate.height, list)};
}

// The share of its extent that a stretched control keeps at least: across, where its lines
// are read, a half; down a quarter.
constexpr int kKeptWidthShare = 2;
constexpr int kKeptHeightShare = 4;

// The smallest extent along one axis; `along` and `across` give a control's spans along it and
// across it, `anchorOf` its anchor along it; a stretched control keeps 1/`keptShare` of its span.
template <class Along, class Across, class AnchorOf>
int MinimumExtent(const DialogTemplate& dialogTemplate, const std::vector<Anchors>& anchors,
                  int extent, int keptShare, Along along, Across across, AnchorOf anchorOf) {
    const std::vector<ControlSpec>& controls = dialogTemplate.controls;
    int minimum = 0;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Span span = along(controls[i]);
        switch (anchorOf(anchors[i])) {
            case Anchor::Stretch:
                minimum = std::max(
                    minimum, extent - span.length + (span.length + keptShare - 1) / keptShare);
                break;
            case Anchor::Start:
                minimum = std::max(minimum, span.End());
                break;
            case Anchor::End:
                minimum = std::max(minimum, extent - span.start);
                break;
        }
    }
    for (std::size_t a = 0; a < controls.size(); ++a) {
        for (std::size_t b = 0; b < controls.size(); ++b) {
            const Span first = along(controls[a]);
            const Span second = along(controls[b]);
            if (anchorOf(anchors[a]) != Anchor::Start || anchorOf(anchors[b]) != Anchor::End ||
                first.End() > second.start || !across(controls[a]).Overlaps(across(controls[b]))) {
                continue;
            }
            const int gap = std::min(second.start - first.End(), kNearestGap);
            minimum = std::max(minimum, first.End() + gap + extent - second.start);
        }
    }
    return std::min(minimum, extent);
}

}  // namespace

std::vector<Anchors> AnchorsOf(const DialogTemplate& dialogTemplate) {
    std::vector<Anchors> anchors;
    anchors.reserve(dialogTemplate.controls.size());
    for (const ControlSpec& control : dialogTemplate.controls) {
        const ControlSpec* frame = FrameHolding(dialogTemplate, control);
        anchors.push_back(OwnAnchors(dialogTemplate, frame != nullptr ? *frame : control));
    }
    return anchors;
}

bool StretchesHorizontally(const std::vector<Anchors>& anchors) {
    return std::any_of(anchors.begin(), anchors.end(),
                       [](const Anchors& a) { return a.horizontal == Anchor::Stretch; });
}

bool StretchesVertically(const std::vector<Anchors>& anchors) {
    return std::any_of(anchors.begin(), anchors.end(),
                       [](const Anchors& a) { return a.vertical == Anchor::Stretch; });
}

QSize MinimumTemplateSize(const DialogTemplate& dialogTemplate,
                          const std::vector<Anchors>& anchors) {
    const int width = StretchesHorizontally(anchors)
                          ? MinimumExtent(dialogTemplate, anchors, dialogTemplate.width,
                                          kKeptWidthShare, HorizontalSpan, VerticalSpan,
                                          [](const Anchors& a) { return a.horizontal; })
                          : dialogTemplate.width;
    const int height = StretchesVertically(anchors)
                           ? MinimumExtent(dialogTemplate, anchors, dialogTemplate.height,
                                           kKeptHeightShare, VerticalSpan, HorizontalSpan,
                                           [](const Anchors& a) { return a.vertical; })
                           : dialogTemplate.height;
    return {width, height};
}

QRect AnchoredRect(const QRect& templateRect, const Anchors& anchors, const QSize& growth) {
    QRect placed = templateRect;
    switch (anchors.horizontal) {
        case Anchor::Start:
            break;
        case Anchor::End:
            placed.translate(growth.width(), 0);
            break;
        case Anchor::Stretch:
            placed.setWidth(templateRect.width() + growth.width());
            break;
    }
    switch (anchors.vertical) {
        case Anchor::Start:
            break;
        case Anchor::End:
            placed.translate(0, growth.height());
            break;
        case Anchor::Stretch:
            placed.setHeight(templateRect.height() + growth.height());
            break;
    }
    return placed;
}

}  // namespace ecr::ui
