#pragma once
// Shelfcount's "PLU STOCK" report: the header lines of the report's header file, the stock
// heading and rule, and one 49-column line per PLU with its code, descriptor and count.
#include <string>

#include "core/Progress.h"
#include "core/ReportLines.h"
#include "core/ReportSettings.h"
#include "core/UserMessages.h"
#include "register/ReportHeader.h"

namespace ecr::stock {

// What the report keeps between the start, the builds and the workbook export. The caller (the
// report window, or the command-line tool) owns it.
struct StockReportState {
    int pluRecordSize = 0;        // from "1000.dat"; 0 until found
    KeptHeaderLines headerLines;  // left by the last build for the workbook
};

// Sets `state.pluRecordSize` to 0, then to the record size of the first entry for "plu.pgm" in
// the register file list at `fileListPath`. True when that entry was found.
bool ReadPluRecordSize(const std::string& fileListPath, StockReportState& state);

// The start of the report window: "SMODE_OPT.PGM" sets `settings.hasDescriptor` (as
// ReadDescriptorOption) when it can be read, then "1000.dat" gives the PLU record size. Each is
// read in the current folder, or, where the current folder has none (a start from the desktop's
// menu, a folder copied without them), beside `settings.reportFile`. The result is that of
// ReadPluRecordSize: without it the window goes no further.
bool ReadStockStartFiles(ReportSettings& settings, StockReportState& state);

// A report newly chosen: what the current folder has none of, "SMODE_OPT.PGM" and "1000.dat",
// is read again beside `settings.reportFile`, as the start reads it. A file of the current folder
// was read at the start and is not read again.
void ReadReportFolderFiles(ReportSettings& settings, StockReportState& state);

// Header words of Shelfcount for a language: its title, the date and time words of the stock
// columns, the stock heading and a rule of 49.
HeaderWords StockHeaderWords(int languageIndex);

// RebuildReport: clears `lines`, sets the caption "  PLU STOCK : <report name>", appends the
// header lines, the heading and the rule, and a line for every record of the report file
// (records with the count 0 left out while zeroSkipScreen is 1). The count column of a record
// whose count field holds no number shows kNoCountText. A report file that cannot be opened gives
// the header part only; so does one that neither record layout reads, with the message
// "FILE FORMAT ERROR : <report file>"; each of these returns false, a whole scan true.
// `progress` is told the bytes of the report file read and may stop the build; the lines made
// until then stay, and it returns true.
[[nodiscard]] bool RebuildStockReport(const ReportSettings& settings, StockReportState& state,
                                      ReportLines& lines, UserMessages& messages,
                                      const Progress& progress = {});

}  // namespace ecr::stock
