#pragma once
// Where an output first differs from the one expected, shown briefly: a worksheet is one line of
// XML and a journal's pages run long, too long to be printed whole to show a fault.
#include <algorithm>
#include <string>

namespace ecr::test {

// Empty when the two are equal; otherwise the offset of the first byte that differs and a little
// of each from just before it.
inline std::string FirstDifference(const std::string& actual, const std::string& expected) {
    if (actual == expected) {
        return "";
    }
    const auto differs =
        std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end()).first;
    const auto at = static_cast<std::size_t>(differs - actual.begin());
    const std::size_t from = at < 20 ? 0 : at - 20;
    return "byte " + std::to_string(at) + ": \"" + actual.substr(from, 60) + "\" instead of \"" +
           expected.substr(from, 60) + "\"";
}

}  // namespace ecr::test
