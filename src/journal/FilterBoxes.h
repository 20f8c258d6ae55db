#pragma once
// The window's fifteen filter boxes as a plain value: "CHECK ALL" (box 1021) and the fourteen
// transaction-type boxes (1005-1018, box 1005 + n for type n). The window copies its boxes into
// this value, lets the functions below decide, copies the ticks back to its boxes, and hands
// `types` to the next load. Every click on any of the fifteen boxes is followed by a reload.
#include <array>

#include "journal/TypeFilter.h"

namespace ecr::journal {

inline constexpr int kCheckAllBoxId = 1021;
inline constexpr int kFirstTypeBoxId = 1005;
// The boxes in the order of their caption table: "CHECK ALL", then the types 0-13.
inline constexpr std::array<int, kTransactionTypeCount + 1> kFilterBoxIds = {
    1021, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012, 1013, 1014, 1015, 1016, 1017, 1018};

struct FilterBoxes {
    // At start all fifteen are ticked. "CHECK ALL" is not kept in step with the type boxes.
    bool checkAll = true;
    TypeFilter types;
    bool operator==(const FilterBoxes&) const = default;
};

// The tick of one of the fifteen boxes by its control id; false for any other id.
bool IsBoxTicked(const FilterBoxes& boxes, int boxId);
// Sets the tick of one of the fifteen boxes by its control id; any other id changes nothing.
void SetBoxTicked(FilterBoxes& boxes, int boxId, bool ticked);

// Sets the fourteen type boxes, 1005 to 1018, to `ticked`.
void SetAllTypeBoxes(FilterBoxes& boxes, bool ticked);

// "CHECK ALL" was clicked and has toggled itself (`checkAll` holds its new tick): the fourteen
// type boxes take that tick. A click on a type box needs no call: the box toggles itself and
// "CHECK ALL" keeps its tick.
void OnCheckAll(FilterBoxes& boxes);

}  // namespace ecr::journal
