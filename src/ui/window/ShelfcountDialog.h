#pragma once
// Shelfcount's window: the "PLU STOCK" report. At start "SMODE_OPT.PGM" says whether the stock
// records carry descriptors, and "1000.dat" gives the record size of "plu.pgm": each from the
// working folder, or where it has none, from the remembered report's folder; a report chosen with
// File Associate brings its own folder's in the same way. Without that size the window shows no
// file association at start and loads nothing, but a report chosen later with File Associate is
// shown (its descriptors from "plu.pgm" empty unless its folder has "1000.dat").
//
// The list sorts its PLU lines (StockLineOrder.h): a click on a word of the column heading sorts
// by that column, up, and a second click down; the context menu has every order and the
// register's. The heading shows the order as an arrow past the word of its column
// (HeadingArrowDelegate.h), and the pointer over it is a pointing hand. The order holds for the
// rebuilds that follow, until the program ends. Print and the text export keep the register's order
// unless "Print as shown" is ticked in the context menu, which lasts as long as the window.
#include <optional>

#include "stock/PluStockReport.h"
#include "ui/window/AssociatedReportDialog.h"
#include "ui/window/StockLineOrder.h"

namespace ecr::ui {

class ShelfcountDialog final : public AssociatedReportDialog {
    Q_OBJECT

  public:
    explicit ShelfcountDialog(WindowServices services);

    Report& CurrentReport() override { return report_; }

    // Sorts the PLU lines; nothing gives the register's order back.
    void SortBy(std::optional<StockOrder> order);
    const std::optional<StockOrder>& Order() const { return order_; }
    // A click on the list at `position` (the viewport's): on the column heading, sorts by the
    // column under it, up, or down where that column is already sorted up. True when it sorted.
    bool SortAtClick(const QPoint& position);

    void SetPrintAsShown(bool asShown) { printAsShown_ = asShown; }
    bool PrintsAsShown() const override { return printAsShown_; }

  protected:
    void AddContextCommands(QMenu& menu) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Whether the row at `index` is the column heading.
    bool IsHeading(const QModelIndex& index) const;
    bool ReadFolderOptions() override;
    void ReadReportFolderOptions() override;

    stock::PluStockReport report_{settings_};
    std::optional<StockOrder> order_;
    bool printAsShown_ = false;
};

}  // namespace ecr::ui
