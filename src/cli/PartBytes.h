#pragma once
// The bytes of rows made apart from the stream they are to follow, in its format, and how many
// rows they are.
#include <cstddef>
#include <string>

#include "cli/OutputStream.h"

namespace ecr::cli {

struct PartBytes {
    std::string bytes;
    std::size_t rows = 0;

    // Hands the bytes and the count of the rows to `out` and `count`, and starts empty again.
    void MoveTo(OutputStream& out, std::size_t& count) {
        out.Append(bytes);
        count += rows;
        bytes.clear();
        rows = 0;
    }
};

}  // namespace ecr::cli
