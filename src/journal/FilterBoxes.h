#pragma once
// The window's fifteen filter boxes as a plain value: "CHECK ALL" and the fourteen
// transaction-type boxes, numbered in the order of their caption table: box 0 is "CHECK ALL",
// box 1 + n the box of transaction type n. The window copies its boxes into this value, lets the
// functions below decide, copies the ticks back to its boxes, and hands `types` to the next
// load. Every click on any of the fifteen boxes is followed by a reload.
#include "journal/TypeFilter.h"

namespace ecr::journal {

inline constexpr int kCheckAllBox = 0;
inline constexpr int kFilterBoxCount = 1 + kTransactionTypeCount;

// The box of transaction type `type`.
constexpr int TypeBox(int type) {
    return 1 + type;
}

struct FilterBoxes {
    // At start all fifteen are ticked. "CHECK ALL" is not kept in step with the type boxes.
    bool checkAll = true;
    TypeFilter types;
    bool operator==(const FilterBoxes&) const = default;
};

// The tick of one of the fifteen boxes by its number; false for any other number.
bool IsBoxTicked(const FilterBoxes& boxes, int box);
// Sets the tick of one of the fifteen boxes by its number; any other number changes nothing.
void SetBoxTicked(FilterBoxes& boxes, int box, bool ticked);

// Sets the fourteen type boxes to `ticked`.
void SetAllTypeBoxes(FilterBoxes& boxes, bool ticked);

// "CHECK ALL" was clicked and has toggled itself (`checkAll` holds its new tick): the fourteen
// type boxes take that tick. A click on a type box needs no call: the box toggles itself and
// "CHECK ALL" keeps its tick.
void OnCheckAll(FilterBoxes& boxes);

}  // namespace ecr::journal
