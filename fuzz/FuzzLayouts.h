#pragma once
// The register folders the fuzz targets take from their inputs, shared with the seed maker:
// which files, in which order, after how many option bytes (FuzzFolder.h). Large files come
// last, so that an input cut short loses only the end of its biggest file.
#include <string_view>

#include "FuzzFolder.h"

namespace ecr::fuzz {

// fuzz_file_table: language, then four reads of 5 bytes each: file number and record index
// (16-bit signed), and the reader's buffer (12, 20, 1100 bytes or the byte's own value).
inline constexpr std::string_view kFileTableFiles[] = {"file_tab.pgm", "GR_TM001.inf",
                                                       "GR_TM001.REP"};
inline constexpr FolderLayout kFileTableLayout{kFileTableFiles, 21};

// fuzz_group_report: language, switches (bit 0 zero skip on screen, bit 1 in the workbook),
// three bytes of currency symbol.
inline constexpr std::string_view kGroupReportFiles[] = {
    "file_tab.pgm", "time_per.pgm", "group.pgm", "GR_TM001.inf", "GR_TM001.REP"};
inline constexpr FolderLayout kGroupReportLayout{kGroupReportFiles, 5};

// fuzz_file_list: a file number to look up (16-bit signed).
inline constexpr std::string_view kFileListFiles[] = {"1000.dat"};
inline constexpr FolderLayout kFileListLayout{kFileListFiles, 2};

// fuzz_stock_report: language, switches (bit 0 has descriptor before the option file, bit 1
// zero skip on screen, bit 2 in the workbook, bit 3 the PLU record size below instead of the
// one of "1000.dat"), PLU record size (16-bit signed).
inline constexpr std::string_view kStockReportFiles[] = {"1000.dat", "SMODE_OPT.PGM",
                                                         "STOCK001.inf", "STOCK001.REP", "plu.pgm"};
inline constexpr FolderLayout kStockReportLayout{kStockReportFiles, 5};

// fuzz_journal: language, the ticked types (16-bit).
inline constexpr std::string_view kJournalFiles[] = {"ej_0001.rep"};
inline constexpr FolderLayout kJournalLayout{kJournalFiles, 3};

// fuzz_keytrail: language, switches (bit 0: the four record sizes below instead of those of
// "1000.dat"), record sizes of "funckey.pgm", "nlu.pgm", "RKBDNLU.pgm", "plu.pgm" (16-bit
// signed each).
inline constexpr std::string_view kKeytrailFiles[] = {"1000.dat",   "keytrail.pgm", "keytrail_.rep",
                                                      "nlu.pgm",    "RKBDNLU.pgm",  "plu.pgm",
                                                      "funckey.pgm"};
inline constexpr FolderLayout kKeytrailLayout{kKeytrailFiles, 10};

// fuzz_folder_batch: the folder of each program of ecrreport (hourgrid, shelfcount, tapescope,
// keytrail), without option bytes.
inline constexpr FolderLayout kBatchLayouts[] = {
    {kGroupReportFiles, 0}, {kStockReportFiles, 0}, {kJournalFiles, 0}, {kKeytrailFiles, 0}};

}  // namespace ecr::fuzz
