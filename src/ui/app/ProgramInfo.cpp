#include "ui/app/ProgramInfo.h"

#include "register/UsualFiles.h"
#include "ui/dialogs/Templates.h"
#include "ui/window/HourgridDialog.h"
#include "ui/window/KeytrailDialog.h"
#include "ui/window/ShelfcountDialog.h"
#include "ui/window/TapescopeDialog.h"

namespace ecr::ui {
namespace {

template <class Window>
std::unique_ptr<ReportDialog> MakeWindow(WindowServices services) {
    return std::make_unique<Window>(std::move(services));
}

const std::vector<ProgramInfo>& Rows() {
    static const std::vector<ProgramInfo> kPrograms = {
        {Program::Hourgrid, "&About Hourgrid...", 100, AboutBox("About Hourgrid", "Hourgrid", 27),
         AssociatedReportWindow("Hourgrid", ""), HourgridFileAssociate(), HourgridSettings(),
         &UsualHourgridFiles, &MakeWindow<HourgridDialog>, "[-L<n>] [-F<folder>] [-ft<file>]",
         "Shows the cash register's sales by time period and sales group (\"GROUP BY TIME\n"
         "PERIOD\"). At start it asks for the report and its program files; the choice and the\n"
         "display settings are remembered in\n"
         "@PROFILE@.\n",
         "'-L9*-F/srv/register*-ftfile_tab.pgm'"},
        {Program::Shelfcount, "&About Shelfcount...", 200,
         AboutBox("About Shelfcount", "Shelfcount", 26),
         AssociatedReportWindow("Shelfcount", "File Associate"), ShelfcountFileAssociate(),
         ShelfcountSettings(), &UsualShelfcountFiles, &MakeWindow<ShelfcountDialog>,
         "[-L<n>] [-F<folder>] [-ft<file>] [-f1<file>]",
         "Shows the stock of every PLU (\"PLU STOCK\"). It reads 1000.dat and SMODE_OPT.PGM of "
         "the\n"
         "folder, then asks for the report and its program files; the choice and the display\n"
         "settings are remembered in\n"
         "@PROFILE@.\n",
         "'-L9*-F/srv/register*-ftfile_tab.pgm*-f1plu.pgm'"},
        {Program::Tapescope, "&About Tapescope...", 100,
         AboutBox("About Tapescope", "Electronic Journal", 27), JournalWindow(), std::nullopt,
         std::nullopt, nullptr, &MakeWindow<TapescopeDialog>, "[-L<n>] [-F<folder>]",
         "Shows the cash register's electronic journal, filtered by transaction type. At start "
         "it\n"
         "asks for the journal file (ej_*.rep); a journal file dropped onto the window replaces\n"
         "it.\n",
         "'-L9*-F/srv/register'"},
        {Program::Keytrail, "&About Keytrail...", 100, AboutBox("About Keytrail", "Keytrail", 26),
         KeytrailWindow(), std::nullopt, std::nullopt, nullptr, &MakeWindow<KeytrailDialog>,
         "[-L<n>] [-F<folder>]",
         "Shows the cash register's key and event log: keytrail.pgm (or keytrail_.rep) of the\n"
         "folder, its keys named through funckey.pgm, nlu.pgm, RKBDNLU.pgm and plu.pgm.\n",
         "'-L9*-F/srv/register'"},
    };
    return kPrograms;
}

}  // namespace

std::span<const ProgramInfo> AllProgramInfo() {
    return Rows();
}

const ProgramInfo& InfoFor(Program program) {
    for (const ProgramInfo& info : Rows()) {
        if (info.program == program) {
            return info;
        }
    }
    return Rows().front();
}

}  // namespace ecr::ui
