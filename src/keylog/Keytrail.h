#pragma once
// The register's key and event log: the key-trail file "keytrail.pgm" (or "keytrail_.rep") of
// the current folder, one row per entry, numbered from 1.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/DataRows.h"
#include "core/Progress.h"
#include "core/ReportLines.h"
#include "keylog/KeyCode.h"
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

// The walk behind LoadKeytrail: has `append` append to `rows` the rows of every entry, given the
// name of the file read (as KeyTrailFileName), the row number, the entry and its text, in chunks
// of entries made on rows.PartThreads() threads in file order (AppendRowsInParts); `rows` is the
// part a thread fills. `append` is false when the rows refused one. The results of LoadKeytrail.
template <typename Rows>
using KeyRowAppend =
    std::function<bool(std::string_view file, std::int64_t row, const KeyEntry& entry,
                       const std::string& text, Rows& rows)>;
template <typename Rows>
[[nodiscard]] bool AppendKeytrailRows(const RecordSizes& sizes, int languageIndex, Rows& rows,
                                      const std::type_identity_t<KeyRowAppend<Rows>>& append,
                                      const Progress& progress);

extern template bool AppendKeytrailRows(const RecordSizes&, int, DataRows&,
                                        const KeyRowAppend<DataRows>&, const Progress&);
extern template bool AppendKeytrailRows(const RecordSizes&, int, ReportLines&,
                                        const KeyRowAppend<ReportLines>&, const Progress&);

// The first of the two key-trail files that opens, its name in `name`; nothing when neither does
// (`name` is then "keytrail.pgm").
std::optional<RegisterFile> OpenKeyTrail(std::string& name);

// The name of the file LoadKeytrail reads now: the first of the two that opens, "keytrail.pgm"
// when neither does.
std::string KeyTrailFileName();

}  // namespace ecr::keylog
