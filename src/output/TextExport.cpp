/*
 * Joins the last column of every row, index 0 or 1 by the column count, into one string.
 */
#include "output/TextExport.h"

namespace ecr {

std::string TextExportBytes(const LineStore& lines) {
    const int column = lines.Columns() - 1;
    std::string out;
    for (std::size_t i = 0; i < lines.Count(); ++i) {
        out.append(lines.Text(i, column));
        out.append("\r\n");
    }
    return out;
}

}  // namespace ecr
