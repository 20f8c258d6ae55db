#pragma once
// The register's key and event log: the key-trail file "keytrail.pgm" (or "keytrail_.rep") of
// the current folder, one row per entry, numbered from 1.
#include "keylog/RecordSizes.h"
#include "output/LineStore.h"

namespace ecr::keylog {

// Appends a row to `lines` (two columns: the row number, the entry's text) for every entry of
// the first of the two files that can be opened. An entry cut off by the end of the file, and
// what follows it, are left out. False when neither file can be opened or the file cannot be
// read (no row is added then).
[[nodiscard]] bool LoadKeytrail(const RecordSizes& sizes, int languageIndex, LineStore& lines);

}  // namespace ecr::keylog
