#include "journal/FilterBoxes.h"

namespace ecr::journal {
namespace {

int BoxType(int box) {
    return box - TypeBox(0);
}

bool IsTypeBox(int box) {
    return BoxType(box) >= 0 && BoxType(box) < kTransactionTypeCount;
}

}  // namespace

bool IsBoxTicked(const FilterBoxes& boxes, int box) {
    if (box == kCheckAllBox) {
        return boxes.checkAll;
    }
    return IsTypeBox(box) && boxes.types.IsTicked(BoxType(box));
}

void SetBoxTicked(FilterBoxes& boxes, int box, bool ticked) {
    if (box == kCheckAllBox) {
        boxes.checkAll = ticked;
    } else if (IsTypeBox(box)) {
        boxes.types.SetTicked(BoxType(box), ticked);
    }
}

void SetAllTypeBoxes(FilterBoxes& boxes, bool ticked) {
    // Replaces the whole mask at once, whatever was ticked before.
    boxes.types.tickedTypes = ticked ? kAllTransactionTypes : 0;
}

void OnCheckAll(FilterBoxes& boxes) {
    SetAllTypeBoxes(boxes, boxes.checkAll);
}

}  // namespace ecr::journal
