#pragma once
// The register's binary numbers: 16- and 32-bit words, low byte first, signed in two's
// complement where a field is signed.
#include <cstdint>

namespace ecr {

constexpr std::uint16_t Le16(const std::uint8_t* bytes) {
    return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
}

constexpr std::int16_t SignedLe16(const std::uint8_t* bytes) {
    return static_cast<std::int16_t>(Le16(bytes));
}

constexpr std::uint32_t Le32(const std::uint8_t* bytes) {
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

constexpr std::int32_t SignedLe32(const std::uint8_t* bytes) {
    return static_cast<std::int32_t>(Le32(bytes));
}

}  // namespace ecr
