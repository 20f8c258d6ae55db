#pragma once
// Shelfcount's window: the "PLU STOCK" report. At start "SMODE_OPT.PGM" says whether the stock
// records carry descriptors, and "1000.dat" gives the record size of "plu.pgm": each from the
// working folder, or where it has none, from the remembered report's folder; a report chosen with
// File Associate brings its own folder's in the same way. Without that size the window shows no
// file association at start and loads nothing, but a report chosen later with File Associate is
// shown (its descriptors from "plu.pgm" empty unless its folder has "1000.dat").
#include "stock/PluStockReport.h"
#include "ui/AssociatedReportDialog.h"

namespace ecr::ui {

class ShelfcountDialog final : public AssociatedReportDialog {
    Q_OBJECT

  public:
    explicit ShelfcountDialog(WindowServices services);

    Report& CurrentReport() override { return report_; }

  private:
    bool ReadFolderOptions() override;
    void ReadReportFolderOptions() override;

    PluStockReport report_{settings_};
};

}  // namespace ecr::ui
