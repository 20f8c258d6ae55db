#pragma once
// How the controls of a template follow the size of their dialog. Along each axis a control keeps
// its distance to the nearer edge of the template; a list stretches along every axis it fills more
// than half of, an edit field along the horizontal one; a control inside a frame moves with the
// frame. The dialog can be resized along an axis where a control stretches, down to the size at
// which the stretched controls keep half their width (a list's lines stay readable) and a quarter
// of their height, and no two controls anchored to opposite edges meet; along any other axis it
// keeps the template's extent.
#include <QRect>
#include <QSize>
#include <vector>

#include "ui/dialogs/DialogTemplate.h"

namespace ecr::ui {

enum class Anchor { Start, End, Stretch };

struct Anchors {
    Anchor horizontal;
    Anchor vertical;
};

// The anchors of the template's controls, in the template's order.
std::vector<Anchors> AnchorsOf(const DialogTemplate& dialogTemplate);

// The smallest size of the dialog in dialog units; the template's extent along an axis where
// nothing stretches.
QSize MinimumTemplateSize(const DialogTemplate& dialogTemplate,
                          const std::vector<Anchors>& anchors);

// Whether anything stretches along the axis.
bool StretchesHorizontally(const std::vector<Anchors>& anchors);
bool StretchesVertically(const std::vector<Anchors>& anchors);

// The control's place in a dialog `growth` larger than its template (smaller where negative).
QRect AnchoredRect(const QRect& templateRect, const Anchors& anchors, const QSize& growth);

}  // namespace ecr::ui
