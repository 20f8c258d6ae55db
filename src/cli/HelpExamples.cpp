#include "cli/HelpExamples.h"

namespace ecr::cli {

const char kHourgridExamples[] =
    "  ecrreport hourgrid -C /srv/register\n"
    "      the folder's gr_tm* report, as the window lists it\n"
    "  ecrreport hourgrid --folder /srv/register -l 8 --currency '€' --zero-skip-screen 0\n"
    "      in German, amounts with the euro sign, periods and groups of zero kept\n"
    "  ecrreport hourgrid -C /srv/register --report GR_TM001.REP --file-table file_tab.pgm\n"
    "      the report and the file table named rather than found\n"
    "  ecrreport hourgrid -C /srv/register --time-periods time_per.pgm --groups group.pgm\n"
    "      the program files named rather than found\n"
    "  ecrreport hourgrid -C /srv/register --format xlsx -o ~/hours.xlsx --zero-skip-excel 0\n"
    "      the workbook of \"Export to Excel\", zero values included\n"
    "  ecrreport hourgrid -C /srv/register --language 9 --format pdf --output ~/hours.pdf\n"
    "      the printed pages in Danish\n"
    "  ecrreport hourgrid -C /srv/register --chart ~/hours.svg\n"
    "      the chart of the day instead of the report: amounts as bars, counts as a line\n"
    "  ecrreport hourgrid --format csv -j 4 -o ~/hours.csv /srv/register\n"
    "      the figures as a table for scripts; more folders may follow, 4 read at a time\n"
    "  ecrreport hourgrid --format xlsx --output-dir ~/workbooks /srv/register\n"
    "      a workbook for each folder given, named after it\n";

const char kShelfcountExamples[] =
    "  ecrreport shelfcount -C /srv/register\n"
    "      the folder's stock* report, as the window lists it\n"
    "  ecrreport shelfcount --folder /srv/register --report STOCK001.REP --file-table "
    "file_tab.pgm\n"
    "      the report and the file table named rather than found\n"
    "  ecrreport shelfcount -C /srv/register --descriptor-file plu.pgm --has-descriptor 0\n"
    "      the PLUs named from plu.pgm rather than from the stock records\n"
    "  ecrreport shelfcount -C /srv/register -l 8 --zero-skip-screen 0 --format text -o "
    "~/stock.txt\n"
    "      the text of \"Export to Text\" in German, stocks of zero kept\n"
    "  ecrreport shelfcount -C /srv/register --format xlsx --output ~/stock.xlsx "
    "--zero-skip-excel 0\n"
    "      the workbook of \"Export to Excel\", stocks of zero included\n"
    "  ecrreport shelfcount -C /srv/register --language 9 --format pdf -o ~/stock.pdf\n"
    "      the printed pages in Danish\n"
    "  ecrreport shelfcount --format jsonl -j 2 -o ~/stock.jsonl /srv/register\n"
    "      a JSON object per PLU; more folders may follow, 2 read at a time\n"
    "  ecrreport shelfcount --format text --output-dir ~/stock /srv/register\n"
    "      the text export of each folder given, named after it\n";

const char kTapescopeExamples[] =
    "  ecrreport tapescope -C /srv/register\n"
    "      the folder's ej_* journal, every transaction type\n"
    "  ecrreport tapescope -C /srv/register --journal ej_0001.rep --types 0,1 -l 8\n"
    "      cash and cheque transactions only, in German\n"
    "  ecrreport tapescope --folder /srv/register --types none --format text -o ~/journal.txt\n"
    "      no type ticked: the title row alone, as the text export writes it\n"
    "  ecrreport tapescope -C /srv/register --language 9 --format xlsx --output ~/journal.xlsx\n"
    "      the workbook of \"Export to Excel\" in Danish\n"
    "  ecrreport tapescope --format csv --types 0 -j 8 -o ~/cash.csv /srv/register\n"
    "      the cash lines as a table; more folders may follow, 8 read at a time\n"
    "  ecrreport tapescope --output-dir ~/journals /srv/register\n"
    "      the lines of each folder given into a file named after it\n"
    "  Types: 0 cash, 1 cheque, 2 misc tender, 3 with %, 4 RA/PO, 5 return, 6 error\n"
    "  correction or void, 7 no sale, 8 cancel, 9 with negative items, 10 reports, 11 program\n"
    "  scan, 12 check tracking, 13 clerk interrupt.\n";

const char kKeytrailExamples[] =
    "  ecrreport keytrail -C /srv/register\n"
    "      the folder's keytrail.pgm, its keys named through the program files\n"
    "  ecrreport keytrail --folder /srv/register -l 8 --format pdf -o ~/keys.pdf\n"
    "      the printed pages in German\n"
    "  ecrreport keytrail -C /srv/register --language 9 --format lines --output ~/keys.txt\n"
    "      the list in Danish, one line a row, into a file\n"
    "  ecrreport keytrail --format jsonl -j 2 -o ~/keys.jsonl /srv/register\n"
    "      each entry with its decoded fields; more folders may follow\n"
    "  ecrreport keytrail --format pdf --output-dir ~/keys /srv/register\n"
    "      the printed pages of each folder given, named after it\n";

// States the exit statuses for the user, so it has to change along with the code that returns
// them; FindReport, for one, gives 1 when no file matches and 2 when several do.
std::string ToolExamples() {
    return "Examples:\n"
           "  ecrreport hourgrid -C /srv/register --currency '$'\n"
           "  ecrreport shelfcount -C /srv/register --format xlsx -o ~/stock.xlsx\n"
           "  ecrreport tapescope -C /srv/register --types 0,1 --format text -o ~/journal.txt\n"
           "  ecrreport keytrail -C /srv/register --format pdf -o ~/keys.pdf\n"
           "  ecrreport --version\n"
           "  ecrreport --help\n"
           "\n"
           "ecrreport PROGRAM --help lists the options of PROGRAM, with examples. The exit\n"
           "status is 0; 1 when a file could not be read or written, or there is nothing to\n"
           "print; 2 for a usage error. Files are taken in the register folder, -o from the\n"
           "folder the tool was started in.\n";
}

std::string ProgramExamples(std::string_view command, std::string_view examples) {
    const std::string program = "  ecrreport " + std::string(command);
    return "Examples:\n" + std::string(examples) + program +
           " --schema\n"
           "      the columns of csv and jsonl as a Frictionless Table Schema (JSON)\n" +
           program +
           " --version\n"
           "      the version of the tool\n" +
           program +
           " --help\n"
           "      this text\n";
}

}  // namespace ecr::cli
