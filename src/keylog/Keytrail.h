#pragma once
// The register's key and event log: the key-trail file "keytrail.pgm" (or "keytrail_.rep") of
// the current folder, one row per entry, numbered from 1.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/Progress.h"
#include "core/ReportLines.h"
#include "keylog/KeyCode.h"
#include "keylog/RecordSizes.h"
#include "platform/RegisterFile.h"

namespace ecr::keylog {

// Appends a row to `lines` (two columns: the row number, the entry's text) for every entry of
// the first of the two files that can be opened, as the file is read: memory grows with the rows
// made, not with the file. An entry cut off by the end of the file, and what follows it, are
// left out. `progress` is told the bytes read and may stop the load; the rows made until then
// stay. False when neither file can be opened (no row is added then), when the file cannot be
// read on or when the list refuses a row (the rows before stay).
[[nodiscard]] bool LoadKeytrail(const RecordSizes& sizes, int languageIndex, ReportLines& lines,
                                const Progress& progress = {});

// The walk behind LoadKeytrail: calls `visit` with the name of the file read (as
// KeyTrailFileName), the row number, the entry and its text for every entry, as the file is
// read, until it is false (false then). The same results as LoadKeytrail.
using KeyRowVisit = std::function<bool(std::string_view file, std::uint64_t row,
                                       const KeyEntry& entry, const std::string& text)>;
[[nodiscard]] bool VisitKeytrail(const RecordSizes& sizes, int languageIndex,
                                 const KeyRowVisit& visit, const Progress& progress = {});

// The first of the two key-trail files that opens, its name in `name`; nothing when neither does
// (`name` is then "keytrail.pgm").
std::optional<RegisterFile> OpenKeyTrail(std::string& name);

// The name of the file LoadKeytrail reads now: the first of the two that opens, "keytrail.pgm"
// when neither does.
std::string KeyTrailFileName();

}  // namespace ecr::keylog
