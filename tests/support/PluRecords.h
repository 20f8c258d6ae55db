#pragma once
// PLU codes and "plu.pgm" records built byte by byte.
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "sample/Bytes.h"

namespace ecr::test {

// The 9-byte packed code of a PLU number.
inline sample::Bytes PluCodeOf(std::uint64_t number) {
    return sample::PackedUnsigned(number, 9);
}

inline void AppendField(sample::Bytes& out, const sample::Bytes& field) {
    out.insert(out.end(), field.begin(), field.end());
}

// A PLU program record of `size` bytes (at least 29): code, descriptor, zero bytes.
inline sample::Bytes PluRecord(std::uint64_t plu, std::string_view descriptor, std::size_t size) {
    sample::Bytes record = PluCodeOf(plu);
    sample::AppendText(record, descriptor, 20);
    record.resize(size, 0);
    return record;
}

inline sample::Bytes Join(std::initializer_list<sample::Bytes> parts) {
    sample::Bytes out;
    for (const auto& part : parts) {
        AppendField(out, part);
    }
    return out;
}

}  // namespace ecr::test
