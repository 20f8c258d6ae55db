#pragma once
// The record layout a PLU stock report file is read with: 13-byte records, or 33-byte records
// that carry the descriptor. The option's word (from "SMODE_OPT.PGM", the profile, the settings
// dialog or the tool's option) names the layout the register writes. A folder copied without its
// option file names the wrong one, and the file itself then tells. A record reads cleanly in a
// layout when its PLU code is a packed number (no nibble above 9 before the code's last one); a
// damaged register file holds a few records that do not, and those are shown as they are.
// - A layout the user chose is kept whenever either layout reads the file mostly cleanly.
// - Otherwise the option's layout is kept unless it plainly does not fit: most of its records
//   unclean while most of the other layout's read cleanly, or a short last record where the other
//   layout divides the file and reads nearly all of it cleanly (no more than one record in
//   twenty unclean). A file of 429 bytes, 33 records of 13 bytes or 13 of 33, that both layouts
//   read cleanly is read as the option says.
// - A file that neither layout reads mostly cleanly is no stock report.
#include <optional>

#include "platform/RegisterFile.h"

namespace ecr::stock {

struct StockLayoutChoice {
    std::optional<int> recordSize;  // 13 or 33; nothing when the file is no stock report
    // The layout was kept as the user chose it where the file alone would have given the other.
    bool otherFitsPlainlyBetter = false;
};

// The layout `file` is read with when the option's word is `hasDescriptor`, which the user chose
// when `chosen`.
[[nodiscard]] StockLayoutChoice ChooseStockLayout(RegisterFile& file, int hasDescriptor,
                                                  bool chosen);

}  // namespace ecr::stock
