/*
 * Fills a worksheet by finding out which dialog the window is and passing that dialog's state to
 * its program's own fill. The casts are tried in turn and the first that fits decides the result;
 * a window of another type leaves the sheet untouched.
 */
#include "ui/WindowSheetFill.h"

#include "grouptime/GroupSheet.h"
#include "journal/JournalSheet.h"
#include "stock/StockSheet.h"
#include "ui/HourgridDialog.h"
#include "ui/ShelfcountDialog.h"
#include "ui/TapescopeDialog.h"

namespace ecr::ui {

bool FillWindowSheet(ReportDialog& window, Sheet& sheet, const Progress& progress) {
    if (auto* hourgrid = dynamic_cast<HourgridDialog*>(&window)) {
        // This fill returns no verdict and is not given `progress`, so this branch reports success
        // without telling how far it has come.
        grouptime::FillGroupSheet(hourgrid->Settings(), hourgrid->ReportState(), sheet,
                                  hourgrid->Messages());
        return true;
    }
    if (auto* shelfcount = dynamic_cast<ShelfcountDialog*>(&window)) {
        return ExportStockSheet(shelfcount->Settings(), shelfcount->ReportState(), sheet,
                                shelfcount->Messages(), progress);
    }
    if (auto* tapescope = dynamic_cast<TapescopeDialog*>(&window)) {
        return journal::FillJournalSheet(tapescope->JournalState(), tapescope->Boxes().types, sheet,
                                         tapescope->Messages(), progress);
    }
    return false;
}

}  // namespace ecr::ui
