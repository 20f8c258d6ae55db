#pragma once
// The lines that print and the text export take from the list: every line in the register's
// order; while the find bar shows only matching lines, those; and in the order the list shows
// them only where the user chose to print as shown (Shelfcount's sorting). The list's own store is
// taken as it is whenever that gives the same lines; otherwise they are copied once.
#include <optional>

#include "ui/window/ReportListModel.h"

namespace ecr::ui {

class OutputLines {
  public:
    OutputLines(const ReportListModel& model, bool asShown);

    const LineStore& Lines() const { return copy_ ? *copy_ : model_.Lines(); }

  private:
    const ReportListModel& model_;
    std::optional<LineStore> copy_;
};

}  // namespace ecr::ui
