/*
 * Holds the example texts of the help as string literals and puts them together on request.
 * ToolExamples returns one fixed text for the whole tool, while ProgramExamples looks a program up
 * in a table and wraps its entry in a shared heading and a closing --help example. The texts are
 * printed as they stand, so their indentation, line breaks and width are set by hand here.
 */
#include "cli/HelpExamples.h"

namespace ecr::cli {
namespace {

// Both members point at string literals, which live as long as the program, so the table owns
// nothing and can be constexpr.
struct Examples {
    std::string_view program;
    // Starts right after the "Examples:" line and must end with a line break, because
    // ProgramExamples appends the next command directly to it.
    const char* text;
};

// Commands are indented by two spaces and their explanations by six, the layout that
// ProgramExamples keeps for the lines it adds. Some literals are split in mid-command with no line
// break between them: the pieces are joined, so "--file-table " followed by "file_tab.pgm" prints
// as one line. The space at the end of the first piece is what keeps the two words apart.
constexpr Examples kExamples[] = {
    {"hourgrid",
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
     "      the chart of the day instead of the report: amounts as bars, counts as a line\n"},
    {"shelfcount",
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
     "      the printed pages in Danish\n"},
    {"tapescope",
     "  ecrreport tapescope -C /srv/register\n"
     "      the folder's ej_* journal, every transaction type\n"
     "  ecrreport tapescope -C /srv/register --journal ej_0001.rep --types 0,1 -l 8\n"
     "      cash and cheque transactions only, in German\n"
     "  ecrreport tapescope --folder /srv/register --types none --format text -o ~/journal.txt\n"
     "      no type ticked: the title row alone, as the text export writes it\n"
     "  ecrreport tapescope -C /srv/register --language 9 --format xlsx --output ~/journal.xlsx\n"
     "      the workbook of \"Export to Excel\" in Danish\n"
     "  Types: 0 cash, 1 cheque, 2 misc tender, 3 with %, 4 RA/PO, 5 return, 6 error\n"
     "  correction or void, 7 no sale, 8 cancel, 9 with negative items, 10 reports, 11 program\n"
     "  scan, 12 check tracking, 13 clerk interrupt.\n"},
    {"keytrail",
     "  ecrreport keytrail -C /srv/register\n"
     "      the folder's keytrail.pgm, its keys named through the program files\n"
     "  ecrreport keytrail --folder /srv/register -l 8 --format pdf -o ~/keys.pdf\n"
     "      the printed pages in German\n"
     "  ecrreport keytrail -C /srv/register --language 9 --format lines --output ~/keys.txt\n"
     "      the list in Danish, one line a row, into a file\n"},
};

}  // namespace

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

// For "keytrail" the result is the heading, the three examples of the table, then "ecrreport
// keytrail --help" with "this text" below it. That last example is built from the name, so the
// entries of the table leave it out.
std::string ProgramExamples(std::string_view program) {
    for (const Examples& examples : kExamples) {
        // The comparison is exact and respects case: "Keytrail" finds no entry.
        if (examples.program == program) {
            return std::string("Examples:\n") + examples.text + "  ecrreport " +
                   std::string(program) +
                   " --help\n"
                   "      this text\n";
        }
    }
    // A name without an entry gives an empty text, with no heading either, rather than an error.
    return std::string();
}

}  // namespace ecr::cli
