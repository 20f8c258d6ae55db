#pragma once
// A PDF written into memory, for the tests that read its bytes.
#include <string>
#include <string_view>

#include "output/pdf/PdfFile.h"

namespace ecr::test {

// Appends every byte handed on to `bytes`.
inline PdfWrite AppendTo(std::string& bytes) {
    return [&bytes](std::string_view more) {
        bytes += more;
        return Status();
    };
}

}  // namespace ecr::test
