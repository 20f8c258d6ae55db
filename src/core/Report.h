#pragma once
// One report of the suite as the windows and the command-line tool use it. Each report
// implements it once, over the inputs its caller keeps up to date (the settings of the two
// dialogs, the journal and the ticked types, the key log's record sizes). Texts are
// Windows-1252.
#include <span>
#include <string>
#include <string_view>

#include "core/DataRows.h"
#include "core/Progress.h"

namespace ecr {

class ReportLines;
class Sheet;
class UserMessages;

// The file dialogs' filters in the register's form "Text|*.txt|All file|*.*||"; an empty filter:
// the report has no such dialog.
struct ReportFilters {
    std::string_view textSave;      // "Export to Text"
    std::string_view workbookSave;  // "Export to Excel"
    std::string_view open;          // the file the report is read from, asked at start
};

class Report {
  public:
    virtual ~Report() = default;

    // Clears `lines`, captions them with Caption() and builds the report from the register
    // files. False when a file could not be opened or read: the lines made until then stay, and
    // a message says why where the report has one. `progress` is told how far the build has
    // read and may stop it: the lines made until then stay, and the build is true.
    [[nodiscard]] virtual bool Build(ReportLines& lines, UserMessages& messages,
                                     const Progress& progress) = 0;
    // The report's workbook, read afresh from the register files. False when the fill stopped
    // early or the report has none: the workbook is then neither shown nor saved. `progress` is
    // told how far the fill has read and may stop it.
    [[nodiscard]] virtual bool FillSheet(Sheet& sheet, UserMessages& messages,
                                         const Progress& progress) = 0;
    // The report's figures as data, read afresh from the register files as the workbook is: its
    // rows (the workbook's zero suppression applies), or the list's rows where there is no
    // workbook, each with the fields of DataColumns(). What the workbook takes from the last
    // build is taken from it here too. False as FillSheet for a report with a workbook, as Build
    // for one without.
    [[nodiscard]] virtual bool FillDataRows(DataRows& rows, UserMessages& messages,
                                            const Progress& progress) = 0;
    // The columns of FillDataRows' rows, the same for every report file of the program.
    virtual std::span<const DataColumn> DataColumns() const = 0;

    // The window title while the report is shown.
    virtual std::string Caption() const = 0;
    // The one-line header above the printed pages.
    virtual std::string PrintHeader() const = 0;
    virtual ReportFilters Filters() const = 0;
    // The name a viewed workbook takes, without its extension: the report's file name's stem.
    virtual std::string WorkbookName() const = 0;

    bool HasTextExport() const { return !Filters().textSave.empty(); }
    bool HasSheetExport() const { return !Filters().workbookSave.empty(); }
};

}  // namespace ecr
