#pragma once
// A saved workbook read back as a spreadsheet program reads it: every part of its zip archive
// unzipped (with its checksum checked) and parsed as XML, then the cells of the first worksheet,
// each text taken from the shared strings (or its own inline string) with its "_xHHHH_" escapes
// undone.
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace ecr::fuzz {

struct WorkbookCell {
    bool isText = false;
    std::string text;  // UTF-8
    double number = 0;
};

// Cells by row and column, both from 1; a cell without a value (a blank cell that only carries a
// format) is not listed.
using WorkbookCells = std::map<std::pair<int, int>, WorkbookCell>;

// Nothing, with the reason in `error`, when the file is no zip archive, a part fails its checksum
// or its XML does not parse, or a part the workbook needs is missing.
std::optional<WorkbookCells> ReadWorkbookCells(const std::string& path, std::string* error);

}  // namespace ecr::fuzz
