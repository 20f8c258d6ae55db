#pragma once
// The bytes of "Export to Text": each line's Windows-1252 bytes as the list holds them, each
// followed by CR LF, the last one too; a control byte of the register's text shows as
// AppendVisibleCp1252 shows it, so that a line of the file is a line of the list. Two-column
// lists write their text column only.
#include <functional>
#include <string>
#include <string_view>

#include "core/Progress.h"
#include "output/LineStore.h"

namespace ecr {

// One line of the export, appended to `out`.
void AppendTextExportLine(std::string& out, std::string_view text);

// The export of `lines`, handed to `write` a block of about a megabyte at a time, so that a large
// report is never held twice; `progress` is told the lines done. False when `write` (which
// returns false when a block cannot be written) or `progress` stopped it.
bool WriteTextExport(const LineStore& lines, const std::function<bool(std::string_view)>& write,
                     const Progress& progress = {});

// The whole export at once.
std::string TextExportBytes(const LineStore& lines);

}  // namespace ecr
