#pragma once
// Byte-level builders for register files, shared by the sample generator and the tests' fixtures.
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace ecr::sample {

using Bytes = std::vector<std::uint8_t>;

// Two decimal digits in one byte, tens in the high nibble: Bcd(59) is 0x59.
constexpr std::uint8_t Bcd(int twoDigits) {
    return static_cast<std::uint8_t>(((twoDigits / 10) % 10) << 4 | (twoDigits % 10));
}

void AppendLe16(Bytes& out, int value);
void AppendLe32(Bytes& out, std::int64_t value);
void AppendBytes(Bytes& out, std::initializer_list<int> bytes);
// The text's bytes, then NUL padding (or cut) to `width` bytes.
void AppendText(Bytes& out, std::string_view text, std::size_t width);

// A signed packed field of `length` bytes: digits right-aligned, last nibble C or D; zero is all
// zero bytes, as the register writes it.
Bytes PackedSigned(std::int64_t value, std::size_t length);
// An unsigned packed field of `length` bytes.
Bytes PackedUnsigned(std::uint64_t value, std::size_t length);

void WriteFile(const std::filesystem::path& path, const Bytes& bytes);
void WriteFile(const std::filesystem::path& path, std::string_view text);

}  // namespace ecr::sample
