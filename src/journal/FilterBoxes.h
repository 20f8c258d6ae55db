#pragma once
// The window's fifteen filter boxes as a plain value: "CHECK ALL" and the fourteen
// transaction-type boxes (JournalWindowIds::kFilterBoxes). The window copies its boxes into
// this value, lets the functions below decide, copies the ticks back to its boxes, and hands
// `types` to the next load. Every click on any of the fifteen boxes is followed by a reload.
#include "core/ControlIds.h"
#include "journal/TypeFilter.h"

namespace ecr::journal {

static_assert(JournalWindowIds::kTypeBoxCount == kTransactionTypeCount);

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

// Sets the fourteen type boxes to `ticked`.
void SetAllTypeBoxes(FilterBoxes& boxes, bool ticked);

// "CHECK ALL" was clicked and has toggled itself (`checkAll` holds its new tick): the fourteen
// type boxes take that tick. A click on a type box needs no call: the box toggles itself and
// "CHECK ALL" keeps its tick.
void OnCheckAll(FilterBoxes& boxes);

}  // namespace ecr::journal
