#pragma once
// The register's key and event log: the key-trail file "keytrail.pgm" (or "keytrail_.rep") of
// the current folder, one row per entry, numbered from 1.
#include <optional>
#include <string>
#include <type_traits>

#include "core/Progress.h"
#include "core/ReportLines.h"
#include "keylog/RecordSizes.h"
#include "platform/RegisterFile.h"
#include "register/RecordRowsInParts.h"

namespace ecr::keylog {

// Appends a row to `lines` (two columns: the row number, the entry's text) for every entry of
// the first of the two files that can be opened, as the file is read: memory grows with the rows
// made, not with the file. The rows are made a chunk of entries at a time on lines.PartThreads()
// threads, in file order. An entry cut off by the end of the file, and what follows it, are left
// out. `progress` is told the bytes read and may stop the load; the rows made until then stay.
// False when neither file can be opened (no row is added then), when the file cannot be read on
// or when the list refuses a row (the rows before stay).
[[nodiscard]] bool LoadKeytrail(const RecordSizes& sizes, int languageIndex, ReportLines& lines,
                                const Progress& progress = {});

// The walk behind LoadKeytrail: reads `file` (a key trail) and has `make` append the rows of its
// entries to `rows` in chunks, as AppendRowsInParts. The same results as LoadKeytrail once the
// file is open.
template <typename Rows>
[[nodiscard]] bool AppendKeyTrailRows(RegisterFile& file, Rows& rows,
                                      const std::type_identity_t<ChunkRows<Rows>>& make,
                                      const Progress& progress);

extern template bool AppendKeyTrailRows(RegisterFile&, DataRows&, const ChunkRows<DataRows>&,
                                        const Progress&);
extern template bool AppendKeyTrailRows(RegisterFile&, ReportLines&, const ChunkRows<ReportLines>&,
                                        const Progress&);

// The first of the two key-trail files that opens, its name in `name`; nothing when neither does
// (`name` is then "keytrail.pgm").
std::optional<RegisterFile> OpenKeyTrail(std::string& name);

// The name of the file LoadKeytrail reads now: the first of the two that opens, "keytrail.pgm"
// when neither does.
std::string KeyTrailFileName();

}  // namespace ecr::keylog
