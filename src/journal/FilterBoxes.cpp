/*
 * Maps control ids to the "CHECK ALL" flag or to a type's tick, so the window can read and change
 * its boxes through one value.
 */
#include "journal/FilterBoxes.h"

namespace ecr::journal {
namespace {

// Type box ids are consecutive, so the distance from the first is the type's index.
int BoxType(int boxId) {
    return boxId - JournalWindowIds::kFirstTypeBox;
}

bool IsTypeBox(int boxId) {
    return BoxType(boxId) >= 0 && BoxType(boxId) < kTransactionTypeCount;
}

}  // namespace

bool IsBoxTicked(const FilterBoxes& boxes, int boxId) {
    if (boxId == JournalWindowIds::kCheckAll) {
        return boxes.checkAll;
    }
    // The range test comes first, so IsTicked never gets an index outside the types.
    return IsTypeBox(boxId) && boxes.types.IsTicked(BoxType(boxId));
}

void SetBoxTicked(FilterBoxes& boxes, int boxId, bool ticked) {
    if (boxId == JournalWindowIds::kCheckAll) {
        boxes.checkAll = ticked;
    } else if (IsTypeBox(boxId)) {
        boxes.types.SetTicked(BoxType(boxId), ticked);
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
