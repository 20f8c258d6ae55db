#pragma once
// The record layout a PLU stock report file is read with: 13-byte records, or 33-byte records
// that carry the descriptor. The option's word (from "SMODE_OPT.PGM", the profile or the
// settings dialog) names the layout the register writes, but a folder copied without its option
// file, or a profile left from another register, names the wrong one; the file itself then
// tells:
// - a layout reads the file cleanly when the PLU code of every whole record is a packed number
//   (no nibble above 9 before the code's last one);
// - of the layouts that read it cleanly, one whose record size the file's size is a multiple of
//   comes before one that leaves a short last record, and between two alike the option's wins
//   (a file of 429 bytes, 33 records of 13 bytes or 13 of 33, is read as the option says when
//   both layouts read it cleanly);
// - a file that neither layout reads cleanly is no stock report.
#include <optional>

#include "platform/RegisterFile.h"

namespace ecr {

// The record size, 13 or 33, that `file` is read with when the option's word is
// `hasDescriptor`; nothing when neither layout reads it cleanly.
[[nodiscard]] std::optional<int> StockRecordSizeOf(RegisterFile& file, int hasDescriptor);

}  // namespace ecr
